/*
 * Plays a looping clip whose root velocity is 2 m/s along +Z on an animated object that also has a
 * rigid body, and checks that the root motion drives the body.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(RootMotion, AnAnimatedBodyMovesThroughPhysics) {
  engine::testing::TestEngine t;
  AnimationClip walk;
  walk.name = "walk";
  walk.length = 1;
  walk.loop = true;
  walk.rootVelocity = {0, 0, 2};
  auto controller = animtest::Controller({}, {animtest::Layer("Base Layer", {animtest::State("Walk", MakeClip(walk))})});
  Animator& a = animtest::MakeAnimator(controller, "walker");
  a.SetApplyRootMotion(true);
  a.gameObject().AddComponent<BoxCollider>();
  Rigidbody& body = a.gameObject().AddComponent<Rigidbody>();
  // There is no ground here, so gravity would make the walker fall.
  body.SetUseGravity(false);
  PhysicsWorld::Get();
  t.StepSeconds(1.0);
  // 2 m/s for one second is 2 m; the tolerance allows for a few steps of delay.
  EXPECT_NEAR(a.transform().position().z, 2.0f, 0.15f);
  EXPECT_NEAR(body.velocity().z, 2.0f, 0.05f);
}
