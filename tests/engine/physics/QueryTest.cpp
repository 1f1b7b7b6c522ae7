/*
 * Checks rays, sweeps, overlaps and single-collider queries against small scenes whose distances
 * can be worked out by hand. A test builds colliders at known places, runs a query and compares
 * the hit's name, distance, point and normal, with Name and Names turning results into strings so
 * that order is compared too. Two fixtures share a row of shapes and a wall, built anew for each
 * test. The last tests change colliders between queries and steps, and expect the next query to
 * see the new state.
 */
#include "PhysicsFixture.h"

#include <array>
#include <cmath>

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

SphereCollider& StaticSphere(const std::string& name, const Vector3& pos, float radius) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(pos);
  auto& s = go.AddComponent<SphereCollider>();
  s.SetRadius(radius);
  return s;
}

// A missed query leaves the hit without a collider, so this gives a readable mismatch in place of
// a null access.
std::string Name(const RaycastHit& h) { return h.collider ? h.collider->gameObject().name() : "<none>"; }

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(Name(h));
  return out;
}

// Unlike the hit version this has no fallback, so each entry must refer to a live collider.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& cs) {
  std::vector<std::string> out;
  for (auto& c : cs) out.push_back(c->gameObject().name());
  return out;
}

// Along +Z from the origin: a box, a sphere and a capsule lying along X.
struct RayScene : ::testing::Test {
  // Built with the fixture, before SetUp runs, so the engine exists when the first object is
  // created.
  TestEngine t;
  BoxCollider* box = nullptr;
  SphereCollider* sphere = nullptr;
  CapsuleCollider* capsule = nullptr;
  // The near faces lie at z = 4.5 for the box, 9 for the sphere and 14.5 for the capsule, the
  // distances that the tests below rely on.
  void SetUp() override {
    box = &StaticBox("box", {0, 0, 5}, {1, 1, 1});
    sphere = &StaticSphere("sphere", {0, 0, 10}, 1);
    GameObject& c = GameObject::Create("capsule");
    c.transform().SetPosition({0, 0, 15});
    capsule = &c.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3);
    capsule->SetDirection(0);
  }
};

TEST_F(RayScene, NearestHitAndAllHitsInDistanceOrder) {
  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come out as 4.5 world units and
  // not 2.25 multiples of the direction.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(Name(hit), "box");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_TRUE(Near(hit.point, {0, 0, 4.5f}));
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
  // With no body involved, the hit's transform is the collider's own.
  EXPECT_EQ(hit.transform.get(), &box->transform());
  EXPECT_FALSE(hit.rigidbody);

  auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Names(all), (std::vector<std::string>{"box", "sphere", "capsule"}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_NEAR(all[1].distance, 9.0f, 1e-5f);
  EXPECT_NEAR(all[2].distance, 14.5f, 1e-5f);
  EXPECT_TRUE(Near(all[2].normal, {0, 0, -1}, 1e-5f));

  // Three colliders lie on the ray but the buffer holds two, so the call returns 2 and keeps the
  // nearer ones.
  std::array<RaycastHit, 2> buffer;
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, buffer), 2);
  EXPECT_EQ(Name(buffer[1]), "sphere");
  // The box begins at 4.5, so a range of 4.0 falls short and 4.6 reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.6f));
}

TEST_F(RayScene, MasksTriggersAndDisabledColliders) {
  // The box stays on this layer to the end of the test, which makes the sphere the nearest shape
  // for the default mask.
  box->gameObject().SetLayer(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "sphere") << "Ignore Raycast is not in the default layers";
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, Physics::AllLayers));
  EXPECT_EQ(Name(hit), "box");
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::IgnoreRaycastLayer));

  sphere->SetIsTrigger(true);
  Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit);
  EXPECT_EQ(Name(hit), "sphere") << "queries hit triggers by default";
  Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
  EXPECT_EQ(Name(hit), "capsule");
  Physics::SetQueriesHitTriggers(false);
  Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit);
  EXPECT_EQ(Name(hit), "capsule");
  // An explicit Collide wins over the global switch that was just turned off.
  Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide);
  EXPECT_EQ(Name(hit), "sphere");

  capsule->SetEnabled(false);
  sphere->gameObject().SetActive(false);
  // Nothing is left for the default mask: the box is on the ignored layer, the capsule is disabled
  // and the sphere inactive. The hit still holds the sphere from the call before, so the checks
  // below prove that a miss clears it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_FALSE(hit.collider) << "an empty hit is all zeros";
  EXPECT_EQ(hit.point, Vector3::zero);
}

