// Seated vehicles with the real hero and the real seated car: who may get in, who may get out,
// what every way out leaves behind, crashes, dead cars, doors, and the vehicle camera.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/lockon/qvTargetManager.h"
#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/hero/Hero.h"
#include "content/prefabs/vehicles/SeatedCar.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonCamera.h"
#include "hero/qvThirdPersonController.h"
#include "kits/carphysics/Controller.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "kits/vin/VirtualInput.h"
#include "shell/toolkit/KVXVector.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/VehicleEntryExtension.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleCamera.h"
#include "vehicles/seated/qvVehicleEntryTrigger.h"
#include "vehicles/seated/qvVehicleRiderShooter.h"

using namespace engine;
using namespace com::tarvel::games;
using content::Layers;

namespace {

// A flat street, the boy hero beside the seated car's driver's door, his camera, the vehicle
// camera and the car's controls canvas.
class Seated : public ::testing::Test {
 public:
  void SetUp() override {
    t = std::make_unique<engine::testing::TestEngine>();
    Layers::Apply();
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    GameObject& ground = GameObject::Create("Street");
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height at which the
    // car and the hero are placed.
    ground.transform().SetPosition({0, -0.5f, 0});
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    auto& rig = cam.AddComponent<qvThirdPersonCamera>();
    rig.states = {kit::chr::CameraState("default"), kit::chr::CameraState("CarRider_Boarding")};
    vehicleCamera = &content::BuildVehicleCamera();
    canvas = &kit::car::ControlsCanvas::Create();
    car = content::BuildSeatedCar("Car", {0, 0, 0}, Quaternion::identity, Color::white)
              .GetComponent<qvCarAssistant>()
              .get();
    fx = content::BuildHeroEffects();
    // A yaw of 90 turns forward from +z to +x, so the hero at x = -1.5 looks at the car, which
    // stands unrotated at the origin.
    content::Hero h = content::BuildHero(false, {-1.5f, 0, 0}, Quaternion::Euler(0, 90, 0), fx);
    hero = h.root;
    body = h.body;
    input = h.input;
    // The input and the camera rig are tied together by hand: the input steers this rig, and the
    // rig follows the hero.
    input->tpCamera = Ref<kit::chr::ThirdPersonCamera>(rig);
    rig.SetMainTarget(Ref<Transform>(hero->transform()));
    rider = hero->GetComponent<qvVehicleRiderShooter>().get();
    t->Step(3);
  }

  // Entries come back by reference, so a test that writes a seat state changes the car's own list.
  qvVehicleEntry& driver() { return car->entryList[0]; }
  qvVehicleEntry& passenger() { return car->entryList[1]; }
  VehicleRidingState state() const { return rider->VehicleRiderState(); }

  // Stands in front of the entry's trigger facing the car, and waits for the trigger.
  void StandAt(qvVehicleEntry& e) {
    const Vector3 spot = e.enterMatchTarget.matchTarget->position();
    Vector3 to = car->transform().position() - spot;
    // Flattened so that LookRotation yaws the hero without pitching him when the match target and
    // the car's origin differ in height.
    to.y = 0;
    // Body and transform are moved together; otherwise one of them could still hold the old place
    // when the trigger is tested.
    body->rigidbody->SetPosition(spot);
    hero->transform().SetPositionAndRotation(spot, Quaternion::LookRotation(to));
    // The offer of a seat comes from the trigger, so physics has to run before the rider knows a
    // vehicle, an entry and a seat index.
    t->Step(3);
  }
  // Boards by the ordinary way in: the trigger's offer, then EnterVehicle, then the boarding
  // animation. Gives false at once if the rider refuses, and also if he is not seated within the
  // limit of 400. Callers assert the result, because what follows takes a seated rider for
  // granted.
  bool Board(qvVehicleEntry& e) {
    StandAt(e);
    rider->EnterVehicle();
    if (state() != VehicleRidingState::Enter) return false;
    return t->RunUntil([&] { return state() == VehicleRidingState::Riding; }, 400);
  }

