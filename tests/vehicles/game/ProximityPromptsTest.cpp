// The hero's proximity prompts: what each tagged thing shows on entry and hides on exit, and
// that nothing is offered while the hero is seated, flying or busy.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonMotor.h"
#include "vehicles/seated/qvVehicleRider.h"
#include "missions/levels/DummyRobots.h"
#include "support/TestEngine.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/PromptTags.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/game/colliiondetection.h"

using namespace engine;

namespace {

// Panels start hidden, so a visible one later must have been shown by the contact under test.
Ref<GameObject> Panel(const char* name) {
  GameObject& p = GameObject::Create(name);
  p.SetActive(false);
  return Ref<GameObject>(p);
}

// The hero, the two managers and the contact child that tests call directly. Member order matters:
// members are initialised as declared, so the engine must come first for the Create calls after
// it, and each object must come before the components added to it. The engine is also destroyed
// last.
struct Prompts {
  engine::testing::TestEngine t;
  GameObject& managers = GameObject::Create("Managers");
  RQ_HeroUIManager& ui = managers.AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& skins = managers.AddComponent<RQ_HeroPlayerSkinsHandler>();
  GameObject& hero = GameObject::Create("Hero");
  RQ_CharacterController& controller = hero.AddComponent<RQ_CharacterController>();
  colliiondetection& contact = GameObject::Create("Contact").AddComponent<colliiondetection>();

  Prompts() {
    // The controller is wired twice, once for the skins manager and once for the contact. A test
    // can swap one link and leave the other, as the spy test does.
    skins._SuperHeroController = Ref<RQ_CharacterController>(controller);
    contact.characterController = Ref<RQ_CharacterController>(controller);
    ui.TraficCarEnterButton = Panel("Traffic Enter");
    ui.CPCCarEnterButton = Panel("Car Enter");
    skins.VehicleRewardPannel = Panel("Vehicle Reward");
    skins.MotorCycleSpwanButton = Panel("Bike Button");
    skins.RobotRewardPannel = Panel("Robot Reward");
    skins.BuffaloRewardPannel = Panel("Bull Reward");
    skins.HelicopterRewardPannel = Panel("Heli Reward");
    skins.GorillaRewardPannel = Panel("Gorilla Reward");
    // One frame passes after the wiring, so the tests begin with components that are already
    // running.
    t.Step();
  }
  // The seated-vehicle path never sets EnterCarBool; the rider on action says he sits.
  void SeatThroughADoor() {
    // The rider is attached through the motor, the link by which the hero is found to be seated.
    // Both flags are set while EnterCarBool stays false, so a check of that flag alone would miss
    // this case.
    auto& rider = hero.AddComponent<com::tarvel::games::qvVehicleRider>();
    auto& motor = hero.AddComponent<com::tarvel::games::qvThirdPersonMotor>();
    motor.kvxVehicleRider = Ref<com::tarvel::games::qvVehicleRider>(rider);
    rider.isAvailable = true;
    rider.isOnAction = true;
  }
  // Makes an object with the tag and a box collider. Tests hand the collider straight to the
  // trigger methods, so no overlap has to be simulated and positions don't matter.
  Collider& Thing(std::string_view tag) {
    GameObject& go = GameObject::Create(std::string(tag));
    go.SetTag(tag);
    return go.AddComponent<BoxCollider>();
  }
};

}  // namespace

TEST(PromptTags, OneTableForDoorsBikesHomesAndOffersAndNoEntryOnAWreck) {
  EXPECT_EQ(PromptTagOf("TrafficCarDoor"), PromptTag::TrafficCarDoor);
  EXPECT_EQ(PromptTagOf("CPCCarDoor"), PromptTag::DrivableCarDoor);
  // Two tags share one kind, so a plain "Vehicle" is treated like the door of a drivable car.
  EXPECT_EQ(PromptTagOf("Vehicle"), PromptTag::DrivableCarDoor);
  EXPECT_EQ(PromptTagOf("MotorCycle"), PromptTag::MotorCycle);
  EXPECT_EQ(PromptTagOf("Home"), PromptTag::Home);
  EXPECT_EQ(PromptTagOf("Robot"), PromptTag::Robot);
  // The hero controller's alone; the contact child offers nothing for it.
  EXPECT_EQ(PromptTagOf("DummyCar"), PromptTag::ParkedCar);
}