TEST_F(RayScene, StartsInsideZeroDirectionsAndLinecasts) {
  RaycastHit hit;
  // The ray starts at the box's centre, and a collider that contains the start is not reported, so
  // the sphere is the first hit.
  ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit)) << "from inside the box";
  EXPECT_EQ(Name(hit), "sphere");
  ASSERT_TRUE(Physics::Raycast({0, 0, 10.5f}, {0, 0, -1}, hit)) << "from inside the sphere, backwards";
  EXPECT_EQ(Name(hit), "box");
  // Going back from z = 10.5, the ray meets the box's far face at 5.5.
  EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
  // A zero direction counts as a miss and does not raise an error.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, hit));
  EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::zero).empty());
  // The segment ends at the box's centre and so crosses the face at 4.5, while the one to z = 4
  // below stops half a unit short.
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 5}, hit));
  EXPECT_EQ(Name(hit), "box");
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
}

TEST_F(RayScene, RotatedScaledAndBodyColliders) {
  RaycastHit hit;
  box->transform().SetRotation(Quaternion::Euler(0, 45, 0));
  // The turned box points an edge at the origin, at z = 5 - 0.7071. The ray runs 0.2 to the side
  // of it, where the 45 degree face lies 0.2 further back, so it hits one face at 4.4929 with a
  // clear normal.
  ASSERT_TRUE(Physics::Raycast({0.2f, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f) + 0.2f, 1e-4f);
  EXPECT_TRUE(Near(hit.normal, Vector3(1, 0, -1).normalized(), 1e-4f));

  // A parent's scale grows the collider.
  GameObject& holder = GameObject::Create("holder");
  holder.transform().SetPosition({0, 0, 5});
  holder.transform().SetLocalScale({2, 2, 2});
  // Passing false keeps the box's local scale of 1, so the holder's scale doubles it to a width of
  // 2 and moves the near face to z = 4. Position and rotation are then reset, because they now
  // count relative to the holder.
  box->transform().SetParent(&holder.transform(), false);
  box->transform().SetLocalPosition(Vector3::zero);
  box->transform().SetLocalRotation(Quaternion::identity);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);

  // On a body's child: the hit's transform is the body's.
  auto& rb = holder.AddComponent<Rigidbody>();
  rb.SetIsKinematic(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The collider is still the child's; the body and the transform come from the parent.
  EXPECT_EQ(hit.collider.get(), box);
  EXPECT_EQ(hit.rigidbody.get(), &rb);
  EXPECT_EQ(hit.transform.get(), &holder.transform());
}

TEST_F(RayScene, EqualDistancesFollowCreationOrder) {
  // The twin covers the box exactly, so distance cannot order the two and the older one must come
  // first, in the full list and in the single hit alike.
  StaticBox("twin", {0, 0, 5}, {1, 1, 1});
  auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(Name(all[0]), "box");
  EXPECT_EQ(Name(all[1]), "twin");
  RaycastHit hit;
  Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit);
  EXPECT_EQ(Name(hit), "box");
}