  // Everything the ride set on the hero is undone.
  void ExpectNothingLeftBehind(const char* way) {
    // Puts the way out into the message of any check that fails below, which tells the rounds of a
    // loop apart.
    SCOPED_TRACE(way);
    EXPECT_EQ(state(), VehicleRidingState::None);
    EXPECT_EQ(rider->VehicleRidingModeState(), VehicleRidingMode::None);
    EXPECT_FALSE(rider->isOnAction);
    // (Standing in the door's trigger again, the hero may be offered the door once more.)
    EXPECT_EQ(hero->transform().parentRaw(), nullptr);
    EXPECT_FALSE(body->rigidbody->isKinematic());
    EXPECT_TRUE(body->rigidbody->useGravity());
    EXPECT_TRUE(body->capsuleCollider->enabled());
    // The ride has a capsule height of its own, so size and centre are compared with the defaults
    // the motor keeps, not with fixed numbers.
    EXPECT_FLOAT_EQ(body->capsuleCollider->height(), body->defaultHeight);
    EXPECT_EQ(body->capsuleCollider->center(), body->defaultCenter);
    // Flags joined with || fail the check if a single one is still set.
    EXPECT_FALSE(body->lockMovement || body->lockRotation || body->lockSetMoveSpeed);
    EXPECT_FALSE(body->disableCheckGround || body->disableAnimations);
    EXPECT_FALSE(input->lockInput || input->lockMoveInput);
    EXPECT_FALSE(input->lockMeleeInput || input->lockShooterInput);
    EXPECT_EQ(input->customCameraState(), "");
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    EXPECT_FALSE(vehicleCamera->activeSelf());
    EXPECT_TRUE(Camera::main() && Camera::main()->gameObject().name() == "Main Camera");
    // Looks at the car's whole entry list, so this helper suits a test only when no second rider
    // has been put into another seat.
    EXPECT_TRUE(VehicleEntryExtension::IsAllSeatsEmpty(car->entryList));
    EXPECT_FALSE(car->playerRider);
    EXPECT_FALSE(car->isPlayerOnBoard);
  }

  // Declared first and therefore destroyed last, after the members below that refer to things
  // living in the engine.
  std::unique_ptr<engine::testing::TestEngine> t;
  content::HeroEffects fx;
 public:
  // Borrowed pointers, filled anew by SetUp for each test. A test that has its object destroyed
  // must stop using the pointer, as the destroyed car's test does by clearing car.
  GameObject* hero = nullptr;
  GameObject* vehicleCamera = nullptr;
  kit::car::ControlsCanvas* canvas = nullptr;
  qvThirdPersonController* body = nullptr;
  qvShooterMeleeInput* input = nullptr;
  qvVehicleRiderShooter* rider = nullptr;
  qvCarAssistant* car = nullptr;
};

TEST_F(Seated, TheDriverGetsInDrivesWithTheCarsControlsAndGetsOut) {
  ASSERT_TRUE(Board(driver()));
  EXPECT_EQ(hero->transform().parentRaw(), driver().seatList[0].seat.get());
  EXPECT_EQ(rider->VehicleRidingModeState(), VehicleRidingMode::Driving);
  EXPECT_EQ(driver().seatList[0].seatState, VehicleSeatState::Occupied);
  EXPECT_TRUE(car->carController->canControl() && car->carController->engineRunning());
  EXPECT_TRUE(canvas->gameObject().activeSelf());
  EXPECT_TRUE(vehicleCamera->activeSelf());
  // Passes if the capsule is off or has the riding height; an enabled capsule of another height is
  // what fails.
  EXPECT_FALSE(body->capsuleCollider->enabled() && body->capsuleCollider->height() != rider->ridingCapsuleColliderHeight);
  EXPECT_TRUE(body->rigidbody->isKinematic());
  // The keys reach the car only now.
  Input::QueueKey("W", true);
  // A queued key stays down until its release is queued, so W is held for the whole 1.5 seconds.
  t->StepSeconds(1.5);
  Input::QueueKey("W", false);
  EXPECT_GT(car->carController->speed(), 5);
  Input::QueueKey("Space", true);
  // The exit depends on speed: the exit table refuses one at 1.5 and makes a throw of one at 5.
  // The car is therefore brought below 0.5 first, to get the animated exit.
  ASSERT_TRUE(t->RunUntil([&] { return car->carController->speed() < 0.5f; }, 600));
  Input::QueueKey("Space", false);
  t->Step(10);
  rider->ExitVehicle();
  EXPECT_EQ(state(), VehicleRidingState::Exit);
  ASSERT_TRUE(t->RunUntil([&] { return state() == VehicleRidingState::None; }, 400));
  ExpectNothingLeftBehind("animated exit");
  // Out at the checked spot beside the door, and the car switched off.
  EXPECT_LT((hero->transform().position() - driver().exitCheckPoint->position()).magnitude(), 0.3f);
  // Joined with ||, so a car that still takes control or still runs its engine fails.
  EXPECT_FALSE(car->carController->canControl() || car->carController->engineRunning());
  EXPECT_EQ(driver().doorOperationState, DoorOperationState::Closed);
}

TEST_F(Seated, TheLockOnAimsThroughTheVehicleCameraOnlyWhileThePlayerIsSeated) {
  GameObject& go = GameObject::Create("Targets");
  auto& targets = go.AddComponent<qvTargetManager>();
  // The manager is reached through a static instance, which the test sets itself so that the car
  // can find it.
  qvTargetManager::instance = Ref<qvTargetManager>(targets);
  Ref<Camera> heroCamera = GameObject::Find("Main Camera")->GetComponent<Camera>();
  // Gives the lock-on a known camera before boarding; the car has to put this same one back at the
  // end.
  targets.SetLockOnCamera(heroCamera);
  ASSERT_TRUE(Board(driver()));
  ASSERT_TRUE(car->vehicleMainCamera);
  EXPECT_EQ(targets.LockOnCamera().get(), car->vehicleMainCamera.get());
  rider->Interrupt();
  t->Step(2);
  EXPECT_EQ(targets.LockOnCamera().get(), heroCamera.get());
  // The car's note of the earlier camera is emptied once that camera is restored, so a later ride
  // cannot bring back a stale one.
  EXPECT_FALSE(car->oldLockOnCamera);
  // A static outlives the fixture, so it is emptied before this test's engine and its objects go.
  qvTargetManager::instance = {};
}

TEST_F(Seated, APassengerRidesWithoutTheEngineOrTheControls) {
  ASSERT_TRUE(Board(passenger()));
  EXPECT_EQ(rider->VehicleRidingModeState(), VehicleRidingMode::Riding);
  EXPECT_FALSE(car->carController->engineRunning());
  EXPECT_FALSE(canvas->gameObject().activeSelf());
  // The view change applies to a passenger too, while the canvas and the engine belong to the
  // driver's seat.
  EXPECT_TRUE(vehicleCamera->activeSelf());
}

// One row of the entry table. setup runs when the hero already stands in the trigger, just before
// EnterVehicle, so a row changes one thing in a situation where entry would succeed; the "free
// door" row proves that starting point. The name also becomes part of the test's name.
struct EntryCase {
  const char* name;
  std::function<void(Seated&)> setup;
  bool allowed;
};

// Seated already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface, which adds GetParam without a second Test base.
class EntryTable : public Seated, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTable, EntryIsAllowedOrRefused) {
  StandAt(driver());
  GetParam().setup(*this);
  rider->EnterVehicle();
  // Read without a step in between: acceptance or refusal is settled inside EnterVehicle itself.
  EXPECT_EQ(state() == VehicleRidingState::Enter, GetParam().allowed) << GetParam().name;
}

