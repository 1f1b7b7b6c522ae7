#pragma once
// Exact ray, sphere-sweep and overlap tests for the primitive shapes, in the shape's own frame
// (box centred at the origin, capsule segment given by its ends). Rays and sweeps take a unit
// direction; a start inside the shape is not a hit (callers check start overlaps themselves).
#include "engine/math/Vector3.h"

namespace engine::geom {

bool RayBox(const Vector3& o, const Vector3& d, const Vector3& h, float maxT, float& t, Vector3& normal);
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxT, float& t, Vector3& normal);
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float maxT, float& t,
                Vector3& normal);

// A sphere of radius r moving from o along d against a box of half extents h: travel t, the
// contact point on the box and the surface normal there.
bool SphereSweepBox(const Vector3& o, const Vector3& d, float r, const Vector3& h, float maxT, float& t, Vector3& point,
                    Vector3& normal);

Vector3 ClosestPointOnBox(const Vector3& p, const Vector3& h);
float SqDistancePointBox(const Vector3& p, const Vector3& h);
Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
// Closest points of segments p1q1 and p2q2; returns the squared distance.
float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                     Vector3& c2);
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);

}  // namespace engine::geom
