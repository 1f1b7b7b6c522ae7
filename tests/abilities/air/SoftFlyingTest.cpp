// Soft flying: the toggle chord by state, who may take off, what a flight takes and gives back,
// boost, air brake, air resistance, obstacles, landing, rotation and the operations offered to
// other components.
#include <cmath>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

namespace flighttest {
namespace {

using Flight = FlightFixture;

TEST_F(Flight, WithoutTheInputTheHeroNeverFlies) {
  Block({0, -0.5f, 0}, {100, 1, 100});
  Flyer noInput = MakeFlyer({0, 0, 0}, {.input = false});
  t->Step(3);
  EXPECT_FALSE(noInput.fly->IsAvailable());
  Key("LeftShift", true);
  t->Step(1);
  Key("Space", true);
  t->Step(2);
  EXPECT_EQ(noInput.fly->FlyingState(), F::None);
  EXPECT_FALSE(noInput.body->IsSoftFlyingAvailable());
}

// Shift held and Space pressed, or one press of the fly button, in each state.
TEST_F(Flight, TheToggleByState) {
  struct Case {
    const char* name;
    F from;      // None: on the ground, or in the air when airborne
    bool airborne;
    F to;
  } cases[] = {{"ground", F::None, false, F::JumpToFlyng}, {"air", F::None, true, F::Flying},
               {"rise", F::JumpToFlyng, false, F::JumpToFlyng}, {"wind-up", F::ReadyToBoost, true, F::ReadyToBoost},
               {"landing", F::Landing, true, F::Landing},         {"falling", F::Falling, true, F::Falling},
               {"flying", F::Flying, true, F::Landing},           {"braking", F::AirBrake, true, F::Landing}};
  for (const bool button : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (button ? " (fly button)" : " (keys)"));
      Fresh();
      Field();
      if (c.airborne) {
        hero.go->transform().SetPosition({0, 8, 0});
        t->Step(2);
      }
      if (c.from == F::JumpToFlyng) fly().EnterActionState(true);
      if (c.from == F::Flying || c.from == F::ReadyToBoost || c.from == F::AirBrake) fly().EnterActionState(false);
      if (c.from == F::ReadyToBoost || c.from == F::AirBrake) fly().SetFlyingMode(c.from);
      if (c.from == F::Landing || c.from == F::Falling) {
        fly().EnterActionState(false);
        fly().EnterLandingState(c.from == F::Falling);
      }
      ASSERT_EQ(fly().FlyingState(), c.from);
      if (c.from == F::AirBrake) Key("Space", true);  // held, the brake stays
      if (button) {
        Input::PressVirtualButton("Fly");
        t->Step(1);
        Input::ReleaseVirtualButton("Fly");
      } else {
        Key("LeftShift", true);
        t->Step(1);
        Key("Space", true);
        t->Step(1);
      }
      EXPECT_EQ(fly().FlyingState(), c.to);
    }
  }
}

TEST_F(Flight, SpaceAloneBrakesAndWithShiftHeldItLands) {
  Field();
  FlyingAt(10);
  Key("Space", true);
  t->Step(2);
  EXPECT_EQ(fly().FlyingState(), F::AirBrake);
  Key("Space", false);
  t->Step(2);
  EXPECT_EQ(fly().FlyingState(), F::Flying);
  Key("LeftShift", true);
  t->Step(1);
  Key("Space", true);
  t->Step(1);
  EXPECT_EQ(fly().FlyingState(), F::Landing);
}

// Stand-ins for the abilities a flight may break off, counting the calls.
class ProbeHook : public qvGrapplingHook {
  ENGINE_COMPONENT(ProbeHook, qvGrapplingHook)
 public:
  int calls = 0;
  void Interrupt() override { ++calls, isOnAction = false; }
};
class ProbeRope : public qvGrapplingRope {
  ENGINE_COMPONENT(ProbeRope, qvGrapplingRope)
 public:
  int calls = 0;
  void Interrupt() override { ++calls, isOnAction = isOnMoveAction = false; }
};
class ProbeRider : public qvMotorcycleRider {
  ENGINE_COMPONENT(ProbeRider, qvMotorcycleRider)
 public:
  int calls = 0;
  bool ragdoll = true;
  void ExitByForce(bool withRagdoll) override { ++calls, ragdoll = withRagdoll, isOnAction = false; }
};
class ProbeWallRun : public qvWallRun {
  ENGINE_COMPONENT(ProbeWallRun, qvWallRun)
 public:
  int calls = 0;
  bool jump = true;
  void ExitActionState(bool withJump) override { ++calls, jump = withJump, isOnAction = false; }
};