TEST(Queries, MeshesAreHitFromTheFrontAndHullsLikeConvexShapes) {
  TestEngine t;
  GameObject& wall = GameObject::Create("quad");
  wall.transform().SetPosition({0, 0, 20});
  // Facing -Z: clockwise seen from the origin.
  wall.AddComponent<MeshCollider>().SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 20.0f, 1e-4f);
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 1e-4f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 30}, {0, 0, -1}, hit)) << "the back face lets rays through";
  // From z = 10 the sphere's front starts at 10.5, which leaves 9.5 to the quad. The cast from
  // behind passes through, as the ray does.
  EXPECT_TRUE(Physics::SphereCast({0, 0, 10}, 0.5f, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_FALSE(Physics::SphereCast({0, 0, 30}, 0.5f, {0, 0, -1}, hit));

  GameObject& rock = GameObject::Create("rock");
  rock.transform().SetPosition({0, 10, 0});
  auto& hull = rock.AddComponent<MeshCollider>();
  hull.SetConvex(true);
  std::vector<Vector3> v;
  // The three low bits of i choose the sign of x, y and z, which gives the eight corners of a unit
  // cube.
  for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  // These two triangles cover just the face at z = -0.5, yet the checks below hit a whole cube: a
  // convex collider is shaped by its points, not by its triangles.
  hull.SetMesh(v, {0, 1, 2, 1, 3, 2});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
  EXPECT_EQ(Name(hit), "rock");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 1, 0}, hit)) << "from inside the hull";
  // The sphere reaches down to y = 10.4 and the hull's top is at 10.5, so they overlap.
  EXPECT_TRUE(Physics::CheckSphere({0, 10.9f, 0}, 0.5f));
  EXPECT_TRUE(Near(hull.ClosestPoint({0, 12, 0}), {0, 10.5f, 0}, 1e-2f));

  // Eight vertices allow indices 0 to 7, so the 9 makes SetMesh log one message and refuse the
  // mesh.
  std::vector<int> bad{0, 1, 9};
  // Created before the call, so that the message is caught.
  LogCapture log;
  hull.SetMesh(v, bad);
  EXPECT_EQ(log.Count("MeshCollider 'rock': triangle index out of range"), 1);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0})) << "the old mesh stays";
}

// A wall facing the origin along +Z.
struct SweepScene : ::testing::Test {
  TestEngine t;
  // The wall's front is at z = 4.5 and it spans y from -2 to 2, so tests put further shapes at y =
  // 10 or -10 to keep them out of its way.
  void SetUp() override { StaticBox("wall", {0, 0, 5}, {4, 4, 1}); }
};

TEST_F(SweepScene, SphereCastDistancesPointsAndNormals) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "wall");
  // The distance is the travel of the sphere's centre: its front touches 4.5 when the centre is at
  // 4.0. The hit point is on the wall, not at the centre.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
  EXPECT_TRUE(Near(hit.point, {0, 0, 4.5f}, 1e-5f));
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 1e-5f));

  // Past the edge of a small box: the rounded edge decides.
  StaticBox("post", {0, 10, 5}, {1, 4, 1});
  ASSERT_TRUE(Physics::SphereCast({0.9f, 10, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "post");
  // The centre passes 0.4 beside the edge at (0.5, 4.5). With radius 0.5 it touches when it is
  // sqrt(0.25 - 0.16) = 0.3 short of the edge, so after 4.2, and the normal is (0.4, 0, -0.3) /
  // 0.5.
  EXPECT_NEAR(hit.distance, 4.2f, 1e-4f);
  EXPECT_TRUE(Near(hit.point, {0.5f, 10, 4.5f}, 1e-4f));
  EXPECT_TRUE(Near(hit.normal, {0.8f, 0, -0.6f}, 1e-4f));

  StaticSphere("ball", {0, -10, 10}, 1);
  ASSERT_TRUE(Physics::SphereCast({0, -10, 0}, 0.5f, {0, 0, 1}, hit));
  // The centres are 1 + 0.5 apart at contact, so the sweep stops at 10 - 1.5 = 8.5.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-5f);
  EXPECT_TRUE(Near(hit.point, {0, -10, 9}, 1e-5f));
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.9f));
}

TEST_F(SweepScene, StartOverlapsAreSkippedBySphereCastAndReportedByTheRest) {
  // The crate fills z from 0.25 to 0.75, inside the radius 0.5 sphere at the start.
  StaticBox("crate", {0, 0, 0.5f}, {0.5f, 0.5f, 0.5f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "wall");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);

  auto all = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1});
  ASSERT_EQ(Names(all), (std::vector<std::string>{"crate", "wall"}));
  // A start overlap has no real contact, so it is marked by distance 0, a zero point and a normal
  // against the cast direction. Callers must not read that point as a place in the world.
  EXPECT_EQ(all[0].distance, 0.0f);
  EXPECT_EQ(all[0].point, Vector3::zero);
  EXPECT_TRUE(Near(all[0].normal, {0, 0, -1}));
  std::array<RaycastHit, 1> one;
  EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 1}, one), 1);
  EXPECT_EQ(Name(one[0]), "crate");

  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "crate") << "box casts keep start overlaps, at distance 0";
  EXPECT_EQ(hit.distance, 0.0f);
  // A radius of 0.25 just reaches the crate's face at z = 0.25, so the crate comes first and the
  // wall is the second hit counted below.
  ASSERT_TRUE(Physics::CapsuleCast({-1, 0, 0}, {1, 0, 0}, 0.25f, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "crate");
  EXPECT_EQ(Physics::CapsuleCastAll({-1, 0, 0}, {1, 0, 0}, 0.25f, {0, 0, 1}).size(), 2u);
}

