/*
 * Finds where a ray or a moving sphere first touches a box, sphere or capsule, and the nearest
 * points on boxes, segments and triangles. The functions keep no state, and the ray and sweep
 * tests write their outputs only when they return true. The harder tests build on the simpler
 * ones: SphereSweepBox enters a grown box through RayBox and turns to RayCapsule near edges and
 * corners, and RayCapsule uses RaySphere for its two ends. Distances are compared squared where
 * possible, so square roots are left to the hits themselves.
 */
#include "engine/physics/internal/QueryGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geom {

namespace {
constexpr float kParallel = 1e-9f;
}

// Slab test: intersects the ray's intervals between the three pairs of faces, keeping the latest
// entry in tmin and the earliest exit in tmax. Since tmax starts at maxT, an entry beyond the
// allowed travel fails like a miss. With h.x = 1, o.x = -3 and d.x = 1, x gives t1 = 2 and t2 = 4,
// so the hit is at 2 with normal -x. A start exactly on a face is not inside and can hit at t = 0.
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& h, float maxT, float& t, Vector3& normal) {
  if (std::fabs(o.x) < h.x && std::fabs(o.y) < h.y && std::fabs(o.z) < h.z) return false;  // starts inside
  float tmin = -1e30f, tmax = maxT;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    const float oi = o[i], di = d[i], hi = h[i];
    // A ray parallel to this pair of faces never crosses them, so it misses unless it already runs
    // between them; this also keeps the division below away from zero.
    if (std::fabs(di) < kParallel) {
      if (oi < -hi || oi > hi) return false;
      continue;
    }
    const float inv = 1.0f / di;
    float t1 = (-hi - oi) * inv, t2 = (hi - oi) * inv;
    float s = -1.0f;  // moving +, the ray comes in through the -h face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    // The axis entered last is the face really hit, so its sign becomes the normal. On a tie the
    // strict comparison keeps the lower axis.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (axis < 0 || tmin < 0) return false;  // entry behind the origin: it starts inside or leaves
  t = tmin;
  normal = Vector3::zero;
  normal[axis] = sign;
  return true;
}

// Solves t*t + 2*b*t + cc = 0 for the nearer root; the leading factor is 1 only because d has unit
// length. With m = (-5, 0, 0), d = +x and r = 1, b = -5, cc = 24 and disc = 1, so the hit is at 4.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxT, float& t, Vector3& normal) {
  const Vector3 m = o - c;
  const float cc = Vector3::Dot(m, m) - r * r;
  if (cc < 0) return false;  // inside
  const float b = Vector3::Dot(m, d);
  if (b > 0) return false;  // outside and moving away
  const float disc = b * b - cc;
  if (disc < 0) return false;
  // From a start on the surface, rounding can push the root slightly below zero; the clamp keeps
  // travel non-negative.
  const float tt = std::max(0.0f, -b - std::sqrt(disc));
  if (tt > maxT) return false;
  t = tt;
  normal = (m + d * tt).normalized();
  return true;
}

// Takes the earliest hit among the cylinder side and the two end spheres. A segment of almost no
// length skips the side, which would need a division by len, and leaves the spheres to answer.
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float maxT, float& t,
                Vector3& normal) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if ((ClosestPointOnSegment(o, a, b) - o).sqrMagnitude() < r * r) return false;  // inside
  bool found = false;
  float best = maxT;
  Vector3 bestN;
  if (len2 > 1e-12f) {
    // Side of the cylinder between the cap centres.
    const float len = std::sqrt(len2);
    const Vector3 u = ab / len;
    const Vector3 w = o - a;
    // Removing the part along the axis turns the side test into a ray against a circle. dp is
    // generally shorter than 1, so the quadratic needs its full A term. If A is nearly zero the
    // ray runs along the axis and can enter only through an end.
    const Vector3 dp = d - u * Vector3::Dot(d, u);
    const Vector3 wp = w - u * Vector3::Dot(w, u);
    const float A = Vector3::Dot(dp, dp);
    if (A > kParallel) {
      const float B = 2.0f * Vector3::Dot(wp, dp);
      const float C = Vector3::Dot(wp, wp) - r * r;
      const float disc = B * B - 4 * A * C;
      if (disc >= 0) {
        const float tt = (-B - std::sqrt(disc)) / (2 * A);
        if (tt >= 0 && tt <= best) {
          // The quadratic describes an endless cylinder; s is the hit's distance from a along the
          // axis, and outside 0..len the end spheres decide.
          const float s = Vector3::Dot(w + d * tt, u);
          if (s >= 0 && s <= len) {
            best = tt;
            bestN = (wp + dp * tt) / r;
            found = true;
          }
        }
      }
    }
  }
  float ts;
  Vector3 ns;
  // Passing best as the limit drops hits farther than the one already held. The found test still
  // lets a first hit at exactly maxT count.
  if (RaySphere(o, d, a, r, best, ts, ns) && (!found || ts < best)) {
    best = ts;
    bestN = ns;
    found = true;
  }
  if (RaySphere(o, d, b, r, best, ts, ns) && (!found || ts < best)) {
    best = ts;
    bestN = ns;
    found = true;
  }
  if (!found) return false;
  t = best;
  normal = bestN.normalized();
  return true;
}

