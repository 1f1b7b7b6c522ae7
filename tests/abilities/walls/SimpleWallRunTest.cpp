// The two plain wall-run components on a fixture body facing a "Buildings" collider.
#include <gtest/gtest.h>

#include "abilities/walls/PlayerWallRun.h"
#include "abilities/walls/WallRun.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vin/OnScreenControls.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using namespace com::tarvel::games;

// Places a small box body without gravity near a wall tagged "Buildings", or in the open, and
// steps the engine to see when the two wall-run components start, steer and stop. Both helpers
// create objects in the running engine, so each test makes its TestEngine before calling them.
// Stick input goes in through the virtual axes, which the tests that use them leave at zero.
GameObject& Building(const Vector3& centre) {
  GameObject& b = GameObject::Create("Building");
  b.SetTag("Buildings");
  b.AddComponent<BoxCollider>().SetSize({10, 20, 2});
  b.transform().SetPosition(centre);
  return b;
}

GameObject& Body(const Vector3& at) {
  GameObject& go = GameObject::Create("Runner");
  go.transform().SetPosition(at);
  go.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
  go.AddComponent<Rigidbody>().SetUseGravity(false);
  return go;
}

TEST(SimpleWallRun, ARunLastsExactlyItsTimeAndStartsAgainWithABuildingAhead) {
  engine::testing::TestEngine t;
  // The wall is 2 deep, so its near face is at z 1, which is 0.75 ahead of the body's front at
  // 0.25.
  Building({0, 0, 2});
  GameObject& go = Body({0, 0, 0});
  auto& run = go.AddComponent<WallRun>();
  LogCapture log;
  t.Step(1);
  ASSERT_TRUE(run.isWallRunning);
  EXPECT_EQ(log.Count("Detect Building"), 1);
  // 2 s of 0.02 s frames: over on the 100th frame after the start, not before.
  t.Step(99);
  EXPECT_TRUE(run.isWallRunning);
  t.Step(1);
  EXPECT_FALSE(run.isWallRunning);
  EXPECT_EQ(log.Count("Stop Run Building"), 1);
  t.Step(1);
  EXPECT_TRUE(run.isWallRunning);
  // Two messages for two starts: the 100 frames of the first run added none, though the building
  // was ahead all along.
  EXPECT_EQ(log.Count("Detect Building"), 2);
}

TEST(SimpleWallRun, TheStickPushesAlongAndUpAndAJumpLeavesTheWall) {
  engine::testing::TestEngine t;
  GameObject& go = Body({0, 0, 0});
  auto& run = go.AddComponent<WallRun>();
  GameObject& stick = GameObject::Create("Joystick");
  run.joystick = Ref<kit::vin::Joystick>(stick.AddComponent<kit::vin::Joystick>());
  t.Step(1);
  // There is no building in this test, so the run is started by hand.
  run.StartWallRun();
  Input::SetVirtualAxis("Horizontal", 1);
  Input::SetVirtualAxis("Vertical", 1);
  // Ten steps are 0.2 s, well within the 2 s a run lasts, so the velocity is read while it is
  // still going.
  t.Step(10);
  const Vector3 v = go.GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.x, 0);
  EXPECT_GT(v.y, 0);
  EXPECT_GT(v.z, 0);
  // Ends the run within the call; no step is needed before the check.
  run.Jump();
  EXPECT_FALSE(run.isWallRunning);
  Input::SetVirtualAxis("Horizontal", 0);
  Input::SetVirtualAxis("Vertical", 0);
}

TEST(SimplePlayerWallRun, SidewaysWinsOverUpAndABuildingIsNoticed) {
  engine::testing::TestEngine t;
  GameObject& go = Body({0, 0, 0});
  auto& run = go.AddComponent<PlayerWallRun>();
  // With 0.8 on both axes the body goes right at 5 with no upward part, and -0.5 still gives the
  // full -5: the axis picks the direction and does not scale the speed. Idle comes last and so
  // leaves both axes at zero for the building check.
  struct Case {
    float h, v;
    PlayerWallRun::MovementState state;
    Vector3 velocity;
  } cases[] = {{0.8f, 0.8f, PlayerWallRun::MovementState::MoveRight, {5, 0, 0}},
               {-0.5f, 1, PlayerWallRun::MovementState::MoveLeft, {-5, 0, 0}},
               {0, 1, PlayerWallRun::MovementState::MoveUpward, {0, 5, 0}},
               {0, 0, PlayerWallRun::MovementState::Idle, {0, 0, 0}}};
  for (const Case& c : cases) {
    Input::SetVirtualAxis("Horizontal", c.h);
    Input::SetVirtualAxis("Vertical", c.v);
    t.Step(2);
    EXPECT_EQ(run.currentMovementState, c.state) << c.h << ", " << c.v;
    const Vector3 v = go.GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
  }
  LogCapture log;
  // The near face is at z 0.5 and the body's front at 0.25, a gap of 0.25 for the push below to
  // close.
  Building({0, 0, 1.5f});
  go.GetComponent<Rigidbody>()->SetVelocity({0, 0, 3});
  t.Step(30);
  EXPECT_TRUE(run.detectedBuilding);
  EXPECT_TRUE(log.Contains("Collided with building!"));
}

}  // namespace
