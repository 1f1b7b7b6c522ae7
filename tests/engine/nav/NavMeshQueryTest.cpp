/*
 * Checks what the static NavMesh queries answer on a baked mesh: paths, nearest points, rays and
 * closest edges. The wall tests share a fixture that bakes one level, while the others build their
 * own floors, or none, to get gaps, areas or an empty world. Results come back through a path or
 * hit object that the caller passes in, and the expected coordinates allow for the agent radius
 * that a bake takes off each edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "NavLevel.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::NavBox;
using engine::testing::PathLength;
using engine::testing::TestEngine;
using engine::testing::WallLevel;

namespace {

// A failed assertion in SetUp makes gtest skip the test body, so the tests can rely on a mesh
// being there.
struct WallFixture : ::testing::Test {
  TestEngine t;
  void SetUp() override {
    WallLevel();
    ASSERT_TRUE(NavMesh::Bake());
  }
};

TEST_F(WallFixture, PathGoesRoundTheWallEnd) {
  const Vector3 start(-5, 0, -5), goal(-5, 0, 5);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(start, goal, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  const auto& c = path.corners();
  ASSERT_GE(c.size(), 3u);
  EXPECT_LT(Vector3::Distance(c.front(), start), 0.05f);
  EXPECT_LT(Vector3::Distance(c.back(), goal), 0.05f);
  // Every turn hugs the wall's end (x = 4, z = 0), kept off by the agent radius.
  for (std::size_t i = 1; i + 1 < c.size(); ++i) {
    EXPECT_GT(c[i].x, 4.0f) << i;
    EXPECT_LT(c[i].x, 5.2f) << i;
    EXPECT_LT(std::fabs(c[i].z), 1.2f) << i;
    EXPECT_NEAR(c[i].y, 0.0f, 0.15f) << i;
  }
  // No leg crosses the wall line left of its end.
  for (std::size_t i = 1; i < c.size(); ++i) {
    const Vector3 &a = c[i - 1], &b = c[i];
    // A leg with both ends on one side of z = 0 is skipped, which also keeps the division below
    // from dividing by zero. For a leg straight from (-5, -5) to (-5, 5) the crossing is x = -5,
    // which would fail.
    if ((a.z < 0) == (b.z < 0)) continue;
    const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    EXPECT_GT(x, 4.0f);
  }
  // Round the end, not the long way round the other side.
  EXPECT_GT(PathLength(c), 2 * std::sqrt(9.0f * 9.0f + 5.0f * 5.0f));
  // The lower bound above is two straight legs to the bare wall end, 9 m across and 5 m along
  // each, about 20.6 m. The radius makes the real route a little longer, and 23 leaves room for no
  // more than that.
  EXPECT_LT(PathLength(c), 23.0f);
}

TEST_F(WallFixture, AReusedPathIsOverwritten) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));
  ASSERT_GE(path.corners().size(), 3u);
  ASSERT_TRUE(NavMesh::CalculatePath({6, 0, -5}, {6, 0, 5}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.corners().size(), 2u);  // straight past the wall's end
  EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {50, 0, 50}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners().empty());
}

// From (12, 0, 0) the eroded edge at 9.5 is 2.5 m away, so 3 finds it and 2 does not. From inside
// the wall the nearest floor is 1 m down and 0.7 m aside, about 1.22 m, between the two limits
// tried.
TEST_F(WallFixture, SamplePositionFindsTheNearestPointWithinTheDistance) {
  struct Case {
    Vector3 from;
    float maxDistance;
    bool found;
    Vector3 at;
  } cases[] = {
      {{2, 0.5f, -3}, 1.0f, true, {2, 0, -3}},       // above the floor
      {{2, 0.5f, -3}, 0.4f, false, {}},              // ...but further than allowed
      {{12, 0, 0}, 3.0f, true, {9.5f, 0, 0}},        // beside the floor: its eroded edge
      {{12, 0, 0}, 2.0f, false, {}},
      {{-5, 1, 0}, 0.5f, false, {}},                 // inside the wall
      {{-5, 1, 0}, 1.5f, true, {-5, 0, -0.7f}},      // nearest floor beside it
  };
  for (const auto& c : cases) {
    NavMeshHit hit;
    const bool found = NavMesh::SamplePosition(c.from, hit, c.maxDistance, NavMesh::AllAreas);
    EXPECT_EQ(found, c.found) << c.from.x << "," << c.from.y << "," << c.from.z << " within " << c.maxDistance;
    EXPECT_EQ(hit.hit, c.found);
    if (!found || !c.found) continue;
    EXPECT_NEAR(hit.position.x, c.at.x, 0.2f);
    EXPECT_NEAR(hit.position.y, c.at.y, 0.15f);
    // The floor on either side of the wall is equally near, so the sign of z is left open.
    EXPECT_NEAR(std::fabs(hit.position.z), std::fabs(c.at.z), 0.2f);
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.from, hit.position), 1e-4f);
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_EQ(hit.mask, 1 << NavMesh::Walkable);
  }
}

TEST_F(WallFixture, RaycastStopsAtTheWallAndPassesBesideIt) {
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::Raycast({-5, 0, -5}, {-5, 0, 5}, hit, NavMesh::AllAreas));
  EXPECT_TRUE(hit.hit);
  EXPECT_NEAR(hit.position.z, -0.7f, 0.15f);
  EXPECT_NEAR(hit.distance, 4.3f, 0.2f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 0.05f);

  EXPECT_FALSE(NavMesh::Raycast({6, 0, -5}, {6, 0, 5}, hit, NavMesh::AllAreas));
  EXPECT_FALSE(hit.hit);
  EXPECT_NEAR(hit.position.z, 5.0f, 1e-3f);

  EXPECT_TRUE(NavMesh::FindClosestEdge({-5, 0, -2}, hit, NavMesh::AllAreas));
  EXPECT_NEAR(hit.distance, 1.3f, 0.15f);
}

TEST(NavMeshQuery, UnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
  TestEngine t;
  NavBox("main", {0, -0.1f, 0}, {10, 0.2f, 10});
  NavBox("island", {9, -0.1f, 0}, {4, 0.2f, 4});  // 2 m of nothing between them
  ASSERT_TRUE(NavMesh::Bake());
  NavMeshPath path;
  // The goal lies on the island's own mesh but cannot be reached, so the call succeeds with a
  // partial path. It ends at the main floor's edge, 5 less the 0.5 radius.
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {9, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
  EXPECT_EQ(path.status(), NavMeshPathStatus::Incomplete);
  EXPECT_NEAR(path.corners().back().x, 4.5f, 0.2f);
  EXPECT_NEAR(path.corners().back().z, 0.0f, 0.2f);
}

TEST(NavMeshQuery, AreaMasksChooseWhereAPathMayGo) {
  TestEngine t;
  NavBox("floor", {0, -0.1f, 0}, {20, 0.2f, 8});
  NavBox("jump strip", {0, -0.05f, 0}, {2, 0.2f, 8}, NavMesh::Jump);  // across the whole floor
  ASSERT_TRUE(NavMesh::Bake());
  const int walkOnly = 1 << NavMesh::GetAreaFromName("Walkable");
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
  EXPECT_EQ(hit.mask, 1 << NavMesh::Jump);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, walkOnly));

  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  // The strip covers x from -1 to 1 over the full depth, so without Jump there is no way round and
  // the path stops before it.
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, walkOnly, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
  EXPECT_LT(path.corners().back().x, -0.9f);
  EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, 0, path));
}

TEST(NavMeshQuery, AreaNames) {
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
  EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
  EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
  // Names are case-sensitive. Here -1 means no such area, while AllAreas is also -1 but is a mask
  // with every bit set, so an unchecked result must not be used as either an index or a mask.
  EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
  EXPECT_EQ(NavMesh::AllAreas, -1);
}

TEST(NavMeshQuery, NothingBakedAnswersNo) {
  TestEngine t;
  NavMeshHit hit;
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
  EXPECT_FALSE(NavMesh::Bake());
  EXPECT_FALSE(NavMesh::lastBake().baked);
}

}  // namespace
