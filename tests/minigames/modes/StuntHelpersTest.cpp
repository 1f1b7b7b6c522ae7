#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/modes/StuntController.h"
#include "minigames/modes/StuntDetector.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A kit car with both stunt helpers, on the ground or hanging in the air without gravity (so it
// stays airborne and only the helpers turn it).
struct StuntCar {
  engine::testing::TestEngine t;
  kit::car::Controller* car = nullptr;
  Rigidbody* body = nullptr;
  StuntController* roll = nullptr;
  StuntDetector* detector = nullptr;

  explicit StuntCar(bool airborne, std::uint32_t seed = 1, bool rotation = false, bool autoStunt = true)
      : t(Options(seed)) {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
    car = &cartest::MakeCar("Stunt Car", {0, airborne ? 30.0f : 1.0f, 0});
    body = car->GetComponent<Rigidbody>().get();
    body->SetAngularDrag(0);
    if (airborne) body->SetUseGravity(false);
    t.StepSeconds(airborne ? 0.02 : 2);  // settled on its wheels (or hanging) before the helpers look
    roll = &car->gameObject().AddComponent<StuntController>();
    roll->carController = Ref<kit::car::Controller>(*car);
    roll->enableStuntRotation = rotation;
    detector = &car->gameObject().AddComponent<StuntDetector>();
    detector->car = Ref<kit::car::Controller>(*car);
    detector->carTransform = Ref<Transform>(car->transform());
    detector->carRigidbody = Ref<Rigidbody>(*body);
    detector->enableAutoStunt = autoStunt;
  }
  static engine::testing::TestEngineOptions Options(std::uint32_t seed) {
    engine::testing::TestEngineOptions o;
    o.seed = seed;
    return o;
  }
};

TEST(StuntHelpers, AGroundedCarGetsNoTorqueFromEither) {
  StuntCar s(false, 1, true);
  s.t.StepSeconds(3);
  ASSERT_TRUE(s.car->isGrounded());
  EXPECT_LT(s.body->angularVelocity().magnitude(), 0.05f);
  EXPECT_FALSE(s.detector->isAirborne);
  EXPECT_FALSE(s.roll->isRotating);
  EXPECT_FALSE(s.t.log().Contains("🚗 Airborne!"));
  EXPECT_FALSE(s.t.log().Contains("yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"));
}

// The course holds its car kinematic with the controller off until the fly-over ends: hanging
// there is no take-off, and the spin waits for the real one.
TEST(StuntHelpers, AHeldCarIsNotFlying) {
  StuntCar s(true, 1, true);
  s.body->SetIsKinematic(true);
  s.car->SetEnabled(false);
  s.t.StepSeconds(1);
  EXPECT_FALSE(s.detector->isAirborne);
  EXPECT_FALSE(s.roll->isRotating);
  s.body->SetIsKinematic(false);
  s.car->SetEnabled(true);
  s.t.Step(2);
  EXPECT_TRUE(s.detector->hasAutoStunted);
  EXPECT_TRUE(s.roll->isRotating);
}

// One spin at the first take-off, at full strength about one of the car's own axes, whichever
// the draw gave; later frames in the air add nothing.
TEST(StuntHelpers, TheFirstTakeOffGivesOneSpinAboutAnAxisOfTheCar) {
  int axesSeen[3] = {0, 0, 0};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    StuntCar s(true, seed);
    const Vector3 axes[3] = {s.car->transform().right(), s.car->transform().up(), s.car->transform().forward()};
    s.t.Step(3);
    ASSERT_TRUE(s.detector->isAirborne);
    ASSERT_TRUE(s.detector->hasAutoStunted);
    int axis = -1;
    for (int a = 0; a < 3; ++a)
      if (s.t.log().Contains("🤖 Auto Stunt on axis: " + std::to_string(a))) axis = a;
    ASSERT_GE(axis, 0);
    ++axesSeen[axis];
    const Vector3 w = s.body->angularVelocity();
    EXPECT_NEAR(w.magnitude(), 7, 0.3f);
    EXPECT_GT(std::abs(Vector3::Dot(w.normalized(), axes[axis])), 0.99f);
    s.t.StepSeconds(1);
    EXPECT_EQ(s.t.log().Count("🤖 Auto Stunt on axis: " + std::to_string(axis)), 1);
    EXPECT_EQ(s.t.log().Count("🚗 Airborne!"), 1);
    EXPECT_NEAR(s.body->angularVelocity().magnitude(), 7, 0.3f);
  }
  for (int a = 0; a < 3; ++a) EXPECT_GT(axesSeen[a], 0) << "axis " << a << " never drawn";
}

TEST(StuntHelpers, TheFlightRecordsGrowWhileAirborne) {
  StuntCar s(true, 1, false, false);
  s.body->SetVelocity({0, 2, 0});
  s.t.StepSeconds(1);
  EXPECT_NEAR(s.detector->airTime, 1, 0.05f);
  EXPECT_GT(s.detector->maxHeight, 31.5f);
  EXPECT_EQ(s.body->angularVelocity().magnitude(), 0) << "no spin without the auto stunt";
}

// The roll's torque rises linearly to 10 over 2 s about the world x axis, so the spin it gives
// is 10 t^2 / 4: 2.5 rad/s after 1 s, 5.6 after 1.5 (then the engine's 7 rad/s cap holds it);
// the next rotation starts at once.
TEST(StuntHelpers, TheStuntRotationRisesFromZeroToTenOverTwoSeconds) {
  StuntCar s(true, 1, true, false);
  s.t.StepSeconds(0.5);
  EXPECT_TRUE(s.roll->isRotating);
  EXPECT_NEAR(s.body->angularVelocity().x, 0.625f, 0.15f);
  s.t.StepSeconds(0.5);
  EXPECT_NEAR(s.body->angularVelocity().x, 2.5f, 0.25f);
  s.t.StepSeconds(0.5);
  EXPECT_NEAR(s.body->angularVelocity().x, 5.625f, 0.4f);
  s.t.StepSeconds(0.5);
  EXPECT_NEAR(s.body->angularVelocity().y, 0, 0.05f);
  EXPECT_NEAR(s.body->angularVelocity().z, 0, 0.05f);
  s.t.StepSeconds(0.1);
  EXPECT_EQ(s.t.log().Count("yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"), 2);
}

}  // namespace
