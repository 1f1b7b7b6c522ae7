#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/QueryGeometry.h"

namespace engine {

namespace {

constexpr float kFar = 1e6f;      // stands in for an unlimited reach
constexpr float kTouch = 1e-4f;   // closer than this counts as touching

// Exact stand-ins for the primitive colliders (the simulated box keeps a rounding margin).
struct ExactShape {
  std::optional<btBoxShape> box;
  std::optional<btSphereShape> sphere;
  std::optional<btCapsuleShape> capY;
  std::optional<btCapsuleShapeX> capX;
  std::optional<btCapsuleShapeZ> capZ;
  const btConvexShape* shape = nullptr;
};

void MakeExact(const ColliderNode& n, ExactShape& out) {
  switch (n.family) {
    case ShapeFamily::Box:
      out.box.emplace(ToBt(n.halfExtents));
      out.box->setMargin(0);
      out.shape = &*out.box;
      break;
    case ShapeFamily::Sphere:
      out.sphere.emplace(n.radius);
      out.shape = &*out.sphere;
      break;
    case ShapeFamily::Capsule:
      if (n.axis == 0) out.shape = &out.capX.emplace(n.radius, 2 * n.halfHeight);
      else if (n.axis == 1) out.shape = &out.capY.emplace(n.radius, 2 * n.halfHeight);
      else out.shape = &out.capZ.emplace(n.radius, 2 * n.halfHeight);
      break;
    case ShapeFamily::Hull:
      out.shape = static_cast<const btConvexShape*>(n.shape);
      break;
    default:
      break;
  }
}

struct QueryBullet {
  std::optional<btBoxShape> box;
  std::optional<btSphereShape> sphere;
  std::optional<btCapsuleShape> capsule;
  const btConvexShape* shape = nullptr;
};

void MakeQuery(const QueryShape& q, QueryBullet& out) {
  if (q.family == ShapeFamily::Box) {
    out.box.emplace(ToBt(q.halfExtents));
    out.box->setMargin(0);
    out.shape = &*out.box;
  } else if (q.family == ShapeFamily::Capsule) {
    out.shape = &out.capsule.emplace(q.radius, 2 * q.halfHeight);
  } else {
    out.shape = &out.sphere.emplace(q.radius);
  }
}

btTransform QueryPose(const QueryShape& q, const Vector3& offset) { return Pose(q.center + offset, q.rotation); }

// Signed distance between two convex shapes (negative when they overlap), the normal from b
// towards a and the closest point on b.
bool ConvexDistance(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb,
                    float& distance, btVector3& normalOnB, btVector3& pointOnB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(a, b, &simplex, &epa);
  btDiscreteCollisionDetectorInterface::ClosestPointInput in;
  in.m_transformA = ta;
  in.m_transformB = tb;
  in.m_maximumDistanceSquared = BT_LARGE_FLOAT;
  btPointCollector out;
  gjk.getClosestPoints(in, out, nullptr);
  if (!out.m_hasResult) return false;
  distance = out.m_distance;
  normalOnB = out.m_normalOnBInWorld;
  pointOnB = out.m_pointInWorld;
  return true;
}

bool InsideHull(const std::vector<btVector4>& planes, const btVector3& p) {
  if (planes.empty()) return false;
  for (const btVector4& pl : planes)
    if (pl.x() * p.x() + pl.y() * p.y() + pl.z() * p.z() - pl.w() >= 0) return false;
  return true;
}

bool RayHull(const std::vector<btVector4>& planes, const btVector3& o, const btVector3& d, float maxT, float& t,
             btVector3& normal) {
  if (planes.empty() || InsideHull(planes, o)) return false;
  float enter = 0, exit = maxT;
  int enterPlane = -1;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    const btVector3 n(planes[i].x(), planes[i].y(), planes[i].z());
    const float dist = n.dot(o) - planes[i].w();  // > 0 outside this plane
    const float den = n.dot(d);
    if (std::fabs(den) < 1e-9f) {
      if (dist > 0) return false;
      continue;
    }
    const float s = -dist / den;
    if (den < 0) {
      if (s > enter || enterPlane < 0) {
        if (s >= enter) {
          enter = s;
          enterPlane = static_cast<int>(i);
        }
      }
    } else {
      exit = std::min(exit, s);
    }
    if (enter > exit) return false;
  }
  if (enterPlane < 0) return false;
  t = enter;
  normal = btVector3(planes[enterPlane].x(), planes[enterPlane].y(), planes[enterPlane].z());
  return true;
}

// Front face normal of a mesh triangle in the collider frame.
btVector3 TriangleNormal(const ColliderNode& n, int triangle) {
  if (!n.mesh || triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= n.mesh->triangles.size() + 0)
    return btVector3(0, 0, 0);
  const auto& v = n.mesh->vertices;
  const auto& t = n.mesh->triangles;
  const std::size_t k = static_cast<std::size_t>(triangle) * 3;
  const Vector3 a = Vector3::Scale(v[t[k]], n.scale), b = Vector3::Scale(v[t[k + 1]], n.scale),
                c = Vector3::Scale(v[t[k + 2]], n.scale);
  return ToBt(Vector3::Cross(b - a, c - a));
}

struct NearestConvexCast : btCollisionWorld::ClosestConvexResultCallback {
  const ColliderNode* node;
  btVector3 dirWorld;
  btTransform frame;
  NearestConvexCast(const btVector3& from, const btVector3& to, const ColliderNode* n, const btTransform& f)
      : ClosestConvexResultCallback(from, to), node(n), dirWorld((to - from).normalized()), frame(f) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    if (node->family == ShapeFamily::Mesh && r.m_localShapeInfo) {
      const btVector3 front = frame.getBasis() * TriangleNormal(*node, r.m_localShapeInfo->m_triangleIndex);
      if (front.dot(dirWorld) > 0) return m_closestHitFraction;  // from behind
    }
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

bool ConcaveOverlap(btCollisionWorld& world, const ColliderNode& n, const btConvexShape* shape, const btTransform& pose) {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btConvexShape*>(shape));
  probe.setWorldTransform(pose);
  struct Hit : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
      if (cp.getDistance() <= kTouch) hit = true;
      return 0;
    }
  } cb;
  world.contactPairTest(&probe, n.carrier->co, cb);
  return cb.hit;
}

}  // namespace

