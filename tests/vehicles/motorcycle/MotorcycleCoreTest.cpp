// The motorcycle core: its brake and drive tables, the limiter, stamina, jumps, overturning,
// death, the engine's timed start and stop, and the stabiliser after a ride.
#include <gtest/gtest.h>

#include "MotorcycleFixture.h"
#include "vehicles/wheels/qvEngineSound.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using namespace motorcycletest;

namespace {

// Each test gets its own engine, ground slab and bike. Most then write state fields and call one
// update method directly, without stepping the engine, so nothing overwrites what they set.
class MotorcycleCore : public ::testing::Test {
 protected:
  TestEngine t;
  Bike b;
  void SetUp() override {
    Ground();
    b = MakeBike();
    t.Step(2);
  }
  qvMotorcycle& vc() { return b.vc(); }
  // The wheel list is ordered: index 0 is the front wheel and index 1 the rear.
  WheelCollider& front() { return *vc().wheelList[0]->wheelCollider; }
  WheelCollider& rear() { return *vc().wheelList[1]->wheelCollider; }
  // Ridden at once: no start clip to wait for.
  void RideNow() {
    // Without a start clip the engine is on before EnterActionState returns, so the assert needs
    // no step.
    vc().engineSound->acEngineStart = nullptr;
    vc().EnterActionState(nullptr);
    ASSERT_TRUE(vc().isEngineOn);
  }
};

TEST_F(MotorcycleCore, BrakeAndDriveTables) {
  RideNow();
  vc().gear = 1;
  vc().maxSpeed.current = 10;
  // Brake torque is 5000 times the brake input, so 0.6 gives 3000 on both wheels, while the
  // handbrake puts the full 5000 on the rear and cuts the drive even at full throttle. A brake
  // input of 0.1 is under the 0.2 threshold and leaves the 2500 drive alone.
  struct Row {
    const char* name;
    bool handbrake, frontHasBrake;
    float brake, throttle;
    float frontBrake, rearBrake, rearDrive;
  } rows[] = {
      {"handbrake: rear only", true, true, 0, 1, 0, 5000, 0},
      {"foot brake on both", false, true, 0.6f, -0.6f, 3000, 3000, 0},
      {"below 0.2 drives", false, true, 0.1f, 1, 0, 0, 2500},
      {"handbrake without hasBrake: neither", true, true, 0, 1, 0, 0, 0},
  };
  for (const Row& r : rows) {
    vc().handBrakeInput = r.handbrake;
    vc().brakeInput = r.brake;
    vc().input = {0, 0, r.throttle};
    // The rear wheel's flag comes from the row's name: only a name containing "without" clears it,
    // so renaming a row can change what it tests.
    vc().wheelList[1]->hasBrake = std::string(r.name).find("without") == std::string::npos;
    vc().UpdateWheel(0.02f);
    EXPECT_FLOAT_EQ(front().brakeTorque(), r.frontBrake) << r.name;
    EXPECT_FLOAT_EQ(rear().brakeTorque(), r.rearBrake) << r.name;
    EXPECT_FLOAT_EQ(rear().motorTorque(), r.rearDrive) << r.name;
    EXPECT_FLOAT_EQ(front().motorTorque(), 0) << r.name;  // the front wheel is not powered
  }
}

TEST_F(MotorcycleCore, ThrottleBackBrakesWhileRollingAndStepsTowardReverseAtRest) {
  RideNow();
  // While the bike rolls forward, throttle pulled back becomes a brake of the same size. At rest
  // the same input shifts down one gear per call instead: 1, 0, -1, and no further.
  vc().localVelocityZ = 2;
  vc().UpdateInput({0, 0, -0.8f}, 0.02f);
  EXPECT_FLOAT_EQ(vc().brakeInput, 0.8f);
  vc().UpdateInput({0, 0, 0.1f}, 0.02f);  // the dead zone keeps the last brake
  EXPECT_FLOAT_EQ(vc().brakeInput, 0.8f);
  vc().localVelocityZ = 0;
  vc().gear = 1;
  vc().UpdateInput({0, 0, -0.8f}, 0.02f);
  EXPECT_EQ(vc().gear, 0);
  EXPECT_FLOAT_EQ(vc().brakeInput, 0);
  vc().UpdateInput({0, 0, -0.8f}, 0.02f);
  EXPECT_EQ(vc().gear, -1);
  vc().UpdateInput({0, 0, -0.8f}, 0.02f);
  EXPECT_EQ(vc().gear, -1);  // no gear below reverse
}

TEST_F(MotorcycleCore, TheLimiterPullsBackExceptInAJumpAndBoostAboveItsLimitBrakesLightly) {
  RideNow();
  vc().gear = 1;
  vc().input = {0, 0, 1};
  // Dividing by 3.6 turns 40 km/h into about 11.1 m/s. maxSpeed.current is written separately
  // because UpdateWheel is called without the step that would measure it.
  vc().rb->SetVelocity(b.tr().forward() * (40 / 3.6f));
  vc().maxSpeed.current = 40;
  vc().UpdateWheel(0.02f);
  EXPECT_FLOAT_EQ(rear().motorTorque(), 0);
  EXPECT_LT(vc().rb->velocity().magnitude(), 40 / 3.6f);
  // The speed is set again because the limiter has just lowered it; otherwise the jump case would
  // start below the limit.
  vc().rb->SetVelocity(b.tr().forward() * (40 / 3.6f));
  vc().isJumping = true;
  vc().UpdateWheel(0.02f);
  EXPECT_FLOAT_EQ(vc().rb->velocity().magnitude(), 40 / 3.6f);
  vc().isJumping = false;
  vc().boostInput = true;
  vc().maxSpeed.current = 55;
  vc().UpdateWheel(0.02f);
  EXPECT_FLOAT_EQ(rear().motorTorque(), -10);
  // 36 km/h is 10 m/s, so a velocity of 20 is cut to 10 along the same direction.
  EXPECT_EQ(vc().ClampMaxVelocityBySpeed({0, 0, 20}, 36), Vector3(0, 0, 10));
}

TEST_F(MotorcycleCore, BoostCostsStaminaPerStepAboveWalkingPaceAndPausesRecovery) {
  RideNow();
  vc().boostInput = true;
  vc().maxSpeed.current = 0.5f;
  vc().UpdateBoostStamina(0.02f);
  EXPECT_FLOAT_EQ(vc().CurrentStamina(), 500);
  vc().maxSpeed.current = 20;
  // A loss of 0.3 in a 0.02 s step is 15 a second, which is why the 10 left further down no longer
  // carries a boost.
  vc().UpdateBoostStamina(0.02f);
  EXPECT_NEAR(vc().CurrentStamina(), 499.7f, 1e-3f);
  EXPECT_FLOAT_EQ(vc().staminaRecoveryDelay, 2);
  vc().maxStamina.current = 10;  // short of a second's boost: it ends
  vc().UpdateBoostStamina(0.02f);
  EXPECT_FALSE(vc().boostInput);
}

TEST_F(MotorcycleCore, ThreeJumpsThenRefusedUntilLanding) {
  RideNow();
  int ground = 0, air = 0;
  vc().OnJumpOnGround.AddListener([&] { ++ground; });
  vc().OnJumpOnAir.AddListener([&] { ++air; });
  vc().isGrounded = true;
  vc().Jump();
  // No step runs between these calls, so the ground flag is written by hand to move the later
  // jumps into the air.
  vc().isGrounded = false;
  vc().Jump();
  vc().Jump();
  vc().Jump();  // the fourth
  EXPECT_EQ(vc().maxJumpCount.current, 3);
  EXPECT_EQ(ground, 1);
  EXPECT_EQ(air, 2);
  // Three accepted jumps at 20 each take 500 down to 440; the refused fourth costs nothing and
  // raises no event.
  EXPECT_FLOAT_EQ(vc().CurrentStamina(), 440);
  vc().isGrounded = true;  // landed: the count starts again
  vc().Jump();
  EXPECT_EQ(vc().maxJumpCount.current, 1);
}

TEST_F(MotorcycleCore, OverturnedBelowFiftyFiveHundredthsOfUp) {
  struct Row {
    float upY;
    bool overturned;
  } rows[] = {{-0.56f, true}, {-0.54f, false}};
  for (const Row& r : rows) {
    // A roll that gives the up vector that height.
    const float roll = std::acos(r.upY) * Mathf::Rad2Deg;
    // A height of -0.56 needs a roll of about 124.1 degrees and -0.54 one of about 122.7, so the
    // two rows close in on the limit of -0.55 from both sides.
    b.tr().SetRotation(Quaternion::Euler(0, 0, roll));
    vc().CheckOverturned();
    EXPECT_EQ(vc().isOverturned, r.overturned) << r.upY;
  }
}

TEST_F(MotorcycleCore, ADeadBikeSwitchesOffOnceAndIgnoresInput) {
  RideNow();
  vc().SetCurrentHealth(0);
  ASSERT_TRUE(vc().isDead());
  vc().UpdateMotor(0.02f);
  EXPECT_FALSE(vc().isEngineOn);
  EXPECT_EQ(vc().gear, 0);
  // Full throttle goes in, and a dead bike must store zero.
  vc().UpdateInput({0, 0, 1}, 0.02f);
  EXPECT_EQ(vc().input, Vector3::zero);
  EXPECT_FALSE(vc().IsAvailableGetOn(nullptr));
}

TEST_F(MotorcycleCore, ADismountInsideTheStartClipLeavesTheEngineOff) {
  ASSERT_TRUE(vc().engineSound->acEngineStart);
  // With no stop clip, the start clip is the only thing that could still change the engine flag
  // later.
  vc().engineSound->acEngineStop = nullptr;
  vc().EnterActionState(nullptr);
  t.StepSeconds(0.2f);
  EXPECT_FALSE(vc().isEngineOn);  // still starting
  vc().ExitActionState(false);
  // Waits past the point where the start clip would have ended. A start left pending by the
  // dismount would switch the engine on here.
  t.StepSeconds(vc().engineSound->acEngineStart->length() + 0.5f);
  EXPECT_FALSE(vc().isEngineOn);
}

TEST_F(MotorcycleCore, AStopClipDoesNotSwitchOffTheNextRide) {
  vc().engineSound->acEngineStart = nullptr;
  vc().EnterActionState(nullptr);
  vc().ExitActionState(false);  // the stop clip sounds
  t.Step(1);
  // The remount comes one step into the stop clip, so the wait below covers the moment when that
  // clip's end would have cut the engine.
  vc().EnterActionState(nullptr);
  t.StepSeconds(vc().engineSound->acEngineStop->length() + 0.5f);
  EXPECT_TRUE(vc().isEngineOn);
}

TEST_F(MotorcycleCore, TheStabiliserRefusesARemountUntilTheBikeRestsAndNeverWithinASecond) {
  RideNow();
  // 60 steps at full throttle are 1.2 s, so the bike is really moving when the rider leaves and
  // the stabiliser has something to settle.
  for (int i = 0; i < 60; ++i) {
    b.Drive(0, 1);
    t.Step(1);
  }
  vc().engineSound->acEngineStop = nullptr;
  vc().ExitActionState(false);
  EXPECT_FALSE(vc().IsAvailableGetOn(nullptr));
  t.StepSeconds(0.9f);
  EXPECT_FALSE(vc().IsAvailableGetOn(nullptr));
  ASSERT_TRUE(t.RunUntil([&] { return vc().IsAvailableGetOn(nullptr); }, 1500)) << vc().rb->velocity().magnitude() << " grounded " << vc().isGrounded;
  EXPECT_TRUE(vc().rb->isKinematic());
  EXPECT_FALSE(vc().isEngineOn);
  // Where it stopped, upright: the stand holds it.
  EXPECT_GT(b.tr().up().y, 0.99f);
}

TEST(MotorcycleWheels, AWheelOffTheGroundStopsSlippingAndMarkingAndAFrontWheelNeverTakesTheHandbrake) {
  TestEngine t;
  Bike b = MakeBike({0, 50, 0});  // no ground under it
  // Set before the first step, so the front wheel has to clear the flag itself while starting up.
  b.parts.root->GetComponentsInChildren<qvMotorcycleWheel>()[0]->hasHandbrake = true;
  t.Step(2);
  qvMotorcycleWheel& front = *b.vc().wheelList[0];
  qvMotorcycleWheel& rear = *b.vc().wheelList[1];
  EXPECT_FALSE(front.hasHandbrake);
  EXPECT_TRUE(rear.hasHandbrake);
  // Leftovers of a wheel that was just sliding on the ground. The slip fades, 5 times 0.02 taking
  // 0.1 off the 1, while the skidmark index drops to -1 at once so that no mark is continued
  // through the air.
  rear.totalSlip = 1;
  rear.lastSkidmark = 7;
  rear.UpdateWheelCollider(0.02f);
  EXPECT_FALSE(rear.isGrounded);
  EXPECT_FLOAT_EQ(rear.wheelSlipAmountForward + rear.wheelSlipAmountSideways, 0);
  EXPECT_NEAR(rear.totalSlip, 0.9f, 1e-5f);  // decays at 5 per second
  EXPECT_EQ(rear.lastSkidmark, -1);
  EXPECT_EQ(rear.groundIndex, 0);
}

}  // namespace
