// The camera rig: which virtual camera is live, blends, and when the brain leaves the camera alone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/camrig/CameraRig.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::rig::Brain;
using kit::rig::VirtualCamera;

namespace {

// The order of the calls matters: among equal priorities the camera enabled or raised last wins,
// and making one counts as enabling it.
VirtualCamera& Vcam(const char* name, const Vector3& at, int priority, float fov = 60) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  auto& v = go.AddComponent<VirtualCamera>();
  v.Priority = priority;
  v.fieldOfView = fov;
  return v;
}

struct Fixture {
  // First, so that the engine exists before the objects that the next initialisers create.
  engine::testing::TestEngine t;
  GameObject& eye = GameObject::Create("Main Camera");
  Camera& lens = eye.AddComponent<Camera>();
  Brain& brain = eye.AddComponent<Brain>();
  Vector3 at() const { return eye.transform().position(); }
};

}  // namespace

TEST(CameraRig, TheHighestPriorityIsLiveAndATieGoesToTheOneRaisedLast) {
  Fixture f;
  // Without a blend a change of live camera shows in full after a single step.
  f.brain.defaultBlendSeconds = 0;
  VirtualCamera& a = Vcam("A", {1, 0, 0}, 10);
  VirtualCamera& b = Vcam("B", {2, 0, 0}, 10);
  VirtualCamera& c = Vcam("C", {3, 0, 0}, 5);
  f.t.Step();
  EXPECT_EQ(f.brain.Live().get(), &b) << "made last";
  a.Priority = 11;
  f.t.Step();
  EXPECT_EQ(f.brain.Live().get(), &a);
  b.Priority = 11;  // raised to the tie
  f.t.Step();
  EXPECT_EQ(f.brain.Live().get(), &b);
  EXPECT_EQ(f.at(), Vector3(2, 0, 0));
  // With both cameras at 11 switched off, C wins with only 5: disabled cameras do not compete.
  b.SetEnabled(false);
  a.SetEnabled(false);
  f.t.Step();
  EXPECT_EQ(f.brain.Live().get(), &c);
  a.SetEnabled(true);  // enabled again: raised, and higher
  f.t.Step();
  EXPECT_EQ(f.brain.Live().get(), &a);
}

TEST(CameraRig, AChangeBlendsPoseAndFieldOfViewOverTwoSecondsOfGameTime) {
  Fixture f;
  f.eye.transform().SetPosition({0, 0, 0});
  f.lens.SetFieldOfView(60);
  // No virtual camera was live before, so the blend starts from the camera's own pose: x goes from
  // 0 to 10 and the field of view from 60 to 30, which makes 5 and 45 at half time.
  Vcam("Wide", {10, 0, 0}, 10, 30);
  f.t.Step();
  ASSERT_TRUE(f.brain.IsBlending());
  EXPECT_FLOAT_EQ(f.brain.ActiveBlend()->duration, 2);
  f.t.StepSeconds(1);
  EXPECT_NEAR(f.brain.ActiveBlend()->timeElapsed, 1, 0.03f);
  EXPECT_NEAR(f.at().x, 5, 0.3f) << "half way at half time (ease in-out)";
  EXPECT_NEAR(f.lens.fieldOfView(), 45, 1.5f);
  // 2.1 s in all, just past the end, where pose and field of view must be exact and the blend
  // gone.
  f.t.StepSeconds(1.1);
  EXPECT_FALSE(f.brain.IsBlending());
  EXPECT_FALSE(f.brain.ActiveBlend());
  EXPECT_EQ(f.at(), Vector3(10, 0, 0));
  EXPECT_FLOAT_EQ(f.lens.fieldOfView(), 30);
}

TEST(CameraRig, WithNoEnabledCameraAboveZeroTheBrainLeavesTheCameraAlone) {
  Fixture f;
  VirtualCamera& low = Vcam("Low", {5, 5, 5}, 0);
  // Has the highest priority but is disabled, while the enabled one sits at 0, so neither may move
  // the camera.
  VirtualCamera& off = Vcam("Off", {7, 7, 7}, 20);
  off.SetEnabled(false);
  f.eye.transform().SetPosition({1, 2, 3});
  f.t.Step(5);
  EXPECT_EQ(f.at(), Vector3(1, 2, 3));
  EXPECT_FALSE(f.brain.Live());
  EXPECT_FALSE(f.brain.IsBlending());
  // One above zero is enough to take the camera over.
  low.Priority = 1;
  f.brain.defaultBlendSeconds = 0;
  f.t.Step();
  EXPECT_EQ(f.at(), Vector3(5, 5, 5));
}
