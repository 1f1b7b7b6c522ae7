/*
 * Places boxes at known distances and checks what the toolkit's cast and overlap objects report.
 * Each such object holds both its settings and its last result, so one object is often reused and
 * a later call shows which parts of the old result are replaced. The hit keeps the raw engine
 * values, while distance is corrected for the back-off and, for spheres and capsules, the radius.
 * Tags, filters and layer masks then decide which hits count.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "shell/toolkit/qvKVXBoxCast.h"
#include "shell/toolkit/qvKVXCapsuleCast.h"
#include "shell/toolkit/qvKVXCastExtension.h"
#include "shell/toolkit/qvKVXOverlapSphere.h"
#include "shell/toolkit/qvKVXRayCast.h"
#include "shell/toolkit/qvKVXSphereCast.h"
#include "support/TestEngine.h"

using namespace com::tarvel::games;
using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;
using engine::testing::TestEngine;

namespace {

constexpr auto kGlobal = QueryTriggerInteraction::UseGlobal;

BoxCollider& Box(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(pos);
  go.SetLayer(layer);
  auto& b = go.AddComponent<BoxCollider>();
  b.SetSize(size);
  return b;
}

// Returning true means that the collider is thrown out, not that it is accepted.
struct Filter : IKVXColliderFilter {
  std::string excluded;
  bool FilterCollider(engine::Collider& c) override { return c.gameObject().name() == excluded; }
};

TEST(ToolkitCasts, DefaultsAndBuffers) {
  qvKVXRayCast ray;
  EXPECT_TRUE(ray.useCast);
  EXPECT_EQ(ray.backOff, 0);
  EXPECT_EQ(ray.maxDistance, 2);
  EXPECT_EQ(ray.hits.size(), 8u);
  qvKVXSphereCast sphere;
  EXPECT_FLOAT_EQ(sphere.radius, 0.1f);
  qvKVXBoxCast box;
  EXPECT_EQ(box.halfExtents, Vector3(1, 0.1f, 0));
  qvKVXCapsuleCast capsule(Vector3(0, 1, 0), Vector3(0, 2, 0), 0.3f, 5, 0.5f);
  EXPECT_FLOAT_EQ(capsule.backOff, 0.5f);
  // The last argument sets the size of the result buffer, which limits how many colliders an
  // overlap can report.
  qvKVXOverlapSphere overlap(Vector3(1, 0, 0), 2, 3);
  EXPECT_EQ(overlap.results.size(), 3u);
  EXPECT_EQ(qvKVXOverlapSphere().results.size(), 8u);
}

TEST(ToolkitCasts, BackOffIsTakenOffAndSphereRadiusAdded) {
  TestEngine t;
  Box("wall", {0, 0, 2.5f}, {4, 4, 1});       // face at z = 2.0
  Box("far", {10, 0, 2.6f}, {4, 4, 1});       // face at z = 2.1
  // The back-off moves the start to z = -0.5, so the raw hit is at 2.5 and the reported distance
  // 2.5 - 0.5 = 2.
  qvKVXRayCast ray({0, 0, 0}, 5, 0.5f);
  ray.Cast({0, 0, 1}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  ASSERT_TRUE(ray.isDetected);
  EXPECT_FLOAT_EQ(ray.hit.distance, 2.5f) << "cast from 0.5 back";
  EXPECT_FLOAT_EQ(ray.distance, 2.0f);
  // The direction is used as given: twice as long, twice the step back, but the same back-off taken off.
  ray.Cast({0, 0, 2}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  ASSERT_TRUE(ray.isDetected);
  // With a direction of length 2 the start moves back 0.5 * 2 = 1 and the raw hit is at 3. Only
  // 0.5 is taken off again, which leaves 2.5.
  EXPECT_FLOAT_EQ(ray.hit.distance, 3.0f);
  EXPECT_FLOAT_EQ(ray.distance, 2.5f);
  qvKVXSphereCast sphere({10, 0, 0}, 0.1f, 5, 0.5f);
  sphere.Cast({0, 0, 1}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  ASSERT_TRUE(sphere.isDetected);
  // The sphere touches the face at 2.1 one radius early: 2.1 + 0.5 - 0.1 = 2.5. Taking off the
  // back-off and adding the radius gives 2.1 again.
  EXPECT_NEAR(sphere.hit.distance, 2.5f, 1e-5f);
  EXPECT_FLOAT_EQ(sphere.distance, 2.1f);
  qvKVXBoxCast box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 5, 0.5f);
  box.Cast({0, 0, 1}, engine::Quaternion::identity, Vector3(10, 10, 10), Physics::DefaultRaycastLayers, kGlobal, nullptr,
           false);
  ASSERT_TRUE(box.isDetected);
  // The box travels 2 + 0.5 - 0.5 = 2, and only the back-off is removed. Its half extent is not
  // added, unlike the radius of a sphere.
  EXPECT_FLOAT_EQ(box.distance, 1.5f) << "half extents as configured, whatever the scale";
  qvKVXCapsuleCast capsule({-1, 0, 0}, {1, 0, 0}, 0.25f, 5, 0.5f);
  capsule.Cast({0, 0, 1}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  ASSERT_TRUE(capsule.isDetected);
  EXPECT_FLOAT_EQ(capsule.distance, 2.0f) << "2.25 + 0.25 - 0.5";
}

TEST(ToolkitCasts, OriginsAreLocalToTheTransform) {
  TestEngine t;
  Box("floor", {0, -0.5f, 0}, {100, 1, 100});
  GameObject& hero = GameObject::Create("hero");
  hero.transform().SetPosition({3, 2, 0});
  qvKVXRayCast ground({0, 0.5f, 0}, 10);
  ground.Cast(hero.transform(), {0, -1, 0}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  ASSERT_TRUE(ground.isDetected);
  // The local origin (0, 0.5, 0) on a hero at y = 2 starts the ray at 2.5 above the floor's top at
  // y = 0.
  EXPECT_FLOAT_EQ(ground.distance, 2.5f);
  EXPECT_NEAR(ground.hit.point.x, 3.0f, 1e-5f);
  // A switched-off cast resets isDetected and distance but leaves the hit alone; ClearResult is
  // what empties that too.
  ground.useCast = false;
  ground.Cast(hero.transform(), {0, -1, 0}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  EXPECT_FALSE(ground.isDetected);
  EXPECT_EQ(ground.distance, 0);
  EXPECT_TRUE(ground.hit.collider) << "the last hit stays";
  ground.ClearResult();
  EXPECT_FALSE(ground.hit.collider);
}

TEST(ToolkitCasts, StartOverlapsTagsFiltersAndTies) {
  TestEngine t;
  Box("hugging", {0, 0, 0.1f}, {2, 2, 0.2f});  // overlaps the start sphere
  Box("near", {0, 0, 3}, {2, 2, 1});
  Box("twin", {0, 0, 3}, {2, 2, 1});
  Box("back", {0, 0, 6}, {2, 2, 1});
  GameObject::Find("near")->SetTag("Enemy");
  qvKVXSphereCast s({0, 0, 0}, 0.3f, 10);
  s.Cast({0, 0, 1}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  ASSERT_TRUE(s.isDetected);
  EXPECT_EQ(s.hit.collider->gameObject().name(), "near") << "the overlap at distance 0 is rejected; first of a tie wins";
  // The near face is at 3 - 0.5 = 2.5, the same as for its twin.
  EXPECT_FLOAT_EQ(s.distance, 2.5f);
  // The listed tags are excluded, so "near" drops out and its twin wins.
  s.Cast({0, 0, 1}, std::vector<std::string>{"Enemy"}, Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  EXPECT_EQ(s.hit.collider->gameObject().name(), "twin");
  Filter f;
  f.excluded = "twin";
  s.Cast({0, 0, 1}, std::vector<std::string>{"Enemy"}, Physics::DefaultRaycastLayers, kGlobal, &f, false);
  EXPECT_EQ(s.hit.collider->gameObject().name(), "back");
  EXPECT_FLOAT_EQ(s.distance, 5.5f);
  // Counting: of four hits, three are rejected.
  const int n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.3f, {0, 0, 1}, s.hits, 10);
  EXPECT_EQ(n, 4);
  engine::RaycastHit out;
  // The return value is the number of hits left over: "hugging" goes as a start overlap, "near" by
  // tag and "twin" by filter.
  EXPECT_EQ(s.GetClosestHit(n, std::vector<std::string>{"Enemy"}, &f, s.hits, out), 1);
}

TEST(ToolkitCasts, CastOnlyNeedsTheFirstHitOnATargetLayer) {
  TestEngine t;
  const int enemyLayer = 9;
  Box("enemy", {0, 0, 5}, {1, 2, 1}, enemyLayer);
  GameObject& eye = GameObject::Create("eye");
  qvKVXSphereCast look({0, 0, 0}, 0.2f, 20);
  // The mask names the layers that count as a target; it does not limit what the cast can hit, so
  // other objects can block the view.
  look.CastOnly(eye.transform(), {0, 0, 1}, 1 << enemyLayer, false);
  ASSERT_TRUE(look.isDetected);
  EXPECT_FLOAT_EQ(look.distance, 4.5f);
  Box("crate", {0, 0, 2}, {1, 1, 1});
  look.CastOnly(eye.transform(), {0, 0, 1}, 1 << enemyLayer, false);
  EXPECT_FALSE(look.isDetected) << "a default-layer box in front blocks it";
  EXPECT_EQ(look.distance, 0);
  EXPECT_EQ(look.hit.collider->gameObject().name(), "crate") << "the first hit is kept";
  // The second mask removes layers from the cast itself, so the crate no longer blocks.
  look.CastOnlyExcept(eye.transform(), {0, 0, 1}, 1 << enemyLayer, 1 << 0, false);
  EXPECT_TRUE(look.isDetected) << "the default layer is left out";
  GameObject::Find("enemy")->SetTag("Friend");
  // Here the enemy is rejected by its tag, although its layer is still a target.
  look.CastOnlyExcept(eye.transform(), {0, 0, 1}, std::vector<std::string>{"Friend"}, 1 << enemyLayer, 1 << 0, false);
  EXPECT_FALSE(look.isDetected);
}

TEST(ToolkitCasts, OverlapSphereFiltersIntoANewList) {
  TestEngine t;
  Box("a", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
  Box("b", {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f});
  Box("c", {0, 0, 0.5f}, {0.2f, 0.2f, 0.2f});
  Filter f;
  f.excluded = "b";
  qvKVXOverlapSphere o(1, 8);
  // All three boxes lie within the radius of 1, so only the filter keeps "b" out.
  o.Overlap(Physics::DefaultRaycastLayers, kGlobal, &f, false);
  EXPECT_TRUE(o.isDetected);
  ASSERT_EQ(o.resultList.size(), 2u);
  EXPECT_EQ(o.resultList[0]->gameObject().name(), "a");
  EXPECT_EQ(o.resultList[1]->gameObject().name(), "c");
  o.useCast = false;
  o.Overlap(Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  EXPECT_EQ(o.resultList.size(), 2u) << "switched off: the list stays";
  // An overlap that is switched off keeps its old list, so stale entries have to be cleared by
  // hand.
  o.ClearResult();
  EXPECT_TRUE(o.resultList.empty());
  o.useCast = true;
  qvKVXOverlapSphere small(1, 1);
  small.Overlap(Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  EXPECT_EQ(small.resultList.size(), 1u) << "only what fits in the buffer";
  GameObject& holder = GameObject::Create("holder");
  holder.transform().SetPosition({10, 0, 0});
  o.Overlap(holder.transform(), Physics::DefaultRaycastLayers, kGlobal, nullptr, false);
  // The overlap is centred on the holder at x = 10, far from the three boxes near the origin.
  EXPECT_FALSE(o.isDetected);
  qvKVXCastExtension::DrawGizmosOverlapSphere(o, &holder.transform());  // draws nothing
}

}  // namespace
