// The swim dash and the swim sprint, and the stamina they spend.
#include <cmath>

#include "engine/math/Mathf.h"
#include "shell/toolkit/KVXMath.h"
#include "SwimFixture.h"

namespace swimtest {
namespace {

class SwimDash : public SwimFixture {
 protected:
  // Swimming a stroke under water (or at the surface), ready to dash.
  void Stroking(bool surface = false) {
    Pool();
    ChestAt(surface ? 0.05f : -3);
    t.Step(3);
    ASSERT_EQ(swim().SwimMode(), surface ? M::AboveWater : M::UnderWater);
    motor().verticalVelocity = 0;
    swim().SetSwimMovement(true);
    swim().swimDashDirection = SwimDashDirection::Character;  // the rig's camera looks down at him
    Key("W", true);
    t.Step(2);
    ASSERT_EQ(swim().SwimState(), S::Swim);
  }
  void PressDash() {
    Key("Q", true);
    t.Step(1);
    Key("Q", false);
  }
  void TearDown() override { Key("W", false); }
};

TEST_F(SwimDash, ADashRisesToEightMetresASecondHoldsAndStopsAfterOnePointTwoSeconds) {
  Stroking();
  PressDash();
  ASSERT_EQ(swim().SwimState(), S::SwimDash);
  std::vector<float> speeds;  // dash speed at the end of each physics step
  while (swim().SwimState() == S::SwimDash && speeds.size() < 200) {
    t.Step(1);
    speeds.push_back(swim().swimDashSpeed.current);
  }
  // speeds[i] is at 0.02 × (i + 1) s of the dash.
  ASSERT_GE(speeds.size(), 59u);
  EXPECT_LT(speeds[0], 0.1f);
  for (int i = 23; i <= 50; ++i) EXPECT_NEAR(speeds[static_cast<std::size_t>(i)], 8, 0.01f) << "at " << 0.02f * (i + 1);
  EXPECT_NEAR(speeds.back(), 0, 0.01f);  // at 1.2 s
  EXPECT_LE(speeds.size(), 61u);
  EXPECT_NE(swim().SwimState(), S::SwimDash);
}

TEST_F(SwimDash, ADashNeedsTwentyFiveStaminaButCostsHalfAPointWhenContinuous) {
  Stroking();
  motor().currentStaminaRecoveryDelay = 10;  // no recovery in between
  motor().currentStamina = 24.9f;
  PressDash();
  EXPECT_EQ(swim().SwimState(), S::Swim);
  motor().currentStamina = 100;
  PressDash();
  EXPECT_EQ(swim().SwimState(), S::SwimDash);
  EXPECT_NEAR(motor().currentStamina, 99.5f, 1e-4f);
  EXPECT_FLOAT_EQ(motor().currentStaminaRecoveryDelay, swim().staminaRecoveryDelay);
  t.Step(10);
  EXPECT_GT(motor().currentStamina, 99.4f);  // no more while it runs

  // Held, not continuous: the cost every frame, and the dash ends with the button.
  t.StepSeconds(1.5);
  swim().useContinuousDash = false;
  Key("Q", true);
  t.Step(1);
  ASSERT_EQ(swim().SwimState(), S::SwimDash);
  const float held = motor().currentStamina;
  t.Step(5);
  EXPECT_NEAR(held - motor().currentStamina, 5 * 0.5f, 1e-3f);
  Key("Q", false);
  t.Step(2);
  EXPECT_NE(swim().SwimState(), S::SwimDash);
}

// The stop weight follows the obstacle share (1 − distance ÷ 0.5) by 10 × step a step; the
// distance counts the cast's radius, so the weight never reaches 1 and the dash runs its time.
TEST_F(SwimDash, AnObstacleAheadSlowsTheDashByItsShare) {
  Stroking();
  const Vector3 ahead = hero.go->transform().forward();
  swim().swimDashDirection = SwimDashDirection::Character;
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetSize({10, 10, 1});
  wall.transform().SetPosition(position() + ahead * 2.2f + Vector3(0, 0, 0.5f));
  swim().swimDashDirection = SwimDashDirection::Character;
  PressDash();
  ASSERT_EQ(swim().SwimState(), S::SwimDash);
  int steps = 0;
  float most = 0;
  while (swim().SwimState() == S::SwimDash && steps < 100) {
    const float before = swim().moveStopWeight;
    t.Step(1);
    ++steps;
    if (swim().SwimState() != S::SwimDash) break;
    const auto& cast = swim().dashStopCaster;
    const float share = cast.isDetected ? 1 - cast.distance / cast.maxDistance : 0;
    EXPECT_NEAR(swim().moveStopWeight, Mathf::Clamp01(before + (share - before) * 0.2f), 1e-4f);
    EXPECT_LE(share, 0.5f);
    most = std::max(most, swim().moveStopWeight);
  }
  EXPECT_GT(most, 0.02f);
  EXPECT_LT(most, 1);
  EXPECT_GE(steps, 59);
}

TEST_F(SwimDash, ASurfaceDashStaysLevelEvenLookingDown) {
  Stroking(true);
  hero.rig->SetEnabled(false);
  Camera::main()->transform().SetRotation(Quaternion::Euler(50, 0, 0));
  PressDash();
  ASSERT_EQ(swim().SwimState(), S::SwimDash);
  EXPECT_FLOAT_EQ(swim().dashDirection.y, 0);
  EXPECT_NEAR(swim().dashDirection.magnitude(), 1, 1e-4f);
  t.Step(30);
  EXPECT_NEAR(rb().velocity().y, 0, 1e-3f);
}

TEST_F(SwimDash, SwimmingUpWithNoUpDashAnimationStartsNoDash) {
  Stroking();
  swim().swimDashUpAnimation.clear();
  Key("W", false);
  Key("Space", true);
  t.Step(2);
  ASSERT_EQ(swim().SwimState(), S::SwimUp);
  PressDash();
  EXPECT_EQ(swim().SwimState(), S::SwimUp);
  Key("Space", false);
}

TEST_F(SwimDash, SprintSpendsStaminaAndStopsInTheFrameItRunsOut) {
  Stroking();
  Key("LeftShift", true);
  t.Step(1);
  EXPECT_TRUE(swim().SwimSprint());
  const float before = motor().currentStamina;
  t.Step(5);
  EXPECT_NEAR(before - motor().currentStamina, 5 * 10 * 0.02f, 1e-3f);
  swim().SetTargetSpeed();
  EXPECT_FLOAT_EQ(swim().targetSwimSpeed, swim().swimSpeed * swim().sprintSpeedMultiplier);
  motor().currentStamina = 0.1f;
  t.Step(1);
  EXPECT_FALSE(swim().SwimSprint());
  Key("LeftShift", false);
}

}  // namespace
}  // namespace swimtest