// ---------------------------------------------------------------- gathering

bool BulletWorld::Accept(const ColliderNode& n, int mask, QueryTriggerInteraction q) const {
  if (!n.shape) return false;
  if (!((static_cast<std::uint32_t>(mask) >> n.layer) & 1u)) return false;
  if (n.trigger) {
    if (q == QueryTriggerInteraction::Ignore) return false;
    if (q == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers) return false;
  }
  return true;
}

template <class F>
void BulletWorld::GatherAlong(const Vector3& origin, const Vector3& dir, float length, const Vector3& halfSize,
                              const float& limit, F&& onNode) {
  // Nearer boxes first; a box starting past `limit` (the nearest hit so far, for single-hit
  // queries) is not opened.
  const float o[3] = {origin.x, origin.y, origin.z};
  const float h[3] = {halfSize.x, halfSize.y, halfSize.z};
  auto inverse = [](float d) { return std::fabs(d) < 1e-12f ? std::copysign(1e18f, d) : 1.0f / d; };
  const float inv[3] = {inverse(dir.x), inverse(dir.y), inverse(dir.z)};
  auto visit = [&](Carrier* c) {
    for (ColliderNode* n : c->colliders) onNode(n);
  };
  staticTree.Ray(o, inv, length, h, limit, [&](void* p) { onNode(static_cast<ColliderNode*>(p)); });
  bodyTree.Ray(o, inv, length, h, limit, [&](void* p) { visit(static_cast<Carrier*>(p)); });
  for (std::size_t i = 0; i < looseStatics.size(); ++i) {
    Carrier* c = looseStatics[i];
    const btBroadphaseProxy* p = c->co->getBroadphaseHandle();
    const float lo[3] = {p->m_aabbMin.x(), p->m_aabbMin.y(), p->m_aabbMin.z()};
    const float hi[3] = {p->m_aabbMax.x(), p->m_aabbMax.y(), p->m_aabbMax.z()};
    if (QueryTree::Entry(lo, hi, o, inv, h, length) <= limit) visit(c);
  }
}

