/*
 * Covers the edge rules of rectangles, boxes, planes and rays. Rectangles leave out their max
 * edges, while boxes include their faces and count touching as an intersection. Rays normalise
 * their direction, so hit distances are in world units whatever length was passed in.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "support/MathExpect.h"

using namespace engine;
using testmath::Near;

TEST(Rect, EdgesContainmentAndOverlap) {
  Rect r(0, 0, 10, 5);
  EXPECT_EQ(r.xMax(), 10);
  EXPECT_EQ(r.center(), Vector2(5, 2.5f));
  EXPECT_TRUE(r.Contains(Vector2(0, 0)));
  EXPECT_FALSE(r.Contains(Vector2(10, 2)));  // max edges are outside
  EXPECT_FALSE(r.Contains(Vector2(5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching only
  EXPECT_TRUE(r.Overlaps(Rect(9, 0, 5, 5)));
  // Negative sizes describe the same area, x 0 to 10 and y 0 to 5, but it counts only when the
  // extra flag allows inversion.
  Rect inverted(10, 5, -10, -5);
  EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
  EXPECT_TRUE(inverted.Contains(Vector2(5, 2), true));
  EXPECT_TRUE(inverted.Overlaps(Rect(9, 0, 5, 5), true));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

TEST(Rect, SettersKeepTheOppositeEdge) {
  Rect r(0, 0, 10, 5);
  // The right edge stays at 10, so the width shrinks from 10 to 8.
  r.SetXMin(2);
  EXPECT_EQ(r, Rect(2, 0, 8, 5));
  r.SetYMax(7);
  EXPECT_EQ(r, Rect(2, 0, 8, 7));
  r.SetCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-4, -3.5f, 8, 7));
  EXPECT_EQ(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), Vector2(0.5f, 0.25f)), Vector2(5, 5));
  // 20 / 10 = 2 and -5 / 20 = -0.25 clamp to 1 and 0.
  EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 10, 20), Vector2(20, -5)), Vector2(1, 0));
}

TEST(Bounds, GrowsAndAnswersQueries) {
  // The second argument is the full size, so the box reaches 1 either way.
  Bounds b(Vector3::zero, Vector3(2, 2, 2));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_TRUE(b.Contains(Vector3(1, 0, 0)));
  EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  // Expand adds to the total size, 1 on each side: (4, 2, 2) becomes (6, 4, 4).
  b.Expand(2);
  EXPECT_EQ(b.size(), Vector3(6, 4, 4));
  Bounds other(Vector3(10, 0, 0), Vector3(2, 2, 2));
  EXPECT_FALSE(b.Intersects(other));
  b.Encapsulate(other);
  EXPECT_EQ(b.max(), Vector3(11, 2, 2));
  // The two unit boxes share just the face at x = 0.5.
  EXPECT_TRUE(Bounds(Vector3::zero, Vector3::one).Intersects(Bounds(Vector3(1, 0, 0), Vector3::one)));
  Bounds unit(Vector3::zero, Vector3(2, 2, 2));
  EXPECT_EQ(unit.ClosestPoint(Vector3(3, 0.5f, -5)), Vector3(1, 0.5f, -1));
  EXPECT_EQ(unit.SqrDistance(Vector3(3, 0, 0)), 4);
  EXPECT_EQ(unit.SqrDistance(Vector3(0.5f, 0, 0)), 0);
}

TEST(Bounds, IntersectRay) {
  Bounds b(Vector3::zero, Vector3(2, 2, 2));
  float d = -1;
  EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::right), d));
  EXPECT_FLOAT_EQ(d, 4);
  EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, -5, 0), Vector3(1, 1, 0)), d));
  // The ray enters at (-1, -1, 0), 4 along both x and y, so the distance is the square root of 32.
  EXPECT_NEAR(d, std::sqrt(32.0f), 1e-5);
  EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero, Vector3::up), d));
  // A ray that starts inside hits at distance 0.
  EXPECT_EQ(d, 0);
  EXPECT_FALSE(b.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::left)));
  EXPECT_FALSE(b.IntersectRay(Ray(Vector3(-5, 3, 0), Vector3::right)));
}

TEST(Plane, DistancesSidesAndRaycasts) {
  Plane p(Vector3::up * 3, Vector3(0, 2, 0));
  EXPECT_EQ(p.normal, Vector3::up);
  // The distance is minus the dot product of the unit normal and the point, so a plane at height 2
  // stores -2.
  EXPECT_EQ(p.distance, -2);
  EXPECT_EQ(p.GetDistanceToPoint(Vector3(4, 5, 1)), 3);
  EXPECT_TRUE(p.GetSide(Vector3(0, 5, 0)));
  EXPECT_FALSE(p.SameSide(Vector3(0, 5, 0), Vector3(0, 1, 0)));
  EXPECT_EQ(p.ClosestPointOnPlane(Vector3(4, 5, 1)), Vector3(4, 2, 1));
  float enter = 0;
  EXPECT_TRUE(p.Raycast(Ray(Vector3(0, 10, 0), Vector3::down * 4), enter));
  EXPECT_FLOAT_EQ(enter, 8);
  EXPECT_FALSE(p.Raycast(Ray(Vector3(0, 10, 0), Vector3::up), enter));
  // A plane behind the ray is a miss, yet enter still receives the signed distance; a parallel ray
  // sets it to 0.
  EXPECT_FLOAT_EQ(enter, -8);
  EXPECT_FALSE(p.Raycast(Ray(Vector3(0, 10, 0), Vector3::right), enter));
  EXPECT_EQ(enter, 0);
  Plane three(Vector3::zero, Vector3::forward, Vector3::right);
  // The winding order sets the normal: forward cross right is up.
  EXPECT_TRUE(Near(three.normal, Vector3::up));
  three.Flip();
  EXPECT_TRUE(Near(three.normal, Vector3::down));
  Ray r(Vector3::one, Vector3(0, 0, 10));
  EXPECT_EQ(r.direction, Vector3::forward);
  EXPECT_EQ(r.GetPoint(2), Vector3(1, 1, 3));
}
