/*
 * Tests qvJumpForce against small spheres: the direction of a single push, the cap on how many
 * targets a search returns, and the repeating push. Barrel places the targets with gravity off, so
 * their velocity comes from the push alone. Each test makes its barrels first and then calls
 * Blast, whose step brings them and the source into play before anything is searched or pushed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvJumpForce.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

qvJumpForceTarget& Barrel(const Vector3& at, bool withBody = true) {
  GameObject& go = GameObject::Create("Barrel");
  go.transform().SetPosition(at);
  go.AddComponent<SphereCollider>().SetRadius(0.3f);
  if (withBody) go.AddComponent<Rigidbody>().SetUseGravity(false);
  return go.AddComponent<qvJumpForceTarget>();
}

qvJumpForce& Blast(TestEngine& t) {
  GameObject& go = GameObject::Create("JumpForce");
  qvJumpForce& f = go.AddComponent<qvJumpForce>();
  f.usePhysicalForce = true;
  t.Step();
  return f;
}

TEST(JumpForce, PushesTargetsAwayHorizontally) {
  TestEngine t;
  qvJumpForceTarget& east = Barrel({1, 0.5f, 0});
  qvJumpForceTarget& above = Barrel({0, 1.5f, 0});
  // It still counts as a target, hence three in the list below, but it has no body to push and
  // must be passed over without failing.
  qvJumpForceTarget& bodiless = Barrel({0, 0, -1}, false);
  qvJumpForce& f = Blast(t);
  f.SetForceMultiplier(10);  // reset before the push
  f.StartOneTimeForce(true);
  // 300 is the plain force, so nothing is left of the multiplier of 10 set just before.
  EXPECT_FLOAT_EQ(f.force, 300);
  EXPECT_EQ(f.forceTargetList.size(), 3u);
  t.Step();
  const Vector3 v = east.targetRigidbody->velocity();
  EXPECT_GT(v.x, 0.1f);
  EXPECT_NEAR(v.y, 0, 1e-4f);
  EXPECT_NEAR(above.targetRigidbody->velocity().magnitude(), 0, 1e-4f);  // straight above: no direction
  EXPECT_FALSE(bodiless.targetRigidbody);

  // Without the physical-force flag nothing is searched.
  f.usePhysicalForce = false;
  f.forceTargetList.clear();
  f.StartOneTimeForce(true);
  EXPECT_TRUE(f.forceTargetList.empty());
}

TEST(JumpForce, ExaminesAtMostItsBufferOfColliders) {
  TestEngine t;
  // 25 barrels stand 0.05 apart from -0.6 to 0.6, all within reach. A limit of 30 would admit them
  // all, so finding 20 shows the search buffer's own cap; at 10 the limit is the tighter of the
  // two.
  for (int i = 0; i < 25; ++i) Barrel({0.05f * static_cast<float>(i) - 0.6f, 0, 0.5f});
  qvJumpForce& f = Blast(t);
  f.maxForceTargets = 30;
  f.originalMaxForceTargets = 30;
  ASSERT_TRUE(f.FindTargets());
  EXPECT_EQ(f.forceTargetList.size(), 20u);
  f.maxForceTargets = 10;
  ASSERT_TRUE(f.FindTargets());
  EXPECT_EQ(f.forceTargetList.size(), 10u);
  // 10 times 0.55 is 5.5, which is cut down to 5. The reset then goes back to
  // originalMaxForceTargets, 30, not to the 10 set in between.
  f.SetMaxForceTargetsMultiplier(0.55f);
  EXPECT_EQ(f.maxForceTargets, 5);
  f.ResetMaxForceTargets();
  EXPECT_EQ(f.maxForceTargets, 30);
}

TEST(JumpForce, ContinuousPushRepeatsUntilStopped) {
  TestEngine t;
  qvJumpForceTarget& east = Barrel({1, 0, 0});
  east.GetComponent<Rigidbody>()->SetMass(1000);  // stays in reach
  qvJumpForce& f = Blast(t);
  f.continuousForceDelay = 0.5f;
  f.StartContinuousForce(false);
  t.Step(2);
  const float first = east.targetRigidbody->velocity().x;
  EXPECT_GT(first, 0);
  // 0.6 s holds one more push at a delay of 0.5 s, so the speed about doubles; 1.5 times leaves
  // room.
  t.StepSeconds(0.6);
  const float second = east.targetRigidbody->velocity().x;
  EXPECT_GT(second, first * 1.5f);
  f.SetForceMultiplier(2);
  // Stopping also undoes the multiplier of 2, and the 1.2 s that follow would hold two more pushes
  // if the routine were still alive.
  f.StopWindForce();
  EXPECT_FLOAT_EQ(f.force, 300);
  t.StepSeconds(1.2);
  EXPECT_NEAR(east.targetRigidbody->velocity().x, second, 1e-4f);
}

}  // namespace