template <class F>
void BulletWorld::GatherBox(const Vector3& lo, const Vector3& hi, F&& onNode) {
  const float l[3] = {lo.x, lo.y, lo.z}, u[3] = {hi.x, hi.y, hi.z};
  auto visit = [&](Carrier* c) {
    for (ColliderNode* n : c->colliders) onNode(n);
  };
  staticTree.Box(l, u, [&](void* p) { onNode(static_cast<ColliderNode*>(p)); });
  bodyTree.Box(l, u, [&](void* p) { visit(static_cast<Carrier*>(p)); });
  for (Carrier* c : looseStatics) {
    const btBroadphaseProxy* p = c->co->getBroadphaseHandle();
    if (p->m_aabbMin.x() <= u[0] && p->m_aabbMax.x() >= l[0] && p->m_aabbMin.y() <= u[1] && p->m_aabbMax.y() >= l[1] &&
        p->m_aabbMin.z() <= u[2] && p->m_aabbMax.z() >= l[2])
      visit(c);
  }
}

void BulletWorld::AabbOf(const ColliderNode& n, btVector3& lo, btVector3& hi) const {
  n.shape->getAabb(WorldFrame(n), lo, hi);
}

RaycastHit BulletWorld::ToHit(const QueryHit& h) const {
  RaycastHit r;
  r.point = h.point;
  r.normal = h.normal;
  r.distance = h.distance;
  const ColliderNode& n = *h.node;
  r.collider = Ref<Collider>(n.collider);
  if (n.body) {
    r.rigidbody = Ref<Rigidbody>(n.body->rb);
    r.transform = Ref<Transform>(&n.body->rb->transform());
  } else {
    r.transform = Ref<Transform>(&n.collider->transform());
  }
  return r;
}

// ---------------------------------------------------------------- one collider

bool BulletWorld::RayNode(const ColliderNode& n, const Vector3& origin, const Vector3& dir, float maxT, QueryHit& hit) {
  const btTransform w = WorldFrame(n);
  const btTransform inv = w.inverse();
  const Vector3 lo = FromBt(inv * ToBt(origin));
  const Vector3 ld = FromBt(inv.getBasis() * ToBt(dir));
  float t = 0;
  Vector3 nl;
  bool found = false;
  switch (n.family) {
    case ShapeFamily::Box:
      found = geom::RayBox(lo, ld, n.halfExtents, maxT, t, nl);
      break;
    case ShapeFamily::Sphere:
      found = geom::RaySphere(lo, ld, Vector3::zero, n.radius, maxT, t, nl);
      break;
    case ShapeFamily::Capsule: {
      Vector3 a, b;
      a[n.axis] = -n.halfHeight;
      b[n.axis] = n.halfHeight;
      found = geom::RayCapsule(lo, ld, a, b, n.radius, maxT, t, nl);
      break;
    }
    case ShapeFamily::Hull: {
      btVector3 bn;
      found = RayHull(n.hullPlanes, ToBt(lo), ToBt(ld), maxT, t, bn);
      nl = FromBt(bn);
      break;
    }
    case ShapeFamily::Mesh:
    case ShapeFamily::Terrain: {
      const float reach = std::min(maxT, kFar);
      const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      if (n.family == ShapeFamily::Mesh) cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
      btTransform tf, tt;
      tf.setIdentity();
      tt.setIdentity();
      tf.setOrigin(from);
      tt.setOrigin(to);
      btCollisionWorld::rayTestSingle(tf, tt, n.carrier->co, n.shape, w, cb);
      if (!cb.hasHit()) return false;
      hit.node = const_cast<ColliderNode*>(&n);
      hit.distance = cb.m_closestHitFraction * reach;
      hit.point = origin + dir * hit.distance;
      hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
      hit.startOverlap = false;
      return true;
    }
    default:
      return false;
  }
  if (!found) return false;
  hit.node = const_cast<ColliderNode*>(&n);
  hit.distance = t;
  hit.point = origin + dir * t;
  hit.normal = FromBt(w.getBasis() * ToBt(nl)).normalized();
  hit.startOverlap = false;
  return true;
}