TEST_F(SweepScene, BoxAndCapsuleCastDistances) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_TRUE(Near(hit.normal, {0, 0, -1}, 1e-3f));
  // Two flat faces meet over an area, so x and y of the contact point are not fixed and z alone is
  // checked.
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, Quaternion::Euler(0, 45, 0)));
  // Turned by 45 degrees, the box leads with an edge sqrt(0.5) = 0.7071 ahead of its centre, so it
  // stops sooner, at 3.7929.
  EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(0.5f), 1e-3f);
  ASSERT_TRUE(Physics::CapsuleCast({-1, 0, 0}, {1, 0, 0}, 0.25f, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
  StaticSphere("ball", {0, 10, 5}, 0.5f);
  ASSERT_TRUE(Physics::CapsuleCast({-1, 10, 0}, {1, 10, 0}, 0.25f, {0, 0, 1}, hit));
  EXPECT_EQ(Name(hit), "ball");
  // The ball's front is at 4.5 and the capsule's radius takes off another 0.25.
  EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
  std::array<RaycastHit, 4> buf;
  EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, buf), 1);
  EXPECT_EQ(Physics::CapsuleCastNonAlloc({-1, 10, 0}, {1, 10, 0}, 0.25f, {0, 0, 1}, buf), 1);
  EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, -1}));
}

TEST(Queries, OverlapsComeInCreationOrder) {
  TestEngine t;
  StaticSphere("far", {3, 0, 0}, 0.5f);
  StaticSphere("touching", {1.4f, 0, 0}, 0.5f);
  StaticBox("inside", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
  BoxCollider& sensor = StaticBox("sensor", {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f});
  sensor.SetIsTrigger(true);
  // The near side of "touching" is at x = 0.9, just within the radius of 1. It is listed before
  // "inside" although that box is nearer, because overlaps have no distance to sort by.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"touching", "inside", "sensor"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"touching", "inside"}));
  std::array<Ref<Collider>, 2> two;
  // Three colliders match, and the two slots take the first two in creation order.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, two), 2);
  EXPECT_EQ(two[1]->gameObject().name(), "inside");
  EXPECT_EQ(Names(Physics::OverlapBox({3, 0, 0}, {0.6f, 0.1f, 0.1f})), (std::vector<std::string>{"far"}));
  // Turned by 45 degrees the box reaches 0.141 along X, from 2.059 to 2.341, and so fits in the
  // gap between "touching", which ends at 1.9, and "far", which starts at 2.5.
  EXPECT_EQ(Names(Physics::OverlapBox({2.2f, 0, 0}, {0.1f, 0.3f, 0.1f}, Quaternion::Euler(0, 45, 0))),
            (std::vector<std::string>{}));
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({0.5f, 0, 0}, {0.1f, 0.1f, 0.1f}, two), 1);
  // The capsule's axis is at y = -2, so radius 2.1 reaches y = 0.1 and misses the sensor, whose
  // underside is at 0.4. Radius 2.5 reaches 0.5 and includes it.
  EXPECT_EQ(Names(Physics::OverlapCapsule({0, -2, 0}, {3, -2, 0}, 2.1f)),
            (std::vector<std::string>{"far", "touching", "inside"}));
  EXPECT_EQ(Names(Physics::OverlapCapsule({0, -2, 0}, {3, -2, 0}, 2.5f)),
            (std::vector<std::string>{"far", "touching", "inside", "sensor"}));
  EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({0, -2, 0}, {3, -2, 0}, 2.5f, two), 2);
  EXPECT_TRUE(Physics::CheckSphere({3, 0.4f, 0}, 0.2f));
  // The centres are 0.8 apart and the radii add up to 0.7, while the check above has them 0.4
  // apart.
  EXPECT_FALSE(Physics::CheckSphere({3, 0.8f, 0}, 0.2f));
  EXPECT_TRUE(Physics::CheckBox({0.5f, 0.25f, 0}, {0.2f, 0.2f, 0.2f}));
  EXPECT_FALSE(Physics::CheckCapsule({2.2f, 1, 0}, {2.2f, -1, 0}, 0.2f));
  EXPECT_TRUE(Physics::CheckCapsule({3, 1, 0}, {3, -1, 0}, 0.1f));
}

