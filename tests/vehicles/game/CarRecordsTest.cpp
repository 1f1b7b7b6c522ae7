// The player car's "Shoot", a tank crushing traffic, finish points, and the traffic car record's
// revive; the health bar over a vehicle.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvHealthController.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/launcher/Launcher.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/game/CarDeadReset.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/seated/qvVehicleRider.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/game/VehicleHealth.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using com::tarvel::games::qvHealthController;
using com::tarvel::games::qvVWDeadExplosion;

namespace {

// A car with a number of guns, and the two hero managers set up beside it. The engine must stay
// the first member, because members are built in order and the ones below it create their objects
// in the running engine.
struct ArmedCar {
  engine::testing::TestEngine t;
  GameObject& managers = GameObject::Create("Managers");
  RQ_HeroUIManager& ui = managers.AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& skins = managers.AddComponent<RQ_HeroPlayerSkinsHandler>();
  kit::car::Controller& car = cartest::MakeCar("Armed Car", {0, 1, 0});
  CarHandler& handler = car.gameObject().AddComponent<CarHandler>();
  std::vector<int> shots;

  explicit ArmedCar(int gunCount) {
    shots.assign(static_cast<std::size_t>(gunCount), 0);
    for (int i = 0; i < gunCount; ++i) {
      GameObject& g = GameObject::Create("Gun " + std::to_string(i));
      g.transform().SetParent(&car.transform(), false);
      auto& w = g.AddComponent<kit::chr::ShooterWeapon>();
      // No delay between shots and no ammunition limit, so the counts show how often the handler
      // fires and not what the weapon allows.
      w.shootFrequency = 0;
      w.isInfinityAmmo = true;
      // The listener writes to this object's counters, so the fixture has to stay where it was
      // built.
      w.onShot.AddListener([this, i] { ++shots[static_cast<std::size_t>(i)]; });
      handler.guns.emplace_back(g);
    }
    t.Step();
  }
  // Puts the hero in this car. Firing needs both values: the flag that says the hero is in a car,
  // and this car as the current one.
  void Drive() {
    ui.EnterCarBool = true;
    ui.CurrentCpcCar = Ref<GameObject>(car.gameObject());
  }
  // Shots of each gun over a press held for `frames` frames.
  std::vector<int> Hold(int frames) {
    std::fill(shots.begin(), shots.end(), 0);
    kit::vin::SetButtonDown("Shoot");
    t.Step(frames);
    kit::vin::SetButtonUp("Shoot");
    // Two more frames let the release be seen before another press. A shot fired in them would
    // still be counted.
    t.Step(2);
    return shots;
  }
};

}  // namespace

TEST(CarHandlerShoot, TheFirstFrameFiresTwiceThenOncePerHeldFrame) {
  ArmedCar c(2);
  c.handler.EnableWeapon = true;
  c.Drive();
  // The frame of the press gives two shots and each further held frame one: one frame makes 2,
  // four frames make 2 + 1 + 1 + 1 = 5. Every gun fires each time, so the counts are equal.
  EXPECT_EQ(c.Hold(1), (std::vector<int>{2, 2}));
  EXPECT_EQ(c.Hold(4), (std::vector<int>{5, 5}));
  ArmedCar single(1);
  single.handler.EnableWeapon = true;
  single.Drive();
  EXPECT_EQ(single.Hold(1), (std::vector<int>{2}));
}

TEST(CarHandlerShoot, NoFireWithoutEnableWeaponOrFromACarTheHeroIsNotIn) {
  // Each of the three presses lacks one condition while the handler is otherwise ready or nearly
  // so: weapons not enabled, the hero's current car another one, and the hero not in a car at all.
  ArmedCar c(2);
  c.Drive();
  EXPECT_EQ(c.Hold(3), (std::vector<int>{0, 0}));  // EnableWeapon off
  c.handler.EnableWeapon = true;
  GameObject& other = GameObject::Create("The hero's other car");
  c.ui.CurrentCpcCar = Ref<GameObject>(other);
  EXPECT_EQ(c.Hold(3), (std::vector<int>{0, 0}));
  c.ui.EnterCarBool = false;
  c.ui.CurrentCpcCar = Ref<GameObject>(c.car.gameObject());
  EXPECT_EQ(c.Hold(3), (std::vector<int>{0, 0}));
}