bool BulletWorld::OverlapNode(const ColliderNode& n, const QueryShape& s) {
  const btTransform w = WorldFrame(n);
  const btTransform inv = w.inverse();
  if (s.family == ShapeFamily::Sphere) {
    const Vector3 c = FromBt(inv * ToBt(s.center));
    switch (n.family) {
      case ShapeFamily::Box:
        return geom::SqDistancePointBox(c, n.halfExtents) <= (s.radius + kTouch) * (s.radius + kTouch);
      case ShapeFamily::Sphere:
        return c.magnitude() <= n.radius + s.radius + kTouch;
      case ShapeFamily::Capsule: {
        Vector3 a, b;
        a[n.axis] = -n.halfHeight;
        b[n.axis] = n.halfHeight;
        return (geom::ClosestPointOnSegment(c, a, b) - c).magnitude() <= n.radius + s.radius + kTouch;
      }
      default:
        break;
    }
  } else if (s.family == ShapeFamily::Capsule && (n.family == ShapeFamily::Sphere || n.family == ShapeFamily::Capsule)) {
    Vector3 a, b;
    a[n.axis] = -n.halfHeight;
    b[n.axis] = n.halfHeight;
    const Vector3 p0 = FromBt(inv * ToBt(s.p0)), p1 = FromBt(inv * ToBt(s.p1));
    Vector3 c1, c2;
    const float d2 = n.family == ShapeFamily::Sphere ? (geom::ClosestPointOnSegment(Vector3::zero, p0, p1)).sqrMagnitude()
                                                     : geom::SegmentSegment(p0, p1, a, b, c1, c2);
    const float reach = n.radius + s.radius + kTouch;
    return d2 <= reach * reach;
  }
  QueryBullet q;
  MakeQuery(s, q);
  const btTransform pose = QueryPose(s, Vector3::zero);
  if (n.family == ShapeFamily::Mesh || n.family == ShapeFamily::Terrain) return ConcaveOverlap(*world, n, q.shape, pose);
  ExactShape target;
  MakeExact(n, target);
  if (!target.shape) return false;
  float d;
  btVector3 normal, point;
  if (!ConvexDistance(q.shape, pose, target.shape, w, d, normal, point)) return false;
  return d <= kTouch;
}

