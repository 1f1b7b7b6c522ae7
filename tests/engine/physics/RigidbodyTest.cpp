#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;

namespace {

TEST(Rigidbody, DroppedBoxComesToRestOnTheGround) {
  TestEngine t;
  Ground();
  Rigidbody& box = DynamicBox("crate", {0, 3, 0});
  Rigidbody& ball = DynamicSphere("ball", {3, 2, 0}, 0.25f);
  t.StepSeconds(4);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
  EXPECT_LT(box.velocity().magnitude(), 0.05f);
  EXPECT_NEAR(box.transform().position().x, 0.0f, 0.01f);
}

}  // namespace