TEST(CarHandlerShoot, ACannonLaunchesOncePerPressOnlyFromTheHerosTank) {
  // No guns, so only the cannon can answer the button. EnableWeapon is not set anywhere in this
  // test, so the cannon fires without it, unlike the guns.
  ArmedCar c(0);
  GameObject& shell = GameObject::Create("Shell");
  shell.AddComponent<Rigidbody>().SetUseGravity(false);
  // The shell is a template for the launcher and stays inactive, so it takes no part in the scene
  // itself.
  shell.SetActive(false);
  GameObject& muzzle = GameObject::Create("Cannon");
  muzzle.transform().SetParent(&c.car.transform(), false);
  muzzle.transform().SetLocalPosition({0, 1.5f, 3});
  auto& cannon = muzzle.AddComponent<kit::launcher::Launcher>();
  cannon.projectilePrefab = Ref<GameObject>(shell);
  cannon.fireRate = 100;
  int launched = 0;
  cannon.onLaunch.AddListener([&](GameObject&) { ++launched; });
  c.handler.weapon = Ref<kit::launcher::Launcher>(cannon);
  c.Hold(5);
  EXPECT_EQ(launched, 0) << "the hero is not in it";
  c.Drive();
  // Held for five frames but launched once, where a gun would fire on every frame. The counter is
  // not reset between presses, so the next press brings it to 2.
  c.Hold(5);
  EXPECT_EQ(launched, 1) << "a held press is one shot";
  c.Hold(1);
  EXPECT_EQ(launched, 2);
}

TEST(CarHandlerCrush, ATankRemovesTrafficThroughTheTrafficSystemInAndOutOfTheTankMission) {
  // The result has to be the same with the mission flag off and on; each pass builds its own
  // engine and scene.
  for (bool tankMission : {false, true}) {
    SCOPED_TRACE(tankMission);
    ArmedCar c(0);
    auto& traffic = GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    GameObject& fx = GameObject::Create("Explosion");
    fx.SetActive(false);
    GameObject& wreck = GameObject::Create("Wreck");
    wreck.AddComponent<qvVWDeadExplosion>().explosionFx = Ref<GameObject>(fx);
    GameObject& victim = GameObject::Create("Traffic Car");
    victim.SetTag("TrafficCar");
    victim.AddComponent<kit::traffic::Vehicle>();
    // The wreck is the object the handler is expected to bring out in place of the traffic car.
    victim.AddComponent<TrafficCarSpawner>().DummyCar = Ref<GameObject>(wreck);
    victim.AddComponent<qvVWDeadExplosion>().explosionFx = Ref<GameObject>(fx);
    c.skins.TankMissionBool = tankMission;
    c.handler.EnableCollision = true;
    // The collision is filled in by hand and passed straight to the handler, so the test does not
    // depend on two bodies really touching.
    Collision hit;
    hit.transform = Ref<Transform>(victim.transform());
    hit.gameObject = Ref<GameObject>(victim);
    // Tests false once the car is destroyed. After the step below, the plain reference `victim`
    // must not be used.
    Ref<GameObject> gone(victim);
    c.handler.OnCollisionEnter(hit);
    c.t.Step();
    EXPECT_FALSE(gone);
    // Counted by the traffic system, which shows that the car was taken out through it and not
    // just destroyed.
    EXPECT_EQ(traffic.removed(), 1);
    ASSERT_TRUE(c.handler.heldVehicle);
    EXPECT_TRUE(c.handler.heldVehicle->activeSelf());
  }
}

TEST(CarHandlerFinish, FinishPointsBrakeTheCarAndWrapTheLevelCounters) {
  ArmedCar c(0);
  GameObject& finish = GameObject::Create("Finish");
  finish.SetTag("FinishPoint");
  Collider& f = finish.AddComponent<BoxCollider>();
  c.skins.MegaRampBool = true;
  // Both counters start at 4 but wrap at different points: the ramp goes from 4 to 0 at the first
  // finish, while parking goes to 5 first and to 0 at the second.
  c.skins.MegaRampCount = 4;
  c.skins.CarParkingBool = true;
  c.skins.CarParkingCount = 4;
  c.handler.OnTriggerEnter(f);
  EXPECT_EQ(c.skins.MegaRampCount, 0);
  EXPECT_EQ(c.skins.CarParkingCount, 5);
  c.handler.OnTriggerEnter(f);
  EXPECT_EQ(c.skins.CarParkingCount, 0);
  // After a finish the car is held with the brake full on and no throttle.
  EXPECT_FLOAT_EQ(c.car.brakeInput, 1);
  EXPECT_FLOAT_EQ(c.car.throttleInput, 0);
  EXPECT_EQ(c.t.log().Count("FinishPoint"), 2);
  EXPECT_EQ(c.t.log().Count("FinishPoint CarParkingBool"), 2);
}