bool BulletWorld::SweepNode(const ColliderNode& n, const QueryShape& s, const Vector3& dir, float maxT, QueryHit& hit) {
  hit.node = const_cast<ColliderNode*>(&n);
  if (OverlapNode(n, s)) {
    hit.startOverlap = true;
    hit.distance = 0;
    hit.point = Vector3::zero;
    hit.normal = -dir;
    return true;
  }
  hit.startOverlap = false;
  const btTransform w = WorldFrame(n);
  if (s.family == ShapeFamily::Sphere &&
      (n.family == ShapeFamily::Box || n.family == ShapeFamily::Sphere || n.family == ShapeFamily::Capsule)) {
    const btTransform inv = w.inverse();
    const Vector3 lo = FromBt(inv * ToBt(s.center));
    const Vector3 ld = FromBt(inv.getBasis() * ToBt(dir));
    float t;
    Vector3 pl, nl;
    bool found = false;
    if (n.family == ShapeFamily::Box) {
      found = geom::SphereSweepBox(lo, ld, s.radius, n.halfExtents, maxT, t, pl, nl);
    } else if (n.family == ShapeFamily::Sphere) {
      found = geom::RaySphere(lo, ld, Vector3::zero, n.radius + s.radius, maxT, t, nl);
      pl = nl * n.radius;
    } else {
      Vector3 a, b;
      a[n.axis] = -n.halfHeight;
      b[n.axis] = n.halfHeight;
      found = geom::RayCapsule(lo, ld, a, b, n.radius + s.radius, maxT, t, nl);
      pl = lo + ld * t - nl * s.radius;
    }
    if (!found) return false;
    hit.distance = t;
    hit.point = FromBt(w * ToBt(pl));
    hit.normal = FromBt(w.getBasis() * ToBt(nl)).normalized();
    return true;
  }
  QueryBullet q;
  MakeQuery(s, q);
  if (n.family == ShapeFamily::Mesh || n.family == ShapeFamily::Terrain) {
    const float reach = std::min(maxT, kFar);
    const btTransform from = QueryPose(s, Vector3::zero), to = QueryPose(s, dir * reach);
    NearestConvexCast cb(from.getOrigin(), to.getOrigin(), &n, w);
    btCollisionWorld::objectQuerySingle(q.shape, from, to, n.carrier->co, n.shape, w, cb, 0);
    if (!cb.hasHit()) return false;
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    return true;
  }
  ExactShape target;
  MakeExact(n, target);
  if (!target.shape) return false;
  // Conservative advancement: never past the plane that separates the shapes.
  float t = 0;
  for (int iter = 0; iter < 48; ++iter) {
    float d;
    btVector3 normal, point;
    if (!ConvexDistance(q.shape, QueryPose(s, dir * t), target.shape, w, d, normal, point)) return false;
    if (d <= kTouch) {
      hit.distance = t;
      hit.point = FromBt(point);
      hit.normal = FromBt(normal.normalized());
      return true;
    }
    const float approach = -normal.dot(ToBt(dir));
    if (approach <= 1e-6f) return false;
    t += d / approach;
    if (t > maxT) return false;
  }
  return false;
}

Vector3 BulletWorld::ClosestPointOn(const ColliderNode& n, const Vector3& p) {
  const btTransform w = WorldFrame(n);
  const btTransform inv = w.inverse();
  const Vector3 l = FromBt(inv * ToBt(p));
  auto world = [&](const Vector3& v) { return FromBt(w * ToBt(v)); };
  switch (n.family) {
    case ShapeFamily::Box:
      return world(geom::ClosestPointOnBox(l, n.halfExtents));
    case ShapeFamily::Sphere: {
      const float m = l.magnitude();
      return m <= n.radius ? p : world(l * (n.radius / m));
    }
    case ShapeFamily::Capsule: {
      Vector3 a, b;
      a[n.axis] = -n.halfHeight;
      b[n.axis] = n.halfHeight;
      const Vector3 c = geom::ClosestPointOnSegment(l, a, b);
      const Vector3 off = l - c;
      const float m = off.magnitude();
      return m <= n.radius ? p : world(c + off * (n.radius / m));
    }
    case ShapeFamily::Hull: {
      if (InsideHull(n.hullPlanes, ToBt(l))) return p;
      btSphereShape point(0);
      float d;
      btVector3 normal, onHull;
      if (!ConvexDistance(&point, Pose(p, Quaternion::identity), static_cast<const btConvexShape*>(n.shape), w, d, normal, onHull))
        return p;
      return FromBt(onHull);
    }
    case ShapeFamily::Mesh: {
      Vector3 best = p;
      float bestD = Mathf::Infinity;
      const auto& v = n.mesh->vertices;
      const auto& t = n.mesh->triangles;
      for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
        const Vector3 c = geom::ClosestPointOnTriangle(l, Vector3::Scale(v[t[k]], n.scale), Vector3::Scale(v[t[k + 1]], n.scale),
                                                        Vector3::Scale(v[t[k + 2]], n.scale));
        const float d = (c - l).sqrMagnitude();
        if (d < bestD) {
          bestD = d;
          best = c;
        }
      }
      return bestD < Mathf::Infinity ? world(best) : p;
    }
    case ShapeFamily::Terrain: {
      auto* terrain = dynamic_cast<TerrainCollider*>(n.collider);
      if (!terrain) return p;
      const float h = terrain->SampleHeight(p);
      if (p.y <= h) return p;
      // The surface point straight below bounds the search.
      const float reach = p.y - h;
      btVector3 lo = ToBt(p) - btVector3(reach, reach + 1, reach), hi = ToBt(p) + btVector3(reach, reach, reach);
      struct Nearest : btTriangleCallback {
        btVector3 target, best;
        btScalar bestD = BT_LARGE_FLOAT;
        void processTriangle(btVector3* tri, int, int) override {
          const Vector3 c = geom::ClosestPointOnTriangle(FromBt(target), FromBt(tri[0]), FromBt(tri[1]), FromBt(tri[2]));
          const btScalar d = (ToBt(c) - target).length2();
          if (d < bestD) {
            bestD = d;
            best = ToBt(c);
          }
        }
      } cb;
      cb.target = inv * ToBt(p);
      btVector3 llo, lhi;
      btTransformAabb(lo, hi, 0, inv, llo, lhi);
      static_cast<const btConcaveShape*>(n.shape)->processAllTriangles(&cb, llo, lhi);
      return cb.bestD < BT_LARGE_FLOAT ? FromBt(w * cb.best) : Vector3(p.x, h, p.z);
    }
    default:
      return p;
  }
}