TEST(Queries, OneColliderQueries) {
  TestEngine t;
  BoxCollider& box = StaticBox("box", {0, 1, 0}, {2, 2, 2});
  // The centre offset adds to the object's position, so the box is centred at y = 2 and spans 1 to
  // 3.
  box.SetCenter({0, 1, 0});
  EXPECT_TRUE(Near(box.bounds().center, {0, 2, 0}));
  EXPECT_TRUE(Near(box.bounds().extents, {1, 1, 1}));
  EXPECT_TRUE(Near(box.ClosestPoint({5, 2, 0}), {1, 2, 0}));
  EXPECT_TRUE(Near(box.ClosestPoint({0.5f, 2, 0}), {0.5f, 2, 0})) << "inside: the point itself";
  box.transform().SetRotation(Quaternion::Euler(0, 45, 0));
  // The bounds stay aligned to the world axes, so a quarter-diagonal turn widens the half size
  // from 1 to 1.414.
  EXPECT_NEAR(box.bounds().extents.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_TRUE(Near(box.ClosestPointOnBounds({5, 2, 0}), {std::sqrt(2.0f), 2, 0}, 1e-4f));
  box.gameObject().SetLayer(2);
  box.SetIsTrigger(true);
  RaycastHit hit;
  ASSERT_TRUE(box.Raycast(Ray({0, 2, -5}, {0, 0, 1}), hit, 10)) << "whatever its layer or trigger flag";
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-4f);
  // The near edge is 5 - 1.414 = 3.586 away, beyond the range of 3.
  EXPECT_FALSE(box.Raycast(Ray({0, 2, -5}, {0, 0, 1}), hit, 3));

  GameObject& c = GameObject::Create("capsule");
  auto& cap = c.AddComponent<CapsuleCollider>();
  cap.SetHeight(3);
  // The height of 3 includes the round ends, so the top is at 1.5.
  EXPECT_TRUE(Near(cap.ClosestPoint({0, 5, 0}), {0, 1.5f, 0}, 1e-5f));
  EXPECT_TRUE(Near(cap.ClosestPoint({2, 0, 0}), {0.5f, 0, 0}, 1e-5f));
  cap.SetEnabled(false);
  // A disabled collider has empty bounds and its own Raycast misses, so callers must not take the
  // bounds for its shape.
  EXPECT_EQ(cap.bounds().size(), Vector3::zero);
  EXPECT_FALSE(cap.Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, 10));
}

}  // namespace

namespace {

TEST(Queries, FollowMovedScaledAddedAndRemovedColliders) {
  TestEngine t;
  // Enough statics for the query tree, one every 2 m along +X.
  std::vector<BoxCollider*> posts;
  for (int i = 0; i < 100; ++i) posts.push_back(&StaticBox("post" + std::to_string(i), {2.0f * i + 2, 0, 0}, {1, 1, 1}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(Name(hit), "post0");
  Destroy(&posts[0]->gameObject());
  // The step comes after Destroy and before the next ray, which then expects the post to be gone.
  t.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(Name(hit), "post1");
  // The post jumps from x = 102 to the front without a step in between, so the query itself must
  // pick up the write.
  posts[50]->transform().SetPosition({1, 0, 0});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit)) << "a write is seen by the next query";
  EXPECT_EQ(Name(hit), "post50");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
  posts[50]->transform().SetLocalScale({0.5f, 1, 1});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // At half scale the post is 0.5 wide, so its near face moves from 0.5 to 1 - 0.25 = 0.75.
  EXPECT_NEAR(hit.distance, 0.75f, 1e-5f) << "sizes follow the scale";
  StaticBox("newcomer", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(Name(hit), "newcomer");
  // 100 posts, less the destroyed one, plus the newcomer.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).size(), 100u);
}

TEST(Queries, SeeBodiesWhereTheyAreAfterSteps) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  Rigidbody& dart = DynamicSphere("dart", {0, 0, 0}, 0.25f);
  dart.SetVelocity({50, 0, 0});
  // 50 m/s for ten steps of 0.02 s, with gravity off so that the path stays level.
  t.Step(10);  // 10 m on
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody.get(), &dart);
  EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
  // The starting place must be empty too, or a query would still see the old pose.
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.5f));
}