TEST(ProximityPrompts, EachTagShowsItsPromptOnlyWhenTheHeroIsFreeAndHidesItOnLeaving) {
  // One way the hero can be busy: set switches it on, and the three flags say which prompts must
  // still appear in that state.
  struct State {
    const char* name;
    std::function<void(Prompts&)> set;
    bool trafficDoorShows, carDoorShows, bikeShows;
  };
  // Each row switches on one state. EnterCarBool blocks only the traffic door, flying blocks both
  // car doors but not the bike, and riding a bike blocks only the bike. Punching, holding
  // something or sitting through a door blocks all three.
  const std::vector<State> states{
      {"free", [](Prompts&) {}, true, true, true},
      {"seated", [](Prompts& p) { p.ui.EnterCarBool = true; }, false, true, true},
      {"flying", [](Prompts& p) { p.skins.Flying = true; }, false, false, true},
      {"on a bike", [](Prompts& p) { p.skins.MotorbikeBool = true; }, true, true, false},
      {"punching", [](Prompts& p) { p.controller.PunchAttackBool = true; }, false, false, false},
      {"holding a vehicle", [](Prompts& p) { p.controller.isVehiclePickedUp = true; }, false, false, false},
      {"holding a stone", [](Prompts& p) { p.controller.isStonePickedUp = true; }, false, false, false},
      {"seated through a door", [](Prompts& p) { p.SeatThroughADoor(); }, false, false, false},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    // A new fixture for each state, so a flag set by one row can't reach the next.
    Prompts p;
    s.set(p);
    // Pairs a tag with the object it should reveal. The three doors can share one fixture because
    // each turn ends with the prompt hidden again.
    struct Door {
      std::string_view tag;
      Ref<GameObject> shown;
      bool expected;
    };
    for (const Door& d : {Door{"TrafficCarDoor", p.ui.TraficCarEnterButton, s.trafficDoorShows},
                          Door{"CPCCarDoor", p.ui.CPCCarEnterButton, s.carDoorShows},
                          Door{"MotorCycle", p.skins.MotorCycleSpwanButton, s.bikeShows}}) {
      SCOPED_TRACE(d.tag);
      Collider& c = p.Thing(d.tag);
      p.contact.OnTriggerEnter(c);
      EXPECT_EQ(d.shown->activeSelf(), d.expected);
      p.contact.OnTriggerExit(c);
      // This is checked in the blocked states as well, so leaving a thing whose prompt was never
      // shown must do no harm.
      EXPECT_FALSE(d.shown->activeSelf());
    }
  }
}

TEST(ProximityPrompts, RewardCarShowsItsPanelAndPictureAndLeavingHidesOnlyThat) {
  Prompts p;
  auto sprite0 = std::make_shared<Sprite>(), sprite2 = std::make_shared<Sprite>();
  // CarCount picks the picture by its place in this list. Slot 1 is empty on purpose, for the case
  // of a number without a picture further down.
  p.skins.VehicleRewardSprite = {sprite0, nullptr, sprite2};
  GameObject& img = GameObject::Create("Reward Image");
  p.skins.VehicleRewardImage = Ref<Image>(img.AddComponent<Image>());
  GameObject& template_ = GameObject::Create("Drivable Template");
  Collider& car = p.Thing("TrafficCarDoor");
  // A handler and a spawner on the same object make this door a reward car. It then gets the
  // reward panel in place of the enter button.
  car.gameObject().AddComponent<CarHandler>();
  auto& record = car.gameObject().AddComponent<TrafficCarSpawner>();
  record.NewTrafficCar = Ref<GameObject>(template_);
  record.CarCount = 2;
  p.contact.OnTriggerEnter(car);
  EXPECT_TRUE(p.skins.VehicleRewardPannel->activeSelf());
  EXPECT_FALSE(p.ui.TraficCarEnterButton->activeSelf());
  EXPECT_EQ(p.skins.RewardCount, 1);
  // CarCount is 2, so the third entry is shown.
  EXPECT_EQ(p.skins.VehicleRewardImage->sprite.get(), sprite2.get());
  // Entering also stores what a later step needs: the record's drivable template and the place
  // where the traffic car stands.
  EXPECT_EQ(p.ui.CPCTraficCarModel.get(), &template_);
  EXPECT_EQ(p.ui.TraficCarPos.get(), &car.transform());
  // A number with no picture keeps the last one.
  record.CarCount = 1;
  p.contact.OnTriggerEnter(car);
  EXPECT_EQ(p.skins.VehicleRewardImage->sprite.get(), sprite2.get());
  p.contact.OnTriggerExit(car);
  EXPECT_FALSE(p.skins.VehicleRewardPannel->activeSelf());

  // A car with a handler but no spawner offers its enter button, and leaving hides that button.
  Collider& plain = p.Thing("TrafficCarDoor");
  // Without the spawner there is no reward to offer, so the same tag falls back to the ordinary
  // button.
  plain.gameObject().AddComponent<CarHandler>();
  p.contact.OnTriggerEnter(plain);
  EXPECT_TRUE(p.ui.TraficCarEnterButton->activeSelf());
  p.contact.OnTriggerExit(plain);
  EXPECT_FALSE(p.ui.TraficCarEnterButton->activeSelf());
}

