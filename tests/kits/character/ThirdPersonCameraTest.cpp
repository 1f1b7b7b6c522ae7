/*
 * Drives a camera rig around a target and checks where it ends up: switching between named states,
 * following, orbiting within limits, giving way to walls and turning in behind the target. MakeRig
 * builds the same two-state rig for each test. The tests then change the rig or the scene, step
 * the engine and compare the camera's position or its look angles, mouseX and mouseY.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kits/character/ThirdPersonCamera.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
using kit::chr::CameraState;
using kit::chr::ThirdPersonCamera;

namespace {

struct Rig {
  GameObject& target;
  ThirdPersonCamera& camera;
};

Rig MakeRig() {
  GameObject& target = GameObject::Create("Target");
  GameObject& cam = GameObject::Create("Camera");
  cam.AddComponent<Camera>();
  auto& rig = cam.AddComponent<ThirdPersonCamera>();
  CameraState normal("default");
  normal.defaultDistance = 3;
  normal.height = 1.5f;
  CameraState aiming("Aiming");
  aiming.defaultDistance = 1.2f;
  aiming.right = 0.5f;
  aiming.yMinLimit = -10;
  aiming.yMaxLimit = 10;
  rig.states = {normal, aiming};
  // No damping, so the follow tests can expect exact places after a few steps.
  rig.smoothDamp = 0;
  rig.SetMainTarget(Ref<Transform>(target.transform()));
  return {target, rig};
}

TEST(ThirdPersonCamera, ChangeStateCopiesAtOnceWithoutSmoothingAndIgnoresUnknownNames) {
  TestEngine t;
  Rig r = MakeRig();
  t.Step(1);
  EXPECT_EQ(r.camera.currentState.name, "default");
  r.camera.ChangeState("Aiming", false);
  EXPECT_EQ(r.camera.currentState.name, "Aiming");
  EXPECT_FLOAT_EQ(r.camera.currentState.defaultDistance, 1.2f);
  EXPECT_FLOAT_EQ(r.camera.currentState.right, 0.5f);
  // An unknown name must leave both the live state and the one being eased towards as they were.
  r.camera.ChangeState("NoSuchState", false);
  EXPECT_EQ(r.camera.currentState.name, "Aiming");
  EXPECT_EQ(r.camera.lerpState.name, "Aiming");
  // With smoothing the live state eases over.
  r.camera.ChangeState("default", true);
  // Read straight after the call the distance is still Aiming's 1.2, and only the steps that
  // follow bring it to 3.
  EXPECT_FLOAT_EQ(r.camera.currentState.defaultDistance, 1.2f);
  t.StepSeconds(2);
  EXPECT_NEAR(r.camera.currentState.defaultDistance, 3, 0.01f);
}

TEST(ThirdPersonCamera, FollowsBehindAndOrbitsWithinTheLimits) {
  TestEngine t;
  Rig r = MakeRig();
  t.Step(60);
  Vector3 cam = r.camera.transform().position();
  EXPECT_NEAR(cam.z, -3, 0.05f);
  EXPECT_NEAR(cam.y, 1.5f, 0.05f);
  r.camera.RotateCamera(30, 0);  // 90 degrees at sensitivity 3
  t.Step(60);
  cam = r.camera.transform().position();
  // With the look turned to face +x, three units behind the target is x = -3.
  EXPECT_NEAR(cam.x, -3, 0.05f);
  r.camera.ChangeState("Aiming", false);
  r.camera.RotateCamera(0, -100);
  // At sensitivity 3 an input of -100 asks for 300 degrees of pitch, which Aiming's yMaxLimit
  // holds at 10.
  EXPECT_FLOAT_EQ(r.camera.mouseY, 10);
  r.target.transform().SetPosition({5, 0, 0});
  t.Step(2);
  EXPECT_NEAR(r.camera.followPoint().x, 5, 1e-3f);  // locked follow with no damping
}

TEST(ThirdPersonCamera, AYawLimitTakesTheLookTheWayRoundNearestItsWindow) {
  TestEngine t;
  Rig r = MakeRig();
  // The limits go straight into the live state, and no step is run afterwards that could ease it
  // back.
  r.camera.currentState.xMinLimit = -67.8f;
  r.camera.currentState.xMaxLimit = 35.8f;
  // 340 is the same direction as -20, which lies inside the window. 200 equals -160, which is 92.2
  // from the lower limit, while 200 itself is 164.2 from the upper one, so it ends at -67.8.
  struct Case {
    float look, expected;
  } cases[] = {{340, -20}, {-20, -20}, {100, 35.8f}, {200, -67.8f}, {-400, -40}};
  for (const Case& c : cases) {
    r.camera.mouseX = c.look;
    // A zero turn changes nothing by itself and only applies the limits to the mouseX set above.
    r.camera.RotateCamera(0, 0);
    EXPECT_NEAR(r.camera.mouseX, c.expected, 1e-3f) << c.look;
  }
}

TEST(ThirdPersonCamera, WallsPullTheCameraIn) {
  TestEngine t;
  Rig r = MakeRig();
  GameObject& wall = GameObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetSize({10, 10, 0.5f});
  wall.transform().SetPosition({0, 1, -1.5f});
  t.Step(30);
  const Vector3 cam = r.camera.transform().position();
  // The wall fills z from -1.75 to -1.25, so the camera has to stop about at its near face rather
  // than at its usual -3.
  EXPECT_GT(cam.z, -1.3f);
  EXPECT_LT(cam.z, 0);
  Destroy(wall);
  t.StepSeconds(2);
  EXPECT_NEAR(r.camera.transform().position().z, -3, 0.05f);
}

TEST(ThirdPersonCamera, TurnsBehindTheTargetAfterTheDelay) {
  TestEngine t;
  Rig r = MakeRig();
  r.camera.autoBehindTarget = true;
  r.camera.behindTargetDelay = 1;
  t.Step(2);
  r.target.transform().SetEulerAngles({0, 90, 0});
  t.StepSeconds(0.5);
  // Half a second is inside the one-second delay, so the look must not have turned yet.
  EXPECT_NEAR(r.camera.mouseX, 0, 1);
  t.StepSeconds(3);
  EXPECT_NEAR(r.camera.mouseX, 90, 2);
}

}  // namespace