// Makes a setup that puts the hero into ability A and sets one permission on the rider. flag is a
// pointer to member: Ability<qvSwimming>(true, false, &qvVehicleRider::allowFromSwimming) gives a
// hero busy swimming whose rider may not board from it.
template <class A>
std::function<void(Seated&)> Ability(bool onAction, bool allow, bool qvVehicleRider::*flag) {
  // Captured by copy, because the function sits in the parameter table and runs long after these
  // arguments are gone.
  return [=](Seated& s) {
    // Reuses the ability if there is one; with a second component of the same type the motor might
    // look at the one left unchanged.
    auto found = s.hero->GetComponent<A>();  // the hero may carry the ability already
    A& a = found ? *found : s.hero->AddComponent<A>();
    a.isAvailable = true;
    a.isOnAction = onAction;
    s.body->Start();  // the motor finds its abilities at its first run
    s.rider->*flag = allow;
  };
}
// Puts the motorcycle's state into the Animator's RiderState integer. In the table below 1 is
// waiting to mount, 2 mounting, 3 riding and 4 dismounting. States 1, 2 and 4 come with isOnAction
// false and are refused all the same, so the integer has to block entry without help from the
// action flag.
std::function<void(Seated&)> Bike(int riderState, bool onAction) {
  return [=](Seated& s) {
    auto found = s.hero->GetComponent<qvMotorcycleRider>();  // the hero may carry one already
    qvMotorcycleRider& b = found ? *found : s.hero->AddComponent<qvMotorcycleRider>();
    b.isAvailable = true;
    b.isOnAction = onAction;
    s.body->Start();
    s.hero->GetComponent<Animator>()->SetInteger("RiderState", riderState);
  };
}

