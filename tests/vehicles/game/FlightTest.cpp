// Airplane lift, the plane camera's zoom, helicopter lift and engine force, the rotor angle.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"
#include "vehicles/game/AirplaneController.h"
#include "vehicles/game/FollowTargetCameraPlane.h"
#include "vehicles/game/HeliRotorController.h"
#include "vehicles/game/HelicopterController.h"

using namespace engine;

// The rows fix both ends of the curve: no lift at 40 or 50, a cap of 100 from speed 300 up. The
// two rows between fit a third of the speed, 150 / 3 = 50 and 300 / 3 = 100.
TEST(AirplaneController, LiftGrowsWithSpeedAboveTheStallAndIsCapped) {
  engine::testing::TestEngine t;
  auto& plane = GameObject::Create("Plane").AddComponent<AirplaneController>();
  const struct { float speed, lift; } rows[] = {{50, 0}, {40, 0}, {150, 50}, {300, 100}, {400, 100}};
  for (auto r : rows) EXPECT_FLOAT_EQ(plane.LiftAt(r.speed), r.lift) << r.speed;
}

TEST(AirplaneController, InTheAirThrustAndLiftCarryItForwardAndUp) {
  engine::testing::TestEngine t;
  auto& go = GameObject::Create("Plane");
  go.transform().SetPosition({0, 100, 0});
  auto& body = go.AddComponent<Rigidbody>();
  body.SetMass(1);
  body.SetUseGravity(false);
  auto& plane = go.AddComponent<AirplaneController>();
  plane.AirplaneModel = Ref<Rigidbody>(body);
  // The flag is set by hand because nothing here flies the plane off the ground. Gravity is off
  // too, so a rise can only come from lift.
  plane.isOnGround = false;
  t.Step();
  body.SetVelocity({0, 0, 150});
  t.Step();
  // A force of 50 on 1 kg for one 0.02 s step gives about 1 unit per second; the bound of 0.5
  // leaves room for drag.
  EXPECT_GT(body.velocity().y, 0.5f);  // lift 50 on a 1 kg body for one step, less the drag
}

// With a base of 20 the distance grows by a tenth of the speed, so 200 gives 20 + 20 = 40. Speed
// 1000 would give 120 and stops at 50, while a base of 5 at rest is raised to the lower limit of
// 10.
TEST(FollowTargetCameraPlane, DrawsBackWithSpeedWithinItsLimits) {
  engine::testing::TestEngine t;
  auto& cam = GameObject::Create("Cam").AddComponent<FollowTargetCameraPlane>();
  EXPECT_FLOAT_EQ(cam.ZoomDistance(200), 40);
  EXPECT_FLOAT_EQ(cam.ZoomDistance(0), 20);
  EXPECT_FLOAT_EQ(cam.ZoomDistance(1000), 50);
  cam.BaseDistance = 5;
  EXPECT_FLOAT_EQ(cam.ZoomDistance(0), 10);

  auto& target = GameObject::Create("Plane");
  auto& body = target.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  cam.BaseDistance = 20;
  cam.Target = Ref<Transform>(target.transform());
  t.Step();
  body.SetVelocity({0, 0, 200});
  t.Step(2);
  EXPECT_NEAR(cam.currentOffset.z, -40, 0.5f);
}

namespace {

// Build this only after a TestEngine exists, since the constructor creates game objects. Gravity
// stays on, so a test that doesn't want the body to move must make it kinematic.
struct Heli {
  Ref<Rigidbody> body;
  Ref<HelicopterController> heli;
  Heli(float y) {
    auto& go = GameObject::Create("Helicopter");
    go.transform().SetPosition({0, y, 0});
    body = go.AddComponent<Rigidbody>();
    body->SetMass(2);
    heli = go.AddComponent<HelicopterController>();
    heli->HelicopterModel = body;
  }
};

}  // namespace

TEST(HelicopterController, LiftFadesToNothingAtItsEffectiveHeight) {
  engine::testing::TestEngine t;
  Heli h(0);
  h.heli->SetEngineForce(20);
  EXPECT_FLOAT_EQ(h.heli->LiftAt(0), 40);  // mass 2 x 20 on the ground
  // The fade is linear over 100 units of height: 40 x (1 - 50 / 100) = 20. Above that height lift
  // stays at zero and never turns into a downward pull.
  EXPECT_FLOAT_EQ(h.heli->LiftAt(50), 20);
  EXPECT_FLOAT_EQ(h.heli->LiftAt(100), 0);
  EXPECT_FLOAT_EQ(h.heli->LiftAt(150), 0);
  h.heli->SetEngineForce(25);
  EXPECT_FLOAT_EQ(h.heli->EngineForce(), 20);
  h.heli->SetEngineForce(-3);
  EXPECT_FLOAT_EQ(h.heli->EngineForce(), 0);
}

TEST(HelicopterController, HoldingTheUpButtonFortyFramesCapsAtTwentyAndReleaseAddsNothingMore) {
  engine::testing::TestEngine t;
  Heli h(0);
  // A kinematic body stays put while the force builds, so only the button handling is measured.
  h.body->SetIsKinematic(true);
  kit::vin::SetButtonDown("Mouse X");
  t.Step(41);  // held from the frame after the press
  EXPECT_FLOAT_EQ(h.heli->EngineForce(), 20);
  EXPECT_TRUE(h.heli->isPressing);
  kit::vin::SetButtonUp("Mouse X");
  t.Step(2);
  // Letting go of up holds the force where it is; only the down button lowers it, to 18.2 below.
  EXPECT_FLOAT_EQ(h.heli->EngineForce(), 20);
  EXPECT_FALSE(h.heli->isPressing);
  kit::vin::SetButtonDown("Mouse Y");
  t.Step(2);
  kit::vin::SetButtonUp("Mouse Y");
  t.Step(2);
  EXPECT_NEAR(h.heli->EngineForce(), 20 - 3 * 0.6f, 1e-4);  // one held frame at least, plus the release
}

TEST(HelicopterController, WithFullEngineForceItLiftsOffAndClimbs) {
  engine::testing::TestEngine t;
  Heli h(1);
  h.heli->SetEngineForce(20);
  t.StepSeconds(1);
  // From a height of 1 it must gain more than 2 units in a second, so lift has to beat the weight.
  EXPECT_GT(h.body->transform().position().y, 3);
}

TEST(HeliRotorController, TheAngleWrapsAndTheOtherAxesKeepTheirStart) {
  engine::testing::TestEngine t;
  auto& go = GameObject::Create("Rotor");
  go.transform().SetLocalEulerAngles({10, 0, 0});
  auto& rotor = go.AddComponent<HeliRotorController>();
  rotor.SetRotarSpeed(5000);
  EXPECT_FLOAT_EQ(rotor.RotarSpeed(), 3000);
  // Writing the field skips the setter; 1280 is under its cap of 3000 anyway. Then 1280 x 0.4 =
  // 512, and 512 - 360 = 152.
  rotor._rotarSpeed = 1280;
  t.Step(20);  // 0.4 s: 512 degrees
  EXPECT_NEAR(rotor.rotateDegree, 152, 1e-2);
  EXPECT_NEAR(go.transform().localEulerAngles().x, 10, 1e-2);
}