// Bodies moved between steps are refitted in their query tree, not rebuilt: each query must still
// find every body where it is now, in the same order.
TEST(Queries, SeeBodiesMovedBetweenStepsAtOnce) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  std::vector<Rigidbody*> row;
  for (int i = 0; i < 40; ++i) row.push_back(&DynamicSphere("ball" + std::to_string(i), {2.0f * i, 0, 0}, 0.5f));
  // One step first, so that the moves below change bodies the physics world already knows.
  t.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  // Steps of 3 alternate odd and even indices, so both ways of moving a body are used.
  for (int i = 0; i < 40; i += 3) {
    // Turns of the row: half by transform writes, half through the body.
    const Vector3 to(2.0f * i, 0, 30);
    if (i % 2) row[static_cast<std::size_t>(i)]->transform().SetPosition(to);
    else row[static_cast<std::size_t>(i)]->SetPosition(to);
    ASSERT_TRUE(Physics::Raycast(to + Vector3(0, 5, 0), {0, -1, 0}, hit)) << i;
    EXPECT_EQ(hit.rigidbody.get(), row[static_cast<std::size_t>(i)]);
    // The old place must be empty: the ray covers y from 5 down to -5 there.
    EXPECT_FALSE(Physics::Raycast({2.0f * i, 5, 0}, {0, -1, 0}, hit, 10.0f)) << i;
  }
  // Moved in the reverse order to either side of the cast: the tie goes by creation order.
  row[2]->transform().SetPosition({-10, 0, 52});
  row[1]->transform().SetPosition({-10, 0, 50});
  row[0]->transform().SetPosition({-10, 0, 54});
  // Ball2 is straight below and is met after 5 - 3.5 = 1.5. The other two lie 2 m to either side
  // and tie at 5 - sqrt(12.25 - 4) = 2.128, so ball0 comes before ball1 although it was moved
  // later.
  EXPECT_EQ(Names(Physics::SphereCastAll({-10, 5, 52}, 3.0f, {0, -1, 0}, 10.0f)),
            (std::vector<std::string>{"ball2", "ball0", "ball1"}));
  // A new shape is a new box.
  row[4]->GetComponent<SphereCollider>()->SetRadius(2);
  ASSERT_TRUE(Physics::Raycast({8, 5, 0}, {0, -1, 0}, hit));
  // Ball4 was not among those moved and still lies at x = 8; its new radius of 2 puts the top 3
  // below the ray's start.
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  // A body's first collider is found before the next step.
  GameObject& late = GameObject::Create("late");
  late.transform().SetPosition({0, 0, -20});
  late.AddComponent<Rigidbody>();
  // A body without a collider has no shape to hit.
  EXPECT_FALSE(Physics::Raycast({0, 5, -20}, {0, -1, 0}, hit));
  late.AddComponent<BoxCollider>();
  ASSERT_TRUE(Physics::Raycast({0, 5, -20}, {0, -1, 0}, hit));
  EXPECT_EQ(Name(hit), "late");
}

TEST(Queries, MovingAStaticWakesWhatRestsOnIt) {
  TestEngine t;
  BoxCollider& shelf = StaticBox("shelf", {0, 0, 0}, {2, 0.2f, 2});
  // The shelf's top is at 0.1 and the crate's half height is 0.5, so it starts exactly at rest on
  // the shelf.
  Rigidbody& crate = DynamicBox("crate", {0, 0.6f, 0});
  // The crate must really be asleep before the shelf moves, or the test would not show any waking.
  ASSERT_TRUE(t.RunUntil([&] { return crate.IsSleeping(); }, 500));
  shelf.transform().SetPosition({10, 0, 0});
  t.Step(20);
  // 20 steps are 0.4 s, a fall of about 0.8 m from 0.6, while a crate left asleep would still be
  // at 0.6.
  EXPECT_LT(crate.transform().position().y, 0.0f) << "woken, it falls";
}

}  // namespace