// The ability rows come in pairs with the same action running, differing in the allow flag alone,
// so the flag must decide. The last row fills a seat at the driver's door and leaves the
// passenger's free; the refusal shows that a rider is not sent round to another door.
INSTANTIATE_TEST_SUITE_P(
    Seated, EntryTable,
    ::testing::Values(
        EntryCase{"free door", [](Seated&) {}, true},
        EntryCase{"rider busy", [](Seated& s) { s.rider->isOnAction = true; }, false},
        EntryCase{"lockInput", [](Seated& s) { s.rider->lockInput = true; }, false},
        EntryCase{"bike waiting to mount", Bike(1, false), false},
        EntryCase{"bike mounting", Bike(2, false), false},
        EntryCase{"bike dismounting", Bike(4, false), false},
        EntryCase{"bike riding", Bike(3, true), false},
        EntryCase{"hook, allowed", Ability<qvGrapplingHook>(true, true, &qvVehicleRider::allowFromGrapplingHook), true},
        EntryCase{"hook, not allowed", Ability<qvGrapplingHook>(true, false, &qvVehicleRider::allowFromGrapplingHook), false},
        EntryCase{"rope, allowed", Ability<qvGrapplingRope>(true, true, &qvVehicleRider::allowFromGrapplingRope), true},
        EntryCase{"rope, not allowed", Ability<qvGrapplingRope>(true, false, &qvVehicleRider::allowFromGrapplingRope), false},
        EntryCase{"flying, allowed", Ability<qvSoftFlying>(true, true, &qvVehicleRider::allowFromSoftFlying), true},
        EntryCase{"flying, not allowed", Ability<qvSoftFlying>(true, false, &qvVehicleRider::allowFromSoftFlying), false},
        EntryCase{"swimming, allowed", Ability<qvSwimming>(true, true, &qvVehicleRider::allowFromSwimming), true},
        EntryCase{"swimming, not allowed", Ability<qvSwimming>(true, false, &qvVehicleRider::allowFromSwimming), false},
        EntryCase{"wall run, allowed", Ability<qvWallRun>(true, true, &qvVehicleRider::allowFromWallRun), true},
        EntryCase{"wall run, not allowed", Ability<qvWallRun>(true, false, &qvVehicleRider::allowFromWallRun), false},
        EntryCase{"car overturned",
                  [](Seated& s) { s.car->transform().SetRotation(Quaternion::Euler(0, 0, 180)); }, false},
        EntryCase{"car at 0 health", [](Seated& s) { s.car->ChangeHealth(0); }, false},
        EntryCase{"all seats busy",
                  [](Seated& s) { s.driver().seatList[0].seatState = VehicleSeatState::Occupied; }, false}),
    [](const auto& info) {
      // GoogleTest takes letters, digits and underscores in a parameter name, so "hook, allowed"
      // turns into hook__allowed. Names must still differ after the replacement.
      std::string n = info.param.name;
      // Taken by reference to edit the string in place; isalnum needs the unsigned char cast
      // because a negative char is undefined there.
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// One row of the exit table; setup runs on a seated driver, directly before ExitVehicle.
struct ExitCase {
  const char* name;
  std::function<void(Seated&)> setup;
  // Refused leaves the rider in Riding, Animated moves him to Exit, and Thrown ends the ride
  // within the call itself, so the state is already None.
  enum { Refused, Animated, Thrown } outcome;
};

class ExitTable : public Seated, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTable, ExitIsAllowedRefusedOrAThrow) {
  ASSERT_TRUE(Board(driver()));
  t->Step(5);
  // No step may come between setup and ExitVehicle: the rows write car->speed directly, and a
  // running car could replace that value.
  GetParam().setup(*this);
  rider->ExitVehicle();
  switch (GetParam().outcome) {
    case ExitCase::Refused: EXPECT_EQ(state(), VehicleRidingState::Riding) << GetParam().name; break;
    case ExitCase::Animated: EXPECT_EQ(state(), VehicleRidingState::Exit) << GetParam().name; break;
    case ExitCase::Thrown:
      EXPECT_EQ(state(), VehicleRidingState::None) << GetParam().name;
      EXPECT_TRUE(rider->hasInterrupted);
      // A lower bound with a tenth of slack, not an exact speed.
      EXPECT_GT(body->rigidbody->velocity().magnitude(), rider->exitRagdollForce * 0.9f);
      break;
  }
}

// The rows mark out three bands of speed: at rest the exit is animated, at 1.5 it is refused, and
// at 5 and above it is a throw. The conditions on the exit spot count for the animated exit, as
// the rows with obstacles show.
INSTANTIATE_TEST_SUITE_P(
    Seated, ExitTable,
    ::testing::Values(
        ExitCase{"at rest", [](Seated&) {}, ExitCase::Animated},
        ExitCase{"5 m/s", [](Seated& s) { s.car->speed = 5; }, ExitCase::Thrown},
        ExitCase{"12 m/s with an obstacle at the exit", [](Seated& s) {
                   // Fast enough for a throw, which has to go ahead although the exit spot is
                   // blocked.
                   s.car->speed = 12;
                   GameObject& wall = GameObject::Create("Wall");
                   wall.AddComponent<BoxCollider>().SetSize({1, 3, 1});
                   wall.transform().SetPosition(s.driver().exitCheckPoint->position());
                 }, ExitCase::Thrown},
        ExitCase{"1.5 m/s", [](Seated& s) { s.car->speed = 1.5f; }, ExitCase::Refused},
        ExitCase{"obstacle at the exit spot", [](Seated& s) {
                   GameObject& wall = GameObject::Create("Wall");
                   wall.AddComponent<BoxCollider>().SetSize({1, 3, 1});
                   // Raised by 1, the 3 high wall reaches from 0.5 below the exit spot to 2.5
                   // above it and fills the room a standing hero would need.
                   wall.transform().SetPosition(s.driver().exitCheckPoint->position() + Vector3(0, 1, 0));
                 }, ExitCase::Refused},
        ExitCase{"no ground under it", [](Seated& s) { s.rider->exitGroundLayerMask = 0; }, ExitCase::Refused},
        ExitCase{"not grounded", [](Seated& s) { s.car->minGroundDistance = -1; }, ExitCase::Refused},
        ExitCase{"dead car, not grounded", [](Seated& s) {
                   // This setting alone refuses the exit, as the row before shows. A dead car must
                   // let its driver out regardless, so nobody is locked in a wreck.
                   s.car->minGroundDistance = -1;
                   kit::chr::DamageRecord d(1000);
                   s.car->TakeDamage(d);
                 }, ExitCase::Animated}),
    [](const auto& info) {
      // The same conversion as for the entry table: "5 m/s" becomes 5_m_s and "1.5 m/s" becomes
      // 1_5_m_s, which stay distinct.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(Seated, EveryWayOutLeavesNothingBehind) {
  struct Way {
    const char* name;
    std::function<void(Seated&)> leave;
  };
  // These ways end the ride without the exit animation; the animated one is checked in the
  // driver's test above.
  const Way ways[] = {
      {"instant", [](Seated& s) { s.rider->ExitEntry(false); }},
      {"interrupt", [](Seated& s) { s.rider->Interrupt(); }},
      {"ragdoll at 5 m/s", [](Seated& s) {
         // Speed and exit belong in one call, so that no frame can change the speed before the
         // exit is judged.
         s.car->speed = 5;
         s.rider->ExitVehicle();
       }},
      {"crash", [](Seated& s) {
         GameObject& wall = GameObject::Create("Wall");
         wall.AddComponent<BoxCollider>().SetSize({4, 3, 1});
         // Placed in the car's own space, since the car may have moved during earlier rounds. With
         // a depth of 1, the wall's near face is half a metre closer than 2.8.
         wall.transform().SetPosition(s.car->transform().TransformPoint({0, 0, 2.8f}));
         // 30 is the lowest speed that counts as a crash; the next test shows that 29 does not.
         s.car->speed = 30;
         s.car->CrashCheck();
       }},
  };
  // All rounds share one car and one hero on purpose: anything a way out leaves set can also spoil
  // the next boarding.
  for (const Way& w : ways) {
    ASSERT_TRUE(Board(driver())) << w.name;
    t->Step(3);
    w.leave(*this);
    t->Step(2);
    ExpectNothingLeftBehind(w.name);
    // A fresh start for the next way: the hero back on his feet beside the car.
    for (auto wall = GameObject::Find("Wall"); wall; wall = GameObject::Find("Wall")) {
      // A frame passes after Destroy, so that the next Find does not return the same wall and the
      // loop can end.
      Destroy(wall.get());
      t->Step(1);
    }
    // Keeps the place and drops the rotation, because a car that a crash has tipped over would
    // refuse the next entry.
    car->transform().SetPositionAndRotation(car->transform().position(), Quaternion::identity);
    // Gives a hero who was thrown time to come down and recover before he is stood at the door
    // again.
    t->Step(30);
  }
}

TEST_F(Seated, ACrashAt30MetresASecondThrowsTheRidersOutUpAndForward_29DoesNot) {
  ASSERT_TRUE(Board(driver()));
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetSize({4, 3, 1});
  wall.transform().SetPosition(car->transform().TransformPoint({0, 0, 2.8f}));
  t->Step(1);
  // Set after the step that brings the wall into the physics world, since a step could overwrite
  // the speed.
  car->speed = 29;
  car->CrashCheck();
  EXPECT_EQ(state(), VehicleRidingState::Riding);
  car->speed = 30;
  // Same wall, same place, one unit faster: the limit is inclusive at 30.
  car->CrashCheck();
  EXPECT_EQ(state(), VehicleRidingState::None);
  EXPECT_FLOAT_EQ(car->crashVelocity.current, 30);
  // The 30 here is the angle above forward, not the speed. With a direction of unit length, 45
  // splits into about 39 forward (45 x cos 30) and 22.5 up (45 x sin 30).
  const Vector3 expected = KVXVector::UpAngleDirection(30, car->transform().forward()) * 45;
  // Compared before any further step, so gravity has not yet bent the velocity and the tolerance
  // can be tight.
  EXPECT_LT((body->rigidbody->velocity() - expected).magnitude(), 0.01f);
}

TEST_F(Seated, ADeadCarIsAWreckNobodyGetsInto) {
  // The wheel references are collected first, because the controller that lists them is gone after
  // the damage.
  std::vector<Ref<WheelCollider>> wheels;
  for (auto& w : car->carController->wheels) wheels.push_back(w.wheelCollider);
  kit::chr::DamageRecord d(1000);
  car->TakeDamage(d);
  t->Step(1);
  EXPECT_FALSE(car->carController);
  EXPECT_FALSE(car->GetComponent<kit::car::Controller>());
  for (auto& w : wheels) EXPECT_FALSE(w->enabled());
  // The wreck stays an ordinary moving body even though its controller is removed and its wheels
  // are off.
  EXPECT_FALSE(car->rb->isKinematic());
  StandAt(driver());
  rider->EnterVehicle();
  EXPECT_EQ(state(), VehicleRidingState::None);
}

TEST_F(Seated, OneDoorRoutinePerEntryAndTheDoorClosesBackToItsRestPose) {
  // Taken before anything moves the door, as the closing is measured against it.
  const Quaternion rest = driver().doorModel->transform().localRotation();
  StandAt(driver());
  rider->EnterVehicle();
  ASSERT_TRUE(driver().DoorAnimationCoroutine);
  // A copy of the handle, to tell later whether the entry still runs the same routine or a new
  // one.
  const RoutineHandle first = driver().DoorAnimationCoroutine;
  // Asking again for a door already in motion is accepted but must not start a second routine, or
  // two would turn the same door model.
  EXPECT_TRUE(car->EnterEntry(&driver(), rider));
  EXPECT_TRUE(driver().DoorAnimationCoroutine == first);
  t->StepSeconds(0.3);
  EXPECT_GT(Quaternion::Angle(driver().doorModel->transform().localRotation(), rest), 20);
  // The handle on the entry is empty again once the routine has finished; that is the sign that
  // the next one may start.
  ASSERT_TRUE(t->RunUntil([&] { return !driver().DoorAnimationCoroutine; }, 200));
  EXPECT_LT(Quaternion::Angle(driver().doorModel->transform().localRotation(), rest), 0.01f);
  EXPECT_EQ(driver().doorOperationState, DoorOperationState::Closed);
}

TEST_F(Seated, InterruptClearsOnlyTheSeatOfThatRiderAndSetEntryChecksTheIndex) {
  ASSERT_TRUE(Board(driver()));
  GameObject& other = GameObject::Create("Other Rider");
  auto& stranger = other.AddComponent<qvVehicleRider>();
  // The same seat index as the driver's, but at another door. Clearing seats by index without
  // regard to the entry or the rider would empty this one too.
  stranger.seatIndex = 0;
  passenger().seatList[0].rider = Ref<qvVehicleRider>(stranger);
  passenger().seatList[0].seatState = VehicleSeatState::Occupied;
  rider->Interrupt();
  EXPECT_EQ(driver().seatList[0].seatState, VehicleSeatState::None);
  EXPECT_EQ(passenger().seatList[0].rider.get(), &stranger);
  EXPECT_EQ(passenger().seatList[0].seatState, VehicleSeatState::Occupied);
  stranger.seatIndex = 3;  // beyond the entry's one seat
  // An index outside the seat list gives null and must change nothing, although the call asks for
  // the state None. With one seat, 0 is the sole valid index.
  EXPECT_EQ(car->SetEntry(&passenger(), &stranger, VehicleSeatState::None), nullptr);
  EXPECT_EQ(passenger().seatList[0].seatState, VehicleSeatState::Occupied);
}

TEST_F(Seated, ADestroyedCarTakesItsRidersOutBeforeItGoes) {
  car->destroySelf = true;
  car->destroyDelay = 0.5f;
  ASSERT_TRUE(Board(driver()));
  // Saved now, because the exit point goes away together with the car.
  const Vector3 exitSpot = driver().exitCheckPoint->position();
  kit::chr::DamageRecord d(1000);
  car->TakeDamage(d);
  t->Step(2);
  EXPECT_TRUE(rider->lockInput);  // riders stay in the wreck while it waits
  EXPECT_EQ(state(), VehicleRidingState::Riding);
  // Two steps and 0.7 seconds together outlast the delay of 0.5, so the wreck has been removed by
  // now.
  t->StepSeconds(0.7);
  // The car object no longer exists, so driver() and ExpectNothingLeftBehind, which both read it,
  // cannot be used from here on. That is why the checks on the hero are written out below.
  car = nullptr;
  EXPECT_TRUE(GameObject::Find("Car") == nullptr);
  // While seated, the hero is a child of the seat and would be destroyed along with the car.
  // Finding him proves that he was taken out first.
  ASSERT_TRUE(GameObject::Find("Player"));
  EXPECT_EQ(state(), VehicleRidingState::None);
  EXPECT_FALSE(rider->isOnAction || rider->lockInput);
  EXPECT_EQ(hero->transform().parentRaw(), nullptr);
  EXPECT_FALSE(body->rigidbody->isKinematic());
  EXPECT_TRUE(body->capsuleCollider->enabled());
  EXPECT_FALSE(input->lockInput || input->lockMoveInput);
  // Outside the wreck's place, not inside its colliders.
  EXPECT_LT((hero->transform().position() - exitSpot).magnitude(), 0.5f);
}

TEST_F(Seated, TheTriggersSeatMustBeFreeAndIsForgottenWhenTheRiderWalksAway) {
  StandAt(driver());
  ASSERT_TRUE(rider->vehicleAssistant);
  EXPECT_EQ(rider->vehicleEntry, &driver());
  // Ten units out on the driver's side, well clear of the door's trigger.
  const Vector3 away = hero->transform().position() + Vector3(-10, 0, 0);
  body->rigidbody->SetPosition(away);
  hero->transform().SetPosition(away);
  t->Step(3);
  EXPECT_FALSE(rider->vehicleAssistant);
  // A raw pointer into the car's entry list, so it has to be cleared with the offer; -1 in
  // seatIndex stands for no seat.
  EXPECT_EQ(rider->vehicleEntry, nullptr);
  EXPECT_EQ(rider->seatIndex, -1);
  rider->EnterVehicle();  // from afar: nothing
  EXPECT_EQ(state(), VehicleRidingState::None);
  StandAt(driver());
  ASSERT_TRUE(rider->vehicleAssistant);
  GameObject& other = GameObject::Create("Other Rider");
  driver().seatList[0].rider = Ref<qvVehicleRider>(other.AddComponent<qvVehicleRider>());
  // The seat is taken after the trigger has already offered it. EnterVehicle therefore has to look
  // at the seat again and may not rely on the offer.
  driver().seatList[0].seatState = VehicleSeatState::Occupied;
  rider->EnterVehicle();
  EXPECT_EQ(state(), VehicleRidingState::None);
  EXPECT_EQ(driver().seatList[0].rider.get(), other.GetComponent<qvVehicleRider>().get());
}

// The vehicle camera alone, on a vehicle with both pivots.
class VehicleCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    t = std::make_unique<engine::testing::TestEngine>();
    GameObject& v = GameObject::Create("Vehicle");
    vehicle = Ref<Transform>(v.transform());
    inside = Ref<Transform>(GameObject::Create("Inside").transform());
    // With false the local pose is kept, so this pivot sits exactly at the vehicle's origin.
    inside->SetParent(vehicle.get(), false);
    outside = Ref<Transform>(GameObject::Create("Outside").transform());
    outside->SetParent(vehicle.get(), false);
    // Two up and six behind the vehicle, which makes the outside pivot distinct from the inside
    // one.
    outside->SetLocalPosition({0, 2, -6});
    GameObject& go = GameObject::Create("Vehicle Camera");
    Camera& lens = go.AddComponent<Camera>();
    lens.SetNearClipPlane(0.3f);
    cam = &go.AddComponent<qvVehicleCamera>();
    cam->localCamera = Ref<Camera>(lens);
    cam->debugMode = true;
  }
  // Hands the camera its target in the given mode. Each flag set to false passes null for that
  // piece: in, out and orbit for the data, pivots for both pivots at once. The data objects are
  // the fixture's own, so a test can read what the camera writes into them.
  void Set(qvVehicleCameraMode mode, bool in = true, bool out = true, bool orbit = true, bool pivots = true) {
    cam->SetMainTarget(vehicle, mode, pivots ? inside : Ref<Transform>(), pivots ? outside : Ref<Transform>(),
                       in ? insideData : nullptr, out ? outsideData : nullptr, orbit ? orbitData : nullptr);
  }
  // Look input of one frame, in degrees, through the camera's own frame.
  void Look(float x, float y) {
    kit::vin::SetAxis("Mouse X", x);
    kit::vin::SetAxis("Mouse Y", y);
    t->Step(1);
    // Zeroed before the second step, otherwise the same movement would be added twice. One
    // Look(40, 0) is thus worth 40 degrees.
    kit::vin::SetAxisZero("Mouse X");
    kit::vin::SetAxisZero("Mouse Y");
    t->Step(1);
  }
  std::unique_ptr<engine::testing::TestEngine> t;
  Ref<Transform> vehicle, inside, outside;
  qvVehicleCamera* cam = nullptr;
  std::shared_ptr<qvInsideModeData> insideData = std::make_shared<qvInsideModeData>();
  std::shared_ptr<qvOutsideModeData> outsideData = std::make_shared<qvOutsideModeData>();
  std::shared_ptr<qvOrbitModeData> orbitData = std::make_shared<qvOrbitModeData>();
};

