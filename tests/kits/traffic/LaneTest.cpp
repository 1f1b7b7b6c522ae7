/*
 * Checks how a lane turns a distance along its polyline into a point and a direction, how it
 * projects a world point back to a distance, and how a junction decides whether a point lies in
 * its box. Most of the lane tests build on one L-shaped lane of 15 m. Each test constructs its
 * engine before creating objects, and they stay in use only while it lives.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "kits/traffic/Junction.h"
#include "kits/traffic/Lane.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::traffic::Junction;
using kit::traffic::Lane;

namespace {

// An L-shaped lane: 10 m east, then 5 m north.
Lane& LLane() {
  Lane& lane = GameObject::Create("Lane").AddComponent<Lane>();
  EXPECT_TRUE(lane.SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}));
  return lane;
}

}  // namespace

TEST(Lane, WalksItsPolylineByDistanceClampedToTheEnds) {
  engine::testing::TestEngine t;
  Lane& lane = LLane();
  EXPECT_FLOAT_EQ(lane.length(), 15);
  struct Case {
    float distance;
    Vector3 point, direction;
  };
  // Distances below 0 or past 15 clamp to the end points. At exactly 10, the corner, the direction
  // is still that of the incoming segment; 12.5 lies 2.5 m up the second one.
  const Case cases[] = {
      {-3, {0, 0, 0}, Vector3::right},  {0, {0, 0, 0}, Vector3::right},           {4, {4, 0, 0}, Vector3::right},
      {10, {10, 0, 0}, Vector3::right}, {12.5f, {10, 0, 2.5f}, Vector3::forward}, {40, {10, 0, 5}, Vector3::forward},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lane.PointAt(c.distance), c.point) << c.distance;
    EXPECT_EQ(lane.DirectionAt(c.distance), c.direction) << c.distance;
  }
}

TEST(Lane, ProjectsAPointOntoTheNearestSegment) {
  engine::testing::TestEngine t;
  Lane& lane = LLane();
  Vector3 nearest;
  EXPECT_FLOAT_EQ(lane.Project({3, 2, -4}, &nearest), 3);
  EXPECT_EQ(nearest, Vector3(3, 0, 0));
  // The second segment is 4 m away, the first about 5.7 m at its nearest end, so the result is 10
  // + 4 = 14.
  EXPECT_FLOAT_EQ(lane.Project({14, 0, 4}, &nearest), 14);
  EXPECT_EQ(nearest, Vector3(10, 0, 4));
  EXPECT_FLOAT_EQ(lane.Project({-5, 0, 0}), 0);
}

TEST(Lane, RefusesFewerThanTwoPointsAndKeepsItsOwn) {
  engine::testing::TestEngine t;
  Lane& lane = LLane();
  EXPECT_FALSE(lane.SetPoints({{1, 2, 3}}));
  EXPECT_FALSE(lane.SetPoints({}));
  EXPECT_FLOAT_EQ(lane.length(), 15);
  Lane& empty = GameObject::Create("Empty").AddComponent<Lane>();
  EXPECT_EQ(empty.length(), 0);
  EXPECT_EQ(empty.PointAt(3), Vector3::zero);
  EXPECT_EQ(empty.DirectionAt(3), Vector3::zero);
}

TEST(Lane, RepeatedPointsKeepADirection) {
  engine::testing::TestEngine t;
  Lane& lane = GameObject::Create("Lane").AddComponent<Lane>();
  // The first segment has no length and so no direction of its own; the lane must take it from the
  // next one.
  ASSERT_TRUE(lane.SetPoints({{0, 0, 0}, {0, 0, 0}, {0, 0, 4}}));
  EXPECT_EQ(lane.DirectionAt(0), Vector3::forward);
  EXPECT_EQ(lane.PointAt(2), Vector3(0, 0, 2));
}

TEST(Junction, HoldsPointsInsideItsTurnedBox) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Junction");
  go.transform().SetPositionAndRotation({100, 0, 50}, Quaternion::Euler(0, 45, 0));
  Junction& j = go.AddComponent<Junction>();
  // These are full extents, so the box reaches 5, 2 and 1 m from its centre.
  j.size = {10, 4, 2};
  // Along the box's own x (turned 45 degrees) it reaches 5 m; across it only 1 m.
  const Vector3 alongX = Quaternion::Euler(0, 45, 0) * Vector3::right;
  const Vector3 alongZ = Quaternion::Euler(0, 45, 0) * Vector3::forward;
  EXPECT_TRUE(j.Contains(Vector3(100, 0, 50) + alongX * 4.9f));
  EXPECT_FALSE(j.Contains(Vector3(100, 0, 50) + alongX * 5.1f));
  EXPECT_TRUE(j.Contains(Vector3(100, 1.9f, 50) + alongZ * 0.9f));
  EXPECT_FALSE(j.Contains(Vector3(100, 0, 50) + alongZ * 1.1f));
  EXPECT_FALSE(j.Contains({100, 2.1f, 50}));
}