TEST(ProximityPrompts, ParkedCarDoorRemembersItsParentRecordAndDrivableDoorItsCar) {
  Prompts p;
  GameObject& parked = GameObject::Create("Parked Car");
  auto& record = parked.AddComponent<TrafficCarSpawner>();
  GameObject& copy = GameObject::Create("Copy");
  record.NewTrafficCar = Ref<GameObject>(copy);
  Collider& door = p.Thing("TrafficCarDoor");
  // The door itself carries no record, so the lookup must climb to the parent to find the
  // TrafficCarSpawner.
  door.transform().SetParent(&parked.transform(), false);
  p.contact.OnTriggerEnter(door);
  // Two different objects are remembered: the parked car that was touched, and the copy its record
  // names as the car to drive.
  EXPECT_EQ(p.ui.PickedTraficCarModel.get(), &parked);
  EXPECT_EQ(p.ui.CPCTraficCarModel.get(), &copy);

  GameObject& drivable = GameObject::Create("Drivable");
  drivable.AddComponent<CarHandler>();
  Collider& carDoor = p.Thing("CPCCarDoor");
  // The drivable door works the same way, with the CarHandler on the parent marking which object
  // is the car.
  carDoor.transform().SetParent(&drivable.transform(), false);
  p.contact.OnTriggerEnter(carDoor);
  EXPECT_EQ(p.ui.LastInstantiatedTrafficCarModel.get(), &drivable);
}

TEST(ProximityPrompts, OffersByKindAndTheirExitsLeaveTheStoredRobotAlone) {
  Prompts p;
  // The tag alone isn't enough; a DummyRobots component must say which kind of offer it is.
  Collider& none = p.Thing("Robot");  // without a marker: nothing
  p.contact.OnTriggerEnter(none);
  EXPECT_FALSE(p.skins.RobotRewardPannel->activeSelf());

  Collider& robot = p.Thing("Robot");
  auto& r = robot.gameObject().AddComponent<DummyRobots>();
  r.RobotBool = true;
  r.Count = 3;
  p.contact.OnTriggerEnter(robot);
  EXPECT_TRUE(p.skins.RobotRewardPannel->activeSelf());
  // RewardCount tells the offers apart: 1 for a car, 2 for a robot, 3 for a bull and 4 for a
  // gorilla. Count is separate and is copied to RobotCount.
  EXPECT_EQ(p.skins.RewardCount, 2);
  EXPECT_EQ(p.skins.RobotCount, 3);
  p.contact.OnTriggerExit(robot);
  EXPECT_FALSE(p.skins.RobotRewardPannel->activeSelf());

  for (bool gorilla : {false, true}) {
    Collider& animal = p.Thing("Robot");
    auto& d = animal.gameObject().AddComponent<DummyRobots>();
    (gorilla ? d.GorillaBool : d.BullBool) = true;
    p.contact.OnTriggerEnter(animal);
    EXPECT_EQ(p.skins.RewardCount, gorilla ? 4 : 3);
    p.contact.OnTriggerExit(animal);
    // The robot met earlier must still be stored after each animal has come and gone, so neither
    // entering nor leaving an animal may overwrite or clear it.
    EXPECT_EQ(p.skins.EnviormentRobot.get(), &robot.gameObject());
  }
}

TEST(ProximityPrompts, ContactsReachTheHeroControllerEvenWhenBusy) {
  // Counts the calls the contact passes on. The trigger's enter and stay arrive under the
  // controller's collision names, and only exit keeps a trigger name.
  struct Spy : RQ_CharacterController {
    int enters = 0, stays = 0, exits = 0;
    void k_OnCollisionEnter(Collider&) override { ++enters; }
    void k_OnCollisionStay(Collider&) override { ++stays; }
    void k_OnTriggerExit(Collider&) override { ++exits; }
  };
  Prompts p;
  auto& spy = GameObject::Create("Spy").AddComponent<Spy>();
  // Only the contact's link is swapped. The skins manager still refers to the first controller,
  // and that is the one made busy below.
  p.contact.characterController = Ref<RQ_CharacterController>(spy);
  p.controller.PunchAttackBool = true;
  Collider& c = p.Thing("TrafficCarDoor");
  p.contact.OnTriggerEnter(c);
  p.contact.OnTriggerStay(c);
  p.contact.OnTriggerExit(c);
  // Three contacts give 1 + 1 + 1 = 3, so being busy holds back the prompt but not the forwarding.
  EXPECT_EQ(spy.enters + spy.stays + spy.exits, 3);
  EXPECT_FALSE(p.ui.TraficCarEnterButton->activeSelf());
}