TEST(TrafficCarSpawner, ADeadTrafficCarComesBackToFullHealthWithItsExplosionReArmed) {
  engine::testing::TestEngine t;
  GameObject& car = GameObject::Create("Traffic Car");
  auto& health = car.AddComponent<qvHealthController>();
  auto& fx = car.AddComponent<qvVWDeadExplosion>();
  auto& record = car.AddComponent<TrafficCarSpawner>();
  t.Step();
  // Health, the dead flag and the explosion trigger are set separately, so the revive has to put
  // back all three.
  health.SetCurrentHealth(0);
  health.SetIsDead(true);
  fx.isTriggered = true;
  record.DeadReset();
  // The two waits bracket the delay: after 45 frames (0.9 s) the car is still dead, and after 10
  // more (1.1 s in all) it is back. A change to the delay has to stay between those times or move
  // them.
  t.StepSeconds(0.9);
  EXPECT_TRUE(health.isDead());
  t.StepSeconds(0.2);
  EXPECT_FALSE(health.isDead());
  EXPECT_FLOAT_EQ(health.currentHealth(), static_cast<float>(health.maxHealth));
  EXPECT_FALSE(fx.isTriggered);
}

TEST(VehicleHealth, HiddenAtFullHealthShownForGoodOnceHurtAndEmptyWithoutAMaximum) {
  engine::testing::TestEngine t;
  GameObject& car = GameObject::Create("Car");
  auto& health = car.AddComponent<qvHealthController>();
  GameObject& canvas = GameObject::Create("Bar");
  auto& fill = GameObject::Create("Fill").AddComponent<Image>();
  auto& bar = car.AddComponent<VehicleHealth>();
  bar.healthController = Ref<qvHealthController>(health);
  bar.healthBarCanvas = Ref<GameObject>(canvas);
  bar.healthBarFill = Ref<Image>(fill);
  // The canvas is created active, so it is the bar that hides it while health is full.
  t.Step(2);
  EXPECT_FALSE(canvas.activeSelf());
  // 75 out of a maximum of 100 gives a fill of 0.75.
  health.SetCurrentHealth(75);
  t.Step();
  EXPECT_TRUE(canvas.activeSelf());
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.75f);
  // Full health again does not hide the bar; only a bar that has not yet seen damage is hidden.
  health.ResetHealth();
  t.Step();
  EXPECT_TRUE(canvas.activeSelf());
  // With no maximum there is nothing to divide by, and the bar shows empty.
  health.maxHealth = 0;
  t.Step();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
}

TEST(CarDeadReset, TheWreckGoesButTheHeroSeatedInItIsTakenOutFirst) {
  engine::testing::TestEngine t;
  auto& car = cartest::MakeCar("Seated Car", {0, 1, 0});
  auto& assistant = car.gameObject().AddComponent<com::tarvel::games::qvCarAssistant>();
  auto& fx = car.gameObject().AddComponent<qvVWDeadExplosion>();
  auto& reset = car.gameObject().AddComponent<CarDeadReset>();
  GameObject& seat = GameObject::Create("Driver Seat");
  seat.transform().SetParent(&car.transform(), false);
  GameObject& hero = GameObject::Create("Hero");
  auto& rider = hero.AddComponent<com::tarvel::games::qvVehicleRider>();
  // The hero hangs under the seat, and the seat under the car, so destroying the car would destroy
  // the hero too unless he is unparented first.
  hero.transform().SetParent(&seat.transform(), false);
  com::tarvel::games::qvVehicleEntry entry;
  entry.seatList.emplace_back("Driver");
  entry.seatList[0].seat = Ref<Transform>(seat.transform());
  // The seat entry names its rider, which ties the hero to the car's own record as well as to its
  // place in the hierarchy.
  entry.seatList[0].rider = Ref<com::tarvel::games::qvVehicleRider>(rider);
  assistant.entryList.push_back(entry);
  t.Step();
  assistant.SetCurrentHealth(0);
  assistant.SetIsDead(true);
  fx.isTriggered = true;
  // Taken before the reset, because the car's plain reference is no use once it is gone; these
  // tell a destroyed object from a living one.
  Ref<GameObject> wreck(car.gameObject()), heroRef(hero);
  reset.DeadReset();
  t.StepSeconds(0.1);
  EXPECT_FALSE(wreck);
  // Stops the test here if the hero went with the car, before the next line reads his transform.
  ASSERT_TRUE(heroRef);
  EXPECT_FALSE(hero.transform().parent());
  // The logged text ends with the car's name and has to match letter for letter.
  EXPECT_TRUE(t.log().Contains("REseeeeeeeeeeeeeeeeeeettttttttttttttttttttttttt" + std::string("Seated Car")));
}