// ---------------------------------------------------------------- all colliders

void BulletWorld::RayAll(const Vector3& origin, const Vector3& dir, float maxDistance, int mask, QueryTriggerInteraction q,
                         std::vector<QueryHit>& out, bool nearestOnly) {
  out.clear();
  const float far = std::min(maxDistance, kFar);
  float best = far;
  GatherAlong(origin, dir, far, Vector3::zero, best, [&](ColliderNode* n) {
    if (!Accept(*n, mask, q)) return;
    QueryHit h;
    if (!RayNode(*n, origin, dir, nearestOnly ? best : far, h)) return;
    out.push_back(h);
    if (nearestOnly) best = std::min(best, h.distance);
  });
  std::sort(out.begin(), out.end(), [](const QueryHit& a, const QueryHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.node->seq < b.node->seq;
  });
}

namespace {
Vector3 QueryHalfSize(const QueryShape& s) {
  if (s.family == ShapeFamily::Sphere) return Vector3::one * s.radius;
  if (s.family == ShapeFamily::Capsule) {
    const Vector3 d = (s.p1 - s.p0) * 0.5f;
    return Vector3(std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)) + Vector3::one * s.radius;
  }
  const btMatrix3x3 r(ToBt(s.rotation));
  const btVector3 h = ToBt(s.halfExtents);
  return Vector3(r[0].absolute().dot(h), r[1].absolute().dot(h), r[2].absolute().dot(h));
}
}  // namespace

void BulletWorld::SweepAll(const QueryShape& shape, const Vector3& dir, float maxDistance, int mask,
                           QueryTriggerInteraction q, std::vector<QueryHit>& out, const BodyNode* skip, SweepMode mode) {
  out.clear();
  const float far = std::min(maxDistance, kFar);
  float best = far;
  GatherAlong(shape.center, dir, far, QueryHalfSize(shape), best, [&](ColliderNode* n) {
    if (!Accept(*n, mask, q)) return;
    if (skip && n->body == skip) return;
    QueryHit h;
    if (!SweepNode(*n, shape, dir, far, h)) return;
    if (mode == SweepMode::NearestPastOverlaps && h.startOverlap) return;
    out.push_back(h);
    if (mode != SweepMode::All) best = std::min(best, h.distance);
  });
  std::sort(out.begin(), out.end(), [](const QueryHit& a, const QueryHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.node->seq < b.node->seq;
  });
}

void BulletWorld::OverlapAll(const QueryShape& shape, int mask, QueryTriggerInteraction q, std::vector<ColliderNode*>& out) {
  out.clear();
  const Vector3 half = QueryHalfSize(shape) + Vector3::one * kTouch;
  GatherBox(shape.center - half, shape.center + half, [&](ColliderNode* n) {
    if (!Accept(*n, mask, q)) return;
    if (OverlapNode(*n, shape)) out.push_back(n);
  });
  std::sort(out.begin(), out.end(), [](const ColliderNode* a, const ColliderNode* b) { return a->seq < b->seq; });
}

}  // namespace engine