// Each other action running, with its allow flag on and off; swimming never; too little stamina
// or health never. An allowed take-off ends the other action first.
TEST_F(Flight, WhoMayTakeOff) {
  enum Other { None, Hook, Rope, RopeMove, Motorcycle, WallRun, Swim };
  struct Case {
    const char* name;
    Other other;
    bool allowed;
    float stamina;
    bool flies;
  } cases[] = {{"free", None, true, 200, true},          {"stamina 2", None, true, 2, true},
               {"stamina 1.9", None, true, 1.9f, false}, {"hook", Hook, true, 200, true},
               {"hook refused", Hook, false, 200, false}, {"rope", Rope, true, 200, true},
               {"rope refused", Rope, false, 200, false}, {"rope pull refused", RopeMove, false, 200, false},
               {"bike", Motorcycle, true, 200, true},    {"bike refused", Motorcycle, false, 200, false},
               {"wall", WallRun, true, 200, true},       {"wall refused", WallRun, false, 200, false},
               {"swimming", Swim, true, 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Block({0, -0.5f, 0}, {100, 1, 100});
    hero = MakeFlyer({0, 8, 0});
    ProbeHook& hook = hero.go->AddComponent<ProbeHook>();
    ProbeRope& rope = hero.go->AddComponent<ProbeRope>();
    ProbeRider& bike = hero.go->AddComponent<ProbeRider>();
    ProbeWallRun& wall = hero.go->AddComponent<ProbeWallRun>();
    qvSwimming& swim = hero.go->AddComponent<qvSwimming>();
    t->Step(3);
    hook.isAvailable = rope.isAvailable = bike.isAvailable = wall.isAvailable = swim.isAvailable = true;
    hook.isOnAction = c.other == Hook;
    rope.isOnAction = c.other == Rope;
    rope.isOnMoveAction = c.other == RopeMove;
    bike.isOnAction = c.other == Motorcycle;
    wall.isOnAction = c.other == WallRun;
    swim.isOnAction = c.other == Swim;
    fly().allowFromGrapplingHook = fly().allowFromGrapplingRope = fly().allowFromMotorcycle = fly().allowFromWallRun =
        c.allowed;
    motor().currentStamina = c.stamina;
    EXPECT_EQ(fly().StartFlyingCondition(), c.flies);
    fly().EnterActionState(false);
    EXPECT_EQ(fly().isOnAction, c.flies);
    if (c.flies && c.other != None) {
      EXPECT_EQ(hook.calls + rope.calls + bike.calls + wall.calls, 1);
    }
    if (c.flies && c.other == Motorcycle) {
      EXPECT_FALSE(bike.ragdoll);  // off by force, without the immediate flag
    }
    if (c.flies && c.other == WallRun) {
      EXPECT_FALSE(wall.jump);
    }
  }
  Fresh();
  Field();
  motor().health().ChangeHealth(0);
  EXPECT_FALSE(fly().StartFlyingCondition());
}

// Drag, the locks and the camera come back as they were; the camera's settings survive a second
// lock, and with the lock off the camera is never touched.
TEST_F(Flight, LeavingAFlightGivesBackWhatItTook) {
  Field();
  rb().SetDrag(0.7f);
  ThirdPersonCamera& cam = *hero.rig;
  cam.autoBehindTarget = false;
  cam.behindTargetDelay = 1.5f;
  cam.behindTargetSmoothRotation = 4;
  fly().useLockCamera = true;
  FlyingAt(10);
  EXPECT_FLOAT_EQ(rb().drag(), 0.2f);
  EXPECT_FALSE(rb().useGravity());
  EXPECT_TRUE(motor().lockMovement && motor().lockRotation && motor().lockSetMoveSpeed);
  EXPECT_TRUE(hero.input->lockInput);
  EXPECT_EQ(hero.input->customCameraState(), "SoftFlying");
  EXPECT_TRUE(cam.lockCamera && cam.autoBehindTarget);
  EXPECT_FLOAT_EQ(cam.behindTargetDelay, 0);
  fly().LockCamera(true);  // a second lock while locked
  fly().ExitActionState();
  EXPECT_FLOAT_EQ(rb().drag(), 0.7f);
  EXPECT_TRUE(rb().useGravity());
  EXPECT_FALSE(motor().lockMovement || motor().lockRotation || motor().lockSetMoveSpeed);
  EXPECT_FALSE(hero.input->lockInput);
  EXPECT_FALSE(hero.input->lockCameraInput);
  EXPECT_EQ(hero.input->customCameraState(), "");
  EXPECT_FALSE(cam.lockCamera);
  EXPECT_FALSE(cam.autoBehindTarget);
  EXPECT_FLOAT_EQ(cam.behindTargetDelay, 1.5f);
  EXPECT_FLOAT_EQ(cam.behindTargetSmoothRotation, 4);

  // Another user's lock of the camera stays through a flight that does not lock.
  fly().useLockCamera = false;
  cam.lockCamera = true;
  cam.autoBehindTarget = true;
  cam.behindTargetDelay = 0.4f;
  hero.input->lockCameraInput = true;
  fly().EnterActionState(false);
  fly().ExitActionState();
  EXPECT_TRUE(cam.lockCamera && cam.autoBehindTarget && hero.input->lockCameraInput);
  EXPECT_FLOAT_EQ(cam.behindTargetDelay, 0.4f);
  EXPECT_FLOAT_EQ(cam.behindTargetSmoothRotation, 4);
}

TEST_F(Flight, TheFirstFlightHasNoBoost) {
  Field();
  EXPECT_FLOAT_EQ(fly().boostTime.current, 0);
  FlyingAt(20);
  t->Step(25);
  EXPECT_LE(fly().speed.current, fly().maxFlyingSpeed + 1e-4f);
  EXPECT_NEAR(motor().currentStamina, 200 - 2 * 25 * 0.02f, 0.05f);  // the flight's rate, not the boost's
}

// 15 m/s for half the boost, then down the curve, never under the cruise, over at 3.5 s.
TEST_F(Flight, ABoostHoldsTopSpeedThenFallsToTheCruise) {
  Field();
  FlyingAt(30);
  int finished = 0;
  fly().OnFinishBoost.AddListener([&] { ++finished; });
  fly().StartBoost();
  EXPECT_FLOAT_EQ(fly().boostTime.current, 3.5f);
  std::vector<float> speeds;
  int boostEnd = 0;
  for (int i = 0; i < 180; ++i) {
    t->Step(1);
    speeds.push_back(fly().speed.current);
    if (!boostEnd && fly().boostTime.current <= 0) boostEnd = i + 1;
  }
  EXPECT_NEAR(boostEnd, 175, 1);  // 3.5 s
  for (int i = 0; i < 86; ++i) EXPECT_FLOAT_EQ(speeds[i], 15) << "step " << i + 1;
  EXPECT_LT(speeds[120], 15);
  for (int i = 86; i < 174; ++i) {
    EXPECT_LE(speeds[i + 1], speeds[i] + 1e-4f) << "step " << i + 1;
    EXPECT_GE(speeds[i], fly().maxFlyingSpeed - 1e-4f) << "step " << i + 1;
  }
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(fly().boostTime.current, 0);
}

TEST_F(Flight, TurningAwayFromTheWayHeMovesEndsTheBoostAtOnce) {
  Field();
  FlyingAt(30);
  t->Step(5);
  fly().StartBoost();
  t->Step(5);
  ASSERT_GT(fly().boostTime.current, 0);
  hero.go->transform().SetRotation(Quaternion::Euler(0, 180, 0));  // nose back the way he came
  rb().SetRotation(Quaternion::Euler(0, 180, 0));
  t->Step(1);
  EXPECT_GT(fly().dotFactor, 0.5f);
  EXPECT_FLOAT_EQ(fly().boostTime.current, 0);
}

// From 10 m/s to a stop in exactly 2 s, along the way he faced when the brake began.
TEST_F(Flight, TheAirBrakeStopsInTwoSecondsAlongTheFrozenDirection) {
  Field();
  FlyingAt(30, 10);
  Key("Space", true);  // held: the brake goes on
  fly().SetFlyingMode(F::AirBrake);
  EXPECT_FLOAT_EQ(fly().speed.origin, 10);
  const Vector3 frozen = fly().fixedDirection;
  EXPECT_EQ(frozen, Vector3::forward);
  hero.go->transform().SetRotation(Quaternion::Euler(0, 60, 0));  // turning does not turn the brake
  t->Step(99);
  EXPECT_EQ(fly().FlyingState(), F::AirBrake);
  EXPECT_GT(fly().speed.current, 0);
  EXPECT_GT(Vector3::Dot(rb().velocity().normalized(), frozen), 0.9999f);
  t->Step(1);
  EXPECT_FLOAT_EQ(fly().airBrakeTime.current, 2);
  EXPECT_FLOAT_EQ(fly().speed.current, 0);
}

// With the flight on action in no flying state, its step is the air resistance alone, and the
// motor leaves the body to it.
TEST_F(Flight, AirResistanceActsAgainstTheVelocityInTheWorld) {
  Field();
  hero.go->transform().SetPositionAndRotation({0, 20, 0}, Quaternion::Euler(0, 90, 0));  // facing +x
  rb().SetUseGravity(false);
  rb().SetVelocity({0, 0, 20});  // moving +z
  fly().isOnAction = true;
  t->Step(1);
  EXPECT_LT(fly().currentAirResistance.z, 0);
  EXPECT_FLOAT_EQ(fly().currentAirResistance.x, 0);
  EXPECT_NEAR(fly().currentAirResistance.z, -0.5f * 1.225f * 0.47f * 3.14159265f * 0.09f * 400, 0.01f);
  EXPECT_LT(rb().velocity().z, 20);
  EXPECT_NEAR(rb().velocity().x, 0, 1e-4f);
}

// Into a wall by behaviour, angle and speed.
TEST_F(Flight, ObstaclesAhead) {
  struct Case {
    const char* name;
    CollisionBehaviour behaviour;
    float wallYaw;  // 0: head-on
    float speed;
    float height;
    bool onAction;
    bool pushedBack;
    bool crashed;
    bool landHard;
  } cases[] = {{"brake head-on", CollisionBehaviour::AirBrake, 0, 4, 10, true, true, false, false},
               {"brake graze", CollisionBehaviour::AirBrake, 70, 4, 10, true, false, false, false},
               {"crash", CollisionBehaviour::CancelFlying, 0, 10, 10, false, false, true, false},
               {"soft, ground near", CollisionBehaviour::CancelFlying, 0, 4, 0.6f, false, false, false, true},
               {"soft, ground far", CollisionBehaviour::CancelFlying, 0, 4, 10, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Field({.ragdoll = true, .animator = true});
    fly().collisionBehaviour = c.behaviour;
    fly().flyingSpeedAccel = 1;  // the body's speed is the flight speed
    int crashes = 0;
    fly().OnCrash.AddListener([&] { ++crashes; });
    Block({0, c.height, 3.5f}, {6, 6, 0.5f}, {0, c.wallYaw, 0}, "Wall");
    FlyingAt(c.height, c.speed);
    rb().SetVelocity(Vector3::forward * c.speed);
    bool pushed = false;
    for (int i = 0; i < 40 && fly().isOnAction && !pushed; ++i) {
      t->Step(1);
      pushed = fly().FlyingState() == F::AirBrake && rb().velocity().z < 0;
    }
    EXPECT_EQ(fly().isOnAction, c.onAction);
    EXPECT_EQ(pushed, c.pushedBack);
    if (c.pushedBack) {
      EXPECT_NEAR(rb().velocity().z, -0.2f * fly().speed.current, 0.01f);  // less the drag of the step
    }
    if (c.behaviour == CollisionBehaviour::AirBrake) {
      EXPECT_EQ(fly().hasCollisionAirBrake, c.pushedBack);
      EXPECT_EQ(fly().FlyingState(), F::AirBrake);  // a graze still brakes, by the frame's brake input
    }
    EXPECT_EQ(crashes, c.crashed ? 1 : 0);
    EXPECT_EQ(hero.go->GetComponent<kit::chr::Ragdoll>()->isActive, c.crashed);
    Animator& a = *hero.go->GetComponent<Animator>();
    const bool hard = a.GetNextAnimatorStateInfo(0).IsName("LandHard") || a.GetCurrentAnimatorStateInfo(0).IsName("LandHard");
    EXPECT_EQ(hard, c.landHard);
  }
}

// The landing ends on the ground with the motor's fall damage counted from the top of the
// flight: from high up it hurts, from low down it does not.
TEST_F(Flight, LandingEndsOnTheGroundWithFallDamageFromTheTopOfTheFlight) {
  for (const float height : {5.0f, 40.0f}) {
    SCOPED_TRACE(height);
    Fresh();
    Field();
    fly().EnterActionState(true);  // from the street
    t->Step(60);
    hero.go->transform().SetPosition({0, height, 0});  // carried up by the flight
    t->Step(2);
    int landed = 0;
    fly().OnFinish.AddListener([&] { ++landed; });
    fly().EnterLandingState(false);
    for (int i = 0; i < 400 && fly().isOnAction; ++i) t->Step(1);
    EXPECT_EQ(landed, 1);
    EXPECT_LT(position().y, 0.2f);
    EXPECT_EQ(fly().FlyingState(), F::None);
    if (height > 20) {
      EXPECT_LT(motor().health().currentHealth(), 100);
    } else {
      EXPECT_FLOAT_EQ(motor().health().currentHealth(), 100);
    }
  }
}

// A flight that ends braked against a wall still comes down: the wall ahead must not turn the
// landing back into a brake, which would hold him in the air for good. Both the slow and the
// pushing-back brake, the landing and the fall, and a wall still in reach of the cast.
TEST_F(Flight, ALandingFacingAWallEndsOnTheGround) {
  struct Case {
    const char* name;
    float knockBack;
    bool falling;
  } cases[] = {{"pushed back, landing", 0.2f, false},
               {"pushed back, falling", 0.2f, true},
               {"held, landing", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Field();
    fly().collisionBehaviour = CollisionBehaviour::AirBrake;
    fly().collisionKnockBackForce = c.knockBack;
    Block({0, 5, 1.3f}, {6, 10, 0.5f}, {}, "Wall");  // from the ground up, its face 1.05 m ahead
    FlyingAt(6, 4);
    t->Step(10);
    ASSERT_EQ(fly().FlyingState(), F::AirBrake);
    ASSERT_TRUE(fly().hasCollisionAirBrake);
    int landed = 0;
    fly().OnFinish.AddListener([&] { ++landed; });
    fly().EnterLandingState(c.falling);
    bool braked = false;
    for (int i = 0; i < 300 && fly().isOnAction; ++i) {
      t->Step(1);
      braked = braked || fly().FlyingState() == F::AirBrake;
    }
    EXPECT_FALSE(braked) << "the wall turned the landing into a brake";
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(fly().isOnAction);
    EXPECT_LT(position().y, 0.2f);
    EXPECT_LT(position().z, 1.05f) << "through the wall";
  }
}

TEST_F(Flight, StaminaRunningOutInTheRiseLandsAtOnce) {
  Field();
  fly().EnterActionState(true);
  ASSERT_EQ(fly().FlyingState(), F::JumpToFlyng);
  t->Step(15);  // clear of the street
  ASSERT_EQ(fly().FlyingState(), F::JumpToFlyng);
  motor().currentStamina = 0.01f;
  t->Step(1);
  EXPECT_EQ(fly().FlyingState(), F::Landing);
}

TEST_F(Flight, AFasterCruiseAboveTheBoostIsLoweredToIt) {
  Block({0, -0.5f, 0}, {100, 1, 100});
  Flyer f = MakeFlyer({0, 0, 0});
  f.fly->maxFasterFlyingSpeed = 20;
  t->Step(3);
  EXPECT_FLOAT_EQ(f.fly->maxFasterFlyingSpeed, 15);
  EXPECT_FLOAT_EQ(f.fly->fasterFlyingSpeedReciprocal, 1 / 15.0f);
}

// Stick up lowers the nose down to the limit; the roll goes back to level.
TEST_F(Flight, StickUpLowersTheNoseWithinTheLimitsAndTheRollLevels) {
  Field();
  FlyingAt(60);
  rb().SetRotation(Quaternion::Euler(0, 0, 30));
  t->Step(2);
  const float roll = hero.go->transform().eulerAngles().z;
  EXPECT_NEAR(std::min(roll, 360 - roll), 0, 0.01f);
  Key("W", true);
  t->Step(10);
  EXPECT_GT(fly().pitchingAngle.current, 0);
  EXPECT_LT(hero.go->transform().forward().y, 0);
  t->Step(200);
  EXPECT_FLOAT_EQ(fly().pitchingAngle.current, 90);
}

TEST_F(Flight, OperationsOfferedToOthers) {
  Field();
  GameObject& crate = Block({5, 0.5f, 5}, {1, 1, 1});
  Collider& other = *crate.GetComponent<Collider>();
  auto own = hero.go->GetComponentsInChildren<Collider>(true);
  fly().IgnoreColliders(&other, true);
  for (auto& c : own) EXPECT_TRUE(Physics::GetIgnoreCollision(*c, other));
  fly().IgnoreColliders(&other, false);
  for (auto& c : own) EXPECT_FALSE(Physics::GetIgnoreCollision(*c, other));
  fly().IgnoreColliders(nullptr, true);  // nothing to ignore
  fly().DelayedIgnoreCollision(Ref<Collider>(other), true, 0.5f);
  t->Step(20);
  EXPECT_FALSE(Physics::GetIgnoreCollision(*own[0], other));
  t->Step(10);
  for (auto& c : own) EXPECT_TRUE(Physics::GetIgnoreCollision(*c, other));

  int updates = 0;
  fly().OnUpdate.Add(hero.go, [&] { ++updates; });
  t->Step(5);
  EXPECT_EQ(updates, 0);
  FlyingAt(10);
  t->Step(10);
  EXPECT_EQ(updates, 10);
}

}  // namespace
}  // namespace flighttest