TEST_F(VehicleCamera, SetMainTargetAcceptsOrReleases) {
  using M = qvVehicleCameraMode;
  struct Case {
    const char* name;
    M mode;
    bool in, out, orbit, pivots;
    M result;
    Transform* parent;  // after the call
    // Null means that the call must log no error at all.
    const char* error;
  };
  // Built inside the test because the expected parents are the pivots that SetUp creates. A
  // refused call must end in None without a parent, whatever was asked for.
  const Case cases[] = {
      {"inside", M::Inside, true, true, true, true, M::Inside, inside.get(), nullptr},
      {"outside starts at the outside pivot", M::Outside, true, true, true, true, M::Outside, outside.get(), nullptr},
      {"orbit starts free", M::Orbit, true, true, true, true, M::Orbit, nullptr, nullptr},
      {"inside without pivots", M::Inside, true, true, true, false, M::None, nullptr,
       "Camera InsidePivot or InsideModeData is null"},
      {"outside without its data", M::Outside, true, false, true, true, M::None, nullptr,
       "Camera OutsidePivot or OutsideModeData is null"},
      {"orbit without its data", M::Orbit, true, true, false, true, M::None, nullptr, "Camera OrbitModeData is null"},
      {"no data at all", M::Inside, false, false, false, true, M::None, nullptr,
       "All camera modes are not available. Please set at least one!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Target and parent are cleared so that a case cannot pass on what the last one left.
    // cameraMode is left alone: the fourth case follows a held Orbit and has to bring it to None
    // itself.
    cam->mainTarget = {};
    cam->transform().SetParent(static_cast<Transform*>(nullptr), false);
    // A new capture for each case, so errors from earlier ones are not counted.
    LogCapture log;
    Set(c.mode, c.in, c.out, c.orbit, c.pivots);
    EXPECT_EQ(cam->cameraMode, c.result);
    EXPECT_EQ(cam->transform().parentRaw(), c.parent);
    if (c.error) EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    else EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  // Taking the target away while one is held releases in place, silently.
  Set(qvVehicleCameraMode::Inside);
  // The camera hangs under this pivot and is carried along, away from the origin. A release that
  // lost the parent's offset would now show as a jump.
  inside->SetLocalPosition({0.5f, 1, 0});
  const Vector3 at = cam->transform().position();
  LogCapture log;
  cam->SetMainTarget({}, qvVehicleCameraMode::None, {}, {}, nullptr, nullptr, nullptr);
  EXPECT_EQ(cam->cameraMode, qvVehicleCameraMode::None);
  EXPECT_EQ(cam->transform().parentRaw(), nullptr);
  EXPECT_LT((cam->transform().position() - at).magnitude(), 1e-4f);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(VehicleCamera, LookIsClampedByView) {
  using M = qvVehicleCameraMode;
  for (M mode : {M::Inside, M::Outside, M::Orbit}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Set(mode);
    // Three times 40 makes 120 sideways and three times -50 makes -150 up and down, both beyond
    // the limits of the inside view.
    for (int i = 0; i < 3; ++i) Look(40, 50);  // vertical is inverted: 3 x -50
    // Inside and outside stop at 90, while orbit keeps the full 120. That exact value also needs
    // the look to start from 0, so Set must have dropped the 90 left by the view before.
    EXPECT_FLOAT_EQ(cam->look.x, mode == M::Orbit ? 120 : 90);
    EXPECT_FLOAT_EQ(cam->look.y, -75);
  }
}

TEST_F(VehicleCamera, TheInsideViewShiftsOnlyBeyondItsDeadRange) {
  struct Case {
    float lookX, proportion, goal;
  };
  // The proportion is the look angle over the limit of 90: 45 gives 0.5 and 10 gives about 0.111.
  // The first shifts the view 0.6 to that side, the second lies in the dead range and shifts
  // nothing.
  for (const Case& c : {Case{45, 0.5f, 0.6f}, Case{-45, -0.5f, -0.6f}, Case{10, 0.111f, 0}}) {
    Set(qvVehicleCameraMode::Inside);
    Look(c.lookX, 0);
    EXPECT_NEAR(cam->xLimitProportion, c.proportion, 0.001f);
    // The shift is approached over many frames, unlike the proportion, which is checked right
    // after the look.
    t->Step(200);
    EXPECT_NEAR(cam->transform().localPosition().x, c.goal, 0.01f);
  }
}

TEST_F(VehicleCamera, OrbitStartsAt6Point7AndZoomStaysInItsRange) {
  Set(qvVehicleCameraMode::Orbit);
  EXPECT_FLOAT_EQ(orbitData->distance.current, 6.7f);
  // Without a keyboard binding, the virtual axis named on the next line is what drives the zoom.
  cam->cameraZoomInput.keyboard.clear();
  cam->cameraZoomInput.mobile = "Zoom";
  // A negative axis moves the camera away and a positive one brings it closer. Five steps at this
  // strength are enough to run into either end, the second time from 12 all the way to 2.
  for (float axis : {-5.0f, 5.0f}) {
    kit::vin::SetAxis("Zoom", axis);
    t->Step(5);
    EXPECT_FLOAT_EQ(orbitData->distance.current, axis < 0 ? 12 : 2);
  }
  // A virtual axis keeps its value until it is set again.
  kit::vin::SetAxisZero("Zoom");
}

TEST_F(VehicleCamera, TheViewButtonSkipsMissingOrUnusedViews) {
  // Starts inside with the outside data missing, which leaves two views to switch between.
  Set(qvVehicleCameraMode::Inside, true, false, true);
  std::vector<qvVehicleCameraMode> seen;
  cam->changeCameraViewInput.mobile = "ChangeVehicleView";
  for (int i = 0; i < 3; ++i) {
    // Press and release get a frame each, so that one round of the loop is one press and the next
    // round counts as a new one.
    kit::vin::SetButtonDown("ChangeVehicleView");
    t->Step(1);
    kit::vin::SetButtonUp("ChangeVehicleView");
    t->Step(1);
    seen.push_back(cam->cameraMode);
  }
  using M = qvVehicleCameraMode;
  // From Inside the first press passes over Outside to Orbit, the second wraps round to Inside,
  // and the third repeats the first.
  EXPECT_EQ(seen, (std::vector<M>{M::Orbit, M::Inside, M::Orbit}));
}

}  // namespace