// A point inside the box comes back unchanged, which makes its distance in SqDistancePointBox
// zero. The half extents must not be negative, since std::clamp needs its lower bound not above
// its upper one.
Vector3 ClosestPointOnBox(const Vector3& p, const Vector3& h) {
  return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

float SqDistancePointBox(const Vector3& p, const Vector3& h) { return (ClosestPointOnBox(p, h) - p).sqrMagnitude(); }

// Projects p onto the line and clamps to the ends. A segment too short to divide by its squared
// length counts as the point a.
Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 < 1e-12f) return a;
  const float s = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * s;
}

bool SphereSweepBox(const Vector3& o, const Vector3& d, float r, const Vector3& h, float maxT, float& t, Vector3& point,
                    Vector3& normal) {
  // Against the box grown by r; where that entry lies beyond an edge or a corner, the rounded
  // part there decides.
  if (SqDistancePointBox(o, h) <= r * r) return false;  // overlapping at the start
  const Vector3 grown(h.x + r, h.y + r, h.z + r);
  float te = 0;
  Vector3 ne;
  Vector3 p = o;
  // Uses the same strict comparisons as RayBox, which reports no hit from an inside start. Such a
  // start lies in the gap between the square and the rounded corner, so the sweep is judged from o
  // itself.
  const bool insideGrown = std::fabs(o.x) < grown.x && std::fabs(o.y) < grown.y && std::fabs(o.z) < grown.z;
  if (!insideGrown) {
    if (!RayBox(o, d, grown, maxT, te, ne)) return false;
    p = o + d * te;
  }
  int outside = 0;
  int axes[3];
  for (int i = 0; i < 3; ++i)
    if (p[i] < -h[i] || p[i] > h[i]) axes[outside++] = i;
  // At most one axis outside means the entry is on a flat face, where growing by r is exact. With
  // h = 1 on each axis, r = 0.5, o = (-4, 0, 0) and d = +x, te is 2.5 and the contact is (-1, 0,
  // 0). A start inside the grown box does not get here with ne unset: with one axis outside it
  // would be closer than r and already rejected as overlapping.
  if (outside <= 1) {
    t = te;
    normal = ne;
    point = ClosestPointOnBox(p, h);
    return true;
  }
  // Edges of the region: capsules along the box edges next to the entry point.
  auto corner = [&](int skipAxis) {
    Vector3 c;
    for (int i = 0; i < 3; ++i) c[i] = (i == skipAxis) ? 0.0f : (p[i] < 0 ? -h[i] : h[i]);
    return c;
  };
  bool found = false;
  float best = maxT;
  Vector3 bestN;
  auto tryEdge = [&](int along) {
    Vector3 mid = corner(along);
    Vector3 a = mid, b = mid;
    a[along] = -h[along];
    b[along] = h[along];
    float tc;
    Vector3 nc;
    if (RayCapsule(o, d, a, b, r, best, tc, nc) && (!found || tc < best)) {
      best = tc;
      bestN = nc;
      found = true;
    }
  };
  if (outside == 2) {
    // The axis indices add up to 3, so this gives the remaining one: outside on 0 and 2 leaves 1,
    // an edge along y.
    const int along = 3 - axes[0] - axes[1];
    tryEdge(along);
  } else {
    tryEdge(0);
    tryEdge(1);
    tryEdge(2);
  }
  if (!found) return false;
  t = best;
  const Vector3 c = o + d * best;
  point = ClosestPointOnBox(c, h);
  const Vector3 n = c - point;
  // The normal runs from the contact to the sphere's centre. When r is tiny the two nearly
  // coincide and the difference has no usable direction, so the capsule's normal stands in.
  normal = n.sqrMagnitude() > 1e-12f ? n.normalized() : bestN;
  return true;
}

// Minimises over the two infinite lines first, then clamps. For (0,0,0)-(4,0,0) and
// (1,1,0)-(1,3,0), s = 0.25 and t = -0.5; t becomes 0, s is worked out again as 0.25, and the
// result is 1. Segments of almost no length are treated as points to avoid dividing by a or e.
float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                     Vector3& c2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s, t;
  if (a <= 1e-12f && e <= 1e-12f) {
    c1 = p1;
    c2 = p2;
    return (c1 - c2).sqrMagnitude();
  }
  if (a <= 1e-12f) {
    s = 0;
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
      t = 0;
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // A zero denom means parallel lines, where s has no single best value; starting from 0 still
      // lets t and the clamps below find a closest pair.
      s = denom != 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is moved to an end of the second segment, the old s no longer fits, so that end is
      // projected onto the first segment again.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return (c1 - c2).sqrMagnitude();
}

// Checks which region of the triangle p projects into: corners first, then edges, then the inside.
// The edge tests rely on the corner cases having returned. va, vb and vc are unscaled weights of
// a, b and c; for a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,1,3) they are 128, 64 and 64,
// giving (1,1,0).
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  const Vector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vector3 bp = p - b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace engine::geom
