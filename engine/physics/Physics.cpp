/*
 * Implements the global physics settings and scene queries on top of the Bullet world. A query
 * checks its direction and distance where it has them, describes its volume as a QueryShape, syncs
 * the world through Ready(), and lets the world fill a scratch list that is then converted into
 * the caller's result type. The scratch lists belong to the world and are shared between queries,
 * so a result must be converted before the next query starts. Overloads taking a Ray or no hit
 * forward to the full versions.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {

// Queries see every transform write made so far.
BulletWorld& Ready() {
  // The order matters: transforms are synced first, so the query trees are brought up to date with
  // current positions.
  BulletWorld& w = World();
  w.SyncTransforms();
  w.EnsureQueryTrees();
  return w;
}

// Writes the normalized direction to unit and tells whether the cast can run. A zero direction, a
// negative distance and a NaN distance all fail, and the callers then report no hit.
bool Usable(const Vector3& direction, float maxDistance, Vector3& unit) {
  unit = direction.normalized();
  return unit.sqrMagnitude() > 0 && maxDistance >= 0;
}

// A negative radius counts as its absolute value, so -2 behaves like 2.
QueryShape SphereShape(const Vector3& c, float r) {
  QueryShape s;
  s.family = ShapeFamily::Sphere;
  s.center = c;
  s.radius = std::fabs(r);
  return s;
}

QueryShape BoxShape(const Vector3& c, const Vector3& h, const Quaternion& q) {
  QueryShape s;
  s.family = ShapeFamily::Box;
  s.center = c;
  // Negative extents are mirrored to positive ones, which describes the same box.
  s.halfExtents = Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
  s.rotation = q.normalized();
  return s;
}

// p0 and p1 are the centres of the two end spheres, so the radius extends beyond them. For (0, 0,
// 0) and (0, 2, 0) the centre is (0, 1, 0) and halfHeight is 1, caps not included.
QueryShape CapsuleShape(const Vector3& p0, const Vector3& p1, float r) {
  QueryShape s;
  s.family = ShapeFamily::Capsule;
  s.center = (p0 + p1) * 0.5f;
  s.radius = std::fabs(r);
  s.p0 = p0;
  s.p1 = p1;
  const Vector3 axis = p1 - p0;
  s.halfHeight = axis.magnitude() * 0.5f;
  // The capsule's own axis is Y, turned here onto the segment. When both points coincide there is
  // no axis to turn to, so the rotation stays identity and the shape is in effect a sphere.
  s.rotation = s.halfHeight > 0 ? Quaternion::FromToRotation(Vector3::up, axis) : Quaternion::identity;
  return s;
}

// Writes at most results.size() hits and returns the number written. Hits that do not fit are
// dropped, and entries past the returned count keep their old contents.
int Fill(const BulletWorld& w, const std::vector<QueryHit>& hits, std::span<RaycastHit> results) {
  const std::size_t n = std::min(hits.size(), results.size());
  for (std::size_t i = 0; i < n; ++i) results[i] = w.ToHit(hits[i]);
  return static_cast<int>(n);
}

std::vector<RaycastHit> All(const BulletWorld& w, const std::vector<QueryHit>& hits) {
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (const QueryHit& h : hits) out.push_back(w.ToHit(h));
  return out;
}

// Takes the first acceptable hit in list order, so it depends on the world putting the nearest one
// first. With skipStartOverlaps, shapes already touched at the start of the sweep are passed over.
bool First(const BulletWorld& w, const std::vector<QueryHit>& hits, RaycastHit& hit, bool skipStartOverlaps) {
  for (const QueryHit& h : hits) {
    if (skipStartOverlaps && h.startOverlap) continue;
    hit = w.ToHit(h);
    return true;
  }
  return false;
}

// Shared front end of the shape casts. On success hits points at the world's hitScratch, which the
// next query overwrites; on false it is not set, so callers must return without reading it.
bool Sweep(const QueryShape& shape, const Vector3& direction, float maxDistance, int mask, QueryTriggerInteraction q,
           std::vector<QueryHit>*& hits, SweepMode mode = SweepMode::All) {
  Vector3 dir;
  if (!Usable(direction, maxDistance, dir)) return false;
  BulletWorld& w = Ready();
  w.SweepAll(shape, dir, maxDistance, mask, q, w.hitScratch, nullptr, mode);
  hits = &w.hitScratch;
  return true;
}

std::vector<Ref<Collider>> Colliders(const std::vector<ColliderNode*>& nodes) {
  std::vector<Ref<Collider>> out;
  out.reserve(nodes.size());
  for (ColliderNode* n : nodes) out.emplace_back(n->collider);
  return out;
}

// Same contract as Fill: stops at the smaller of the two sizes and leaves the remaining entries
// alone.
int FillColliders(const std::vector<ColliderNode*>& nodes, std::span<Ref<Collider>> results) {
  const std::size_t n = std::min(nodes.size(), results.size());
  for (std::size_t i = 0; i < n; ++i) results[i] = Ref<Collider>(nodes[i]->collider);
  return static_cast<int>(n);
}

// Returns the world's own nodeScratch by reference, so callers convert or test it at once and do
// not keep it.
std::vector<ColliderNode*>& Overlaps(const QueryShape& shape, int mask, QueryTriggerInteraction q) {
  BulletWorld& w = Ready();
  w.OverlapAll(shape, mask, q, w.nodeScratch);
  return w.nodeScratch;
}

// Guards both the index into the layer matrix and the 1u << layer shift, which need 0 to 31.
bool LayerInRange(int layer) {
  if (layer >= 0 && layer <= 31) return true;
  Log::Warning("Physics: layer " + std::to_string(layer) + " out of range");
  return false;
}

}  // namespace

// ---------------------------------------------------------------- settings

Vector3 Physics::gravity() { return World().gravity; }

void Physics::SetGravity(const Vector3& g) {
  BulletWorld& w = World();
  w.gravity = g;
  // Sleeping bodies would not notice the new gravity, so every non-kinematic one is woken.
  // Kinematic bodies are not moved by gravity and are left as they are.
  for (BodyNode* b : w.bodies)
    if (!b->kinematic) b->rbt->activate(true);
}

bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }
void Physics::SyncTransforms() { World().SyncTransforms(); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!LayerInRange(a) || !LayerInRange(b)) return;
  BulletWorld& w = World();
  const bool collide = !ignore;
  // An unchanged setting returns early and avoids refreshing every filter in the world.
  if (w.LayersCollide(a, b) == collide) return;
  if (collide) {
    // The matrix is kept symmetric: bit b in row a and bit a in row b change together, so a lookup
    // gives the same answer in either order. For layers 3 and 5, row 3 changes bit 5 and row 5
    // changes bit 3.
    w.matrix[a] |= 1u << b;
    w.matrix[b] |= 1u << a;
  } else {
    w.matrix[a] &= ~(1u << b);
    w.matrix[b] &= ~(1u << a);
  }
  // Applies the new matrix to what is already in the world.
  w.RefreshAllFilters();
}

// An out-of-range layer logs a warning and counts as not ignored.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (!LayerInRange(a) || !LayerInRange(b)) return false;
  return !World().LayersCollide(a, b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // Only colliders in physics remember it: a disable forgets the pair anyway.
  ColliderNode* na = a.node();
  ColliderNode* nb = b.node();
  // A collider paired with itself is skipped, as is a pair in which either side is out of physics.
  if (!na || !nb || na == nb) return;
  BulletWorld& w = World();
  const bool now = w.Ignored(*na, *nb);
  // Besides saving work, this keeps each partner in the list at most once when the same pair is
  // ignored repeatedly.
  if (now == ignore) return;
  if (ignore) {
    // Both nodes list each other, so additions and removals have to be made on both sides.
    na->ignored.push_back(nb);
    nb->ignored.push_back(na);
  } else {
    na->ignored.erase(std::remove(na->ignored.begin(), na->ignored.end(), nb), na->ignored.end());
    nb->ignored.erase(std::remove(nb->ignored.begin(), nb->ignored.end(), na), nb->ignored.end());
  }
  if (na->carrier) w.RefreshFilter(*na->carrier);
  // Two colliders may share one carrier, in which case a single refresh is enough.
  if (nb->carrier && nb->carrier != na->carrier) w.RefreshFilter(*nb->carrier);
}

// False whenever either collider is out of physics, since the pair is remembered on the nodes.
bool Physics::GetIgnoreCollision(Collider& a, Collider& b) {
  ColliderNode* na = a.node();
  ColliderNode* nb = b.node();
  return na && nb && World().Ignored(*na, *nb);
}

// ---------------------------------------------------------------- rays

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QTI q) {
  // Reset before any check, so a miss or an unusable direction leaves a default hit instead of the
  // caller's old data.
  hit = RaycastHit();
  Vector3 dir;
  if (!Usable(direction, maxDistance, dir)) return false;
  BulletWorld& w = Ready();
  // The last argument is true for this single-hit query and false for the variants that return
  // every hit.
  w.RayAll(origin, dir, maxDistance, layerMask, q, w.hitScratch, true);
  // Start overlaps are not filtered out for rays.
  return First(w, w.hitScratch, hit, false);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, QTI q) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI q) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QTI q) {
  RaycastHit hit;
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QTI q) {
  Vector3 dir;
  if (!Usable(direction, maxDistance, dir)) return {};
  BulletWorld& w = Ready();
  w.RayAll(origin, dir, maxDistance, layerMask, q, w.hitScratch, false);
  return All(w, w.hitScratch);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI q) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

// Uses the caller's buffer for results and returns the count written. An unusable direction gives
// 0 and leaves the buffer untouched.
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QTI q) {
  Vector3 dir;
  if (!Usable(direction, maxDistance, dir)) return 0;
  BulletWorld& w = Ready();
  w.RayAll(origin, dir, maxDistance, layerMask, q, w.hitScratch, false);
  return Fill(w, w.hitScratch, results);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask, QTI q) {
  return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, QTI q) {
  const Vector3 d = end - start;
  // The difference vector supplies both direction and length: from (0, 0, 0) to (0, 3, 4) the ray
  // runs 5 units. When start and end coincide the direction is zero and the result is false.
  return Raycast(start, d, hit, d.magnitude(), layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QTI q) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask, q);
}

// ---------------------------------------------------------------- sphere casts

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QTI q) {
  hit = RaycastHit();
  std::vector<QueryHit>* hits;
  // The sweep mode and the true passed to First belong together: the sweep looks past shapes
  // overlapped at the start, and First skips any such entry still in the list.
  if (!Sweep(SphereShape(origin, radius), direction, maxDistance, layerMask, q, hits, SweepMode::NearestPastOverlaps))
    return false;
  // World() is enough here, because Sweep has already synced it and filled the list.
  return First(World(), *hits, hit, true);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask, QTI q) {
  return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask, QTI q) {
  RaycastHit hit;
  return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

// Unlike SphereCast, this sweeps in the default mode and does not filter start overlaps, so it can
// report colliders that the single-hit version skips.
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QTI q) {
  std::vector<QueryHit>* hits;
  if (!Sweep(SphereShape(origin, radius), direction, maxDistance, layerMask, q, hits)) return {};
  return All(World(), *hits);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask, QTI q) {
  return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, q);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask, QTI q) {
  std::vector<QueryHit>* hits;
  if (!Sweep(SphereShape(origin, radius), direction, maxDistance, layerMask, q, hits)) return 0;
  return Fill(World(), *hits, results);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                int layerMask, QTI q) {
  return SphereCastNonAlloc(ray.origin, radius, ray.direction, results, maxDistance, layerMask, q);
}

// ---------------------------------------------------------------- box and capsule casts

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask, QTI q) {
  hit = RaycastHit();
  std::vector<QueryHit>* hits;
  // Box casts use the plain Nearest mode and pass false to First, so a collider overlapped at the
  // start counts as a hit, where SphereCast would look past it.
  if (!Sweep(BoxShape(center, halfExtents, orientation), direction, maxDistance, layerMask, q, hits, SweepMode::Nearest))
    return false;
  return First(World(), *hits, hit, false);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask, QTI q) {
  RaycastHit hit;
  return BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation, float maxDistance, int layerMask, QTI q) {
  std::vector<QueryHit>* hits;
  if (!Sweep(BoxShape(center, halfExtents, orientation), direction, maxDistance, layerMask, q, hits)) return {};
  return All(World(), *hits);
}

// The orientation goes through BoxShape, which normalizes it, so a quaternion that has drifted
// slightly from unit length is accepted.
int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             int layerMask, QTI q) {
  std::vector<QueryHit>* hits;
  if (!Sweep(BoxShape(center, halfExtents, orientation), direction, maxDistance, layerMask, q, hits)) return 0;
  return Fill(World(), *hits, results);
}

bool Physics::CapsuleCast(const Vector3& p1, const Vector3& p2, float radius, const Vector3& direction, RaycastHit& hit,
                          float maxDistance, int layerMask, QTI q) {
  hit = RaycastHit();
  std::vector<QueryHit>* hits;
  // Start overlaps count as hits, as in BoxCast.
  if (!Sweep(CapsuleShape(p1, p2, radius), direction, maxDistance, layerMask, q, hits, SweepMode::Nearest)) return false;
  return First(World(), *hits, hit, false);
}

bool Physics::CapsuleCast(const Vector3& p1, const Vector3& p2, float radius, const Vector3& direction, float maxDistance,
                          int layerMask, QTI q) {
  RaycastHit hit;
  return CapsuleCast(p1, p2, radius, direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& p1, const Vector3& p2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask, QTI q) {
  std::vector<QueryHit>* hits;
  if (!Sweep(CapsuleShape(p1, p2, radius), direction, maxDistance, layerMask, q, hits)) return {};
  return All(World(), *hits);
}

// The return value is the number of entries written, so a result equal to the buffer size may mean
// that further hits were left out.
int Physics::CapsuleCastNonAlloc(const Vector3& p1, const Vector3& p2, float radius, const Vector3& direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask, QTI q) {
  std::vector<QueryHit>* hits;
  if (!Sweep(CapsuleShape(p1, p2, radius), direction, maxDistance, layerMask, q, hits)) return 0;
  return Fill(World(), *hits, results);
}

// ---------------------------------------------------------------- overlaps

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI q) {
  return Colliders(Overlaps(SphereShape(position, radius), layerMask, q));
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results, int layerMask,
                                   QTI q) {
  // The references are built from nodeScratch before this returns, so a later query cannot disturb
  // the caller's results.
  return FillColliders(Overlaps(SphereShape(position, radius), layerMask, q), results);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, int layerMask, QTI q) {
  return Colliders(Overlaps(BoxShape(center, halfExtents, orientation), layerMask, q));
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& orientation, int layerMask, QTI q) {
  // An empty results span gives 0 even when something overlaps; CheckBox answers the yes-or-no
  // question without a buffer.
  return FillColliders(Overlaps(BoxShape(center, halfExtents, orientation), layerMask, q), results);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(const Vector3& p0, const Vector3& p1, float radius, int layerMask,
                                                   QTI q) {
  return Colliders(Overlaps(CapsuleShape(p0, p1, radius), layerMask, q));
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& p0, const Vector3& p1, float radius, std::span<Ref<Collider>> results,
                                    int layerMask, QTI q) {
  return FillColliders(Overlaps(CapsuleShape(p0, p1, radius), layerMask, q), results);
}

// Runs the full overlap query and tests only whether the list is empty, so it agrees with
// OverlapSphere for the same arguments.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI q) {
  return !Overlaps(SphereShape(position, radius), layerMask, q).empty();
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       QTI q) {
  return !Overlaps(BoxShape(center, halfExtents, orientation), layerMask, q).empty();
}

// start and end are the centres of the end spheres, as in CapsuleShape, not the outer tips. For a
// capsule standing 2 units tall with radius 0.5 they lie 1 unit apart.
bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask, QTI q) {
  return !Overlaps(CapsuleShape(start, end, radius), layerMask, q).empty();
}

}  // namespace engine
