/*
 * Builds a small scene in each test, calls the helpers under test and reads back booleans, vectors
 * or parent links. A TestEngine is constructed before the first GameObject of a test, and the pure
 * vector checks run without one. Box supplies objects that physics queries and triggers can find.
 * The parent trigger acts during engine steps, so its results are read after Step, while sight and
 * force calls answer at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "shell/toolkit/KVXVector.h"
#include "shell/toolkit/qvParentTrigger.h"
#include "support/TestEngine.h"

using namespace com::tarvel::games;
using namespace engine;

namespace {

GameObject& Box(const char* name, Vector3 at, Vector3 size) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  go.AddComponent<BoxCollider>().SetSize(size);
  return go;
}

TEST(KVXVector, SightNeedsTheTargetsOwnColliderFirstOnTheLine) {
  engine::testing::TestEngine t;
  GameObject& me = GameObject::Create("me");
  GameObject& target = Box("target", {0, 0, 10}, {1, 1, 1});
  GameObject& child = Box("child part", {0, 0, 9}, {0.5f, 0.5f, 0.5f});
  child.transform().SetParent(&target.transform());
  Ref<Transform> my(me.transform()), tt(target.transform());
  // The child's front face is at 9 - 0.25 = 8.75, ahead of the target's at 9.5, so the line meets
  // the child first.
  EXPECT_TRUE(KVXVector::IsInSight(my, Vector3::zero, tt, Physics::DefaultRaycastLayers));  // the child counts
  EXPECT_TRUE(KVXVector::IsInLineSight(my, Vector3::zero, tt, Vector3::zero, false));

  GameObject& wall = Box("wall", {0, 0, 5}, {4, 4, 0.2f});
  EXPECT_FALSE(KVXVector::IsInSight(my, Vector3::zero, tt, Physics::DefaultRaycastLayers));
  EXPECT_FALSE(KVXVector::IsInLineSight(my, Vector3::zero, tt, Vector3::zero, false));
  wall.SetActive(false);

  GameObject& ghost = GameObject::Create("no collider");
  ghost.transform().SetPosition({5, 0, 5});
  Ref<Transform> gt(ghost.transform());
  EXPECT_FALSE(KVXVector::IsInLineSight(my, Vector3::zero, gt, Vector3::zero, false));  // nothing hit: not in sight
  EXPECT_FALSE(KVXVector::IsInSight(my, Vector3::zero, Ref<Transform>(), -1));
}

TEST(KVXVector, ForcesAndDirections) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(KVXVector::VerifyForce({nan, 0, 0}) == Vector3::zero);
  EXPECT_EQ(KVXVector::VerifyForce({inf, 0, 0}).x, inf);
  // A lone infinity passes through, but opposite infinities, whose sum is NaN, give zero just as a
  // NaN component does.
  EXPECT_TRUE(KVXVector::VerifyForce({inf, -inf, 0}) == Vector3::zero);
  EXPECT_TRUE(KVXVector::UpAngleDirection(90, Vector3::forward) == Vector3(0, -1, 0));

  engine::testing::TestEngine t;
  GameObject& ball = GameObject::Create("ball");
  ball.AddComponent<SphereCollider>();
  Rigidbody& rb = ball.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  EXPECT_TRUE(KVXVector::GetAirResistance(rb, 0.5f, 1.2f, 0.47f) == Vector3::zero);
  rb.SetVelocity({0, 0, 10});
  Vector3 drag = KVXVector::GetAirResistance(rb, 0.5f, 1.2f, 0.47f);
  // The radius of 0.5 gives an area of PI * 0.25, and speed 10 enters squared as 100, so the drag
  // is about -22.15 against the motion.
  EXPECT_NEAR(drag.z, -0.5f * 1.2f * 0.47f * Mathf::PI * 0.25f * 100.0f, 1e-3);
  EXPECT_FLOAT_EQ(drag.x, 0);
}

TEST(qvParentTrigger, CarriesThePlayerAndIgnoresOthers) {
  engine::testing::TestEngine t;
  GameObject& platform = Box("platform", {0, 0, 0}, {4, 2, 4});
  platform.AddComponent<Rigidbody>().SetIsKinematic(true);
  auto& carrier = platform.AddComponent<qvParentTrigger>();
  GameObject& player = Box("player", {0, 0.5f, 0}, {0.5f, 1, 0.5f});
  player.SetTag("Player");
  player.AddComponent<Rigidbody>().SetIsKinematic(true);
  // The crate overlaps the platform just as the player does; the missing tag is what keeps it
  // unparented.
  GameObject& crate = Box("crate", {1, 0.5f, 1}, {0.5f, 0.5f, 0.5f});
  crate.AddComponent<Rigidbody>().SetIsKinematic(true);
  t.Step(3);
  EXPECT_TRUE(carrier.isActiveAndEnabled());
  EXPECT_EQ(player.transform().parentRaw(), &platform.transform());
  EXPECT_EQ(crate.transform().parentRaw(), nullptr);

  platform.transform().SetPosition({3, 0, 0});
  // No step runs between the move and this check: the parent link alone carries the player.
  EXPECT_NEAR(player.transform().position().x, 3, 1e-4);
  player.transform().SetPosition({30, 0, 0});
  t.Step(3);
  EXPECT_EQ(player.transform().parentRaw(), nullptr);

  GameObject& bare = GameObject::Create("no collider");
  auto& idle = bare.AddComponent<qvParentTrigger>();
  t.Step();
  // Without a collider the component switches itself off.
  EXPECT_FALSE(idle.enabled());
}

}  // namespace
