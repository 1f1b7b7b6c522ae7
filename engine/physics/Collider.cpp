/*
 * Connects colliders to the Bullet world and describes their shapes to it. Enabling hands the
 * collider over, and node_ links the two from then on; later operations test it, because a null
 * node_ means the collider is out of physics. Setters store the new value first and then ask the
 * world to rebuild or refresh, so settings made while out of physics simply stay in the fields.
 * Each concrete collider packs its fields into a ColliderShapeInfo, and queries bring transforms
 * up to date before they measure anything.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

// node_ and materialIsInstance_ keep their defaults, null and false. The copy is therefore not
// registered, and it points at the same material object as the source until its own material()
// call makes a separate one.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), sharedMaterial_(other.sharedMaterial_) {}

// A collider destroyed while still registered has to leave the world here, or its node would keep
// pointing at a dead object.
Collider::~Collider() {
  if (node_) node_->home->RemoveCollider(*this);
}

void Collider::EngineEnable() { World().AddCollider(*this); }

void Collider::EngineDisable() {
  if (node_) node_->home->RemoveCollider(*this);
}

void Collider::EngineLayerChanged() {
  if (node_) node_->home->ColliderLayerChanged(*node_);
}

// Called after the field is written. Out of physics there is no shape to rebuild, so the call does
// nothing.
void Collider::ShapeChanged() {
  if (node_) node_->home->RebuildCollider(*node_);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // Out of physics the stored flag is enough: there are no touching pairs to forget and no shape
  // to rebuild.
  if (!node_) return;
  // The pair changes kind: what was touching starts again with an enter.
  BulletWorld& w = *node_->home;
  w.ForgetPairsOf(*node_);
  w.RebuildCollider(*node_);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  if (node_ && node_->body) return Ref<Rigidbody>(node_->body->rb);
  return {};
}

Bounds Collider::bounds() const {
  if (!node_ || !node_->shape) return Bounds();
  BulletWorld& w = *node_->home;
  // Applies pending transform writes first, so a collider that was just moved reports its box at
  // the new place.
  w.SyncTransforms();
  btVector3 lo, hi;
  w.AabbOf(*node_, lo, hi);
  Bounds b;
  b.SetMinMax(FromBt(lo), FromBt(hi));
  return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  if (!node_ || !node_->shape) return position;
  BulletWorld& w = *node_->home;
  w.SyncTransforms();
  return w.ClosestPointOn(*node_, position);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  hit = RaycastHit();
  if (!node_ || !node_->shape) return false;
  const Vector3 dir = ray.direction.normalized();
  // The negated comparison turns away NaN as well as negative distances. A direction that
  // normalizes to zero is a miss too, and hit has already been reset by then.
  if (dir == Vector3::zero || !(maxDistance >= 0)) return false;
  BulletWorld& w = *node_->home;
  w.SyncTransforms();
  // Must follow SyncTransforms, so that the trees are brought up to date with the synced
  // positions.
  w.EnsureQueryTrees();
  QueryHit h;
  if (!w.RayNode(*node_, ray.origin, dir, maxDistance, h)) return false;
  hit = w.ToHit(h);
  return true;
}

// Clearing the instance flag means the next material() call copies this material instead of
// handing out the shared object.
void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
  sharedMaterial_ = std::move(material);
  materialIsInstance_ = false;
  if (node_) {
    // The node holds a raw pointer while sharedMaterial_ owns the object, so the two must be
    // changed together or the node would be left with a dangling pointer.
    node_->material = sharedMaterial_.get();
    node_->home->MaterialChanged(*node_);
  }
}

std::shared_ptr<PhysicMaterial> Collider::material() {
  if (!materialIsInstance_) {
    // Without a shared material the copy starts from a fresh one named "Default", giving "Default
    // (Instance)". The shared original is never modified.
    auto copy = std::make_shared<PhysicMaterial>(sharedMaterial_ ? *sharedMaterial_ : PhysicMaterial("Default"));
    copy->name += " (Instance)";
    sharedMaterial_ = std::move(copy);
    materialIsInstance_ = true;
    if (node_) {
      node_->material = sharedMaterial_.get();
      node_->home->MaterialChanged(*node_);
    }
  }
  return sharedMaterial_;
}

// Adopts the given object as this collider's own without copying it, so material() later returns
// this same object.
void Collider::SetMaterial(std::shared_ptr<PhysicMaterial> material) {
  sharedMaterial_ = std::move(material);
  materialIsInstance_ = true;
  if (node_) {
    node_->material = sharedMaterial_.get();
    node_->home->MaterialChanged(*node_);
  }
}

// ---------------------------------------------------------------- shapes

void Collider::SetShapeValue(float& field, float value) {
  if (field == value) return;
  field = value;
  ShapeChanged();
}
void Collider::SetShapeValue(Vector3& field, const Vector3& value) {
  if (field.x == value.x && field.y == value.y && field.z == value.z) return;
  field = value;
  ShapeChanged();
}

void BoxCollider::SetCenter(const Vector3& c) { SetShapeValue(center_, c); }
void BoxCollider::SetSize(const Vector3& s) { SetShapeValue(size_, s); }
ColliderShapeInfo BoxCollider::ShapeInfo() const {
  ColliderShapeInfo s;
  s.kind = ColliderShapeKind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

void SphereCollider::SetCenter(const Vector3& c) { SetShapeValue(center_, c); }
void SphereCollider::SetRadius(float r) { SetShapeValue(radius_, r); }
ColliderShapeInfo SphereCollider::ShapeInfo() const {
  ColliderShapeInfo s;
  s.kind = ColliderShapeKind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

void CapsuleCollider::SetCenter(const Vector3& c) { SetShapeValue(center_, c); }
void CapsuleCollider::SetRadius(float r) { SetShapeValue(radius_, r); }
void CapsuleCollider::SetHeight(float h) { SetShapeValue(height_, h); }
// A bad axis is refused with a warning and the previous direction stays in force.
void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Warning("CapsuleCollider '" + gameObject().name() + "': direction " + std::to_string(axis) + " is not 0, 1 or 2", this);
    return;
  }
  if (axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}
ColliderShapeInfo CapsuleCollider::ShapeInfo() const {
  ColliderShapeInfo s;
  s.kind = ColliderShapeKind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

// A null mesh is accepted and clears the current one. A refused mesh leaves the old one in place.
// There is no equality test, so setting the same mesh again still rebuilds the shape.
void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  if (mesh) {
    const int count = static_cast<int>(mesh->vertices.size());
    // With 4 vertices the valid indices are 0 to 3, and the index count must be a multiple of 3.
    const bool bad = mesh->triangles.size() % 3 != 0 ||
                     std::any_of(mesh->triangles.begin(), mesh->triangles.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad) {
      Log::Error("MeshCollider '" + gameObject().name() + "': triangle index out of range", this);
      return;
    }
  }
  mesh_ = std::move(mesh);
  ShapeChanged();
}
// Goes through SetSharedMesh so that the same index checks apply.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  auto m = std::make_shared<CollisionMesh>();
  m->vertices = std::move(vertices);
  m->triangles = std::move(triangles);
  SetSharedMesh(std::move(m));
}
void MeshCollider::SetConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  ShapeChanged();
}
ColliderShapeInfo MeshCollider::ShapeInfo() const {
  ColliderShapeInfo s;
  s.kind = ColliderShapeKind::Mesh;
  s.mesh = mesh_;
  s.convex = convex_;
  return s;
}

// Returns 0 when the grid does not match its resolution or has no extent, which also protects the
// divisions and the sample lookups below.
float TerrainData::SampleHeight(float x, float z) const {
  if (resolution < 2 || heights.size() != static_cast<std::size_t>(resolution) * resolution || size.x <= 0 || size.z <= 0)
    return 0;
  const float last = static_cast<float>(resolution - 1);
  // Converts to grid units and clamps to the edges. With 3 samples over 100 units, x = 75 gives gx
  // = 1.5, which is cell 1 with fx = 0.5.
  const float gx = std::clamp(x / size.x * last, 0.0f, last), gz = std::clamp(z / size.z * last, 0.0f, last);
  // Capped at the last cell so that x0 + 1 stays a valid sample: at the far edge of a 3-sample
  // grid gx = 2 becomes cell 1 with fx = 1.
  const int x0 = std::min(static_cast<int>(gx), resolution - 2), z0 = std::min(static_cast<int>(gz), resolution - 2);
  const float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
  auto at = [&](int ix, int iz) { return heights[static_cast<std::size_t>(iz) * resolution + ix]; };
  // The same two triangles per cell as the collision surface (split from (x+1, z) to (x, z+1)).
  const float h00 = at(x0, z0), h10 = at(x0 + 1, z0), h01 = at(x0, z0 + 1), h11 = at(x0 + 1, z0 + 1);
  // Each triangle is interpolated from its own right-angle corner. With h00 = 0, h10 = 0.4, h01 =
  // 0.8 and fx = fz = 0.25 the first branch gives 0.1 + 0.2 = 0.3, or 3 units when size.y is 10.
  const float h = fx + fz <= 1 ? h00 + (h10 - h00) * fx + (h01 - h00) * fz
                               : h11 + (h01 - h11) * (1 - fx) + (h10 - h11) * (1 - fz);
  return h * size.y;
}

// A grid that does not match its resolution is refused and the old data stays; null clears the
// terrain.
void TerrainCollider::SetTerrainData(std::shared_ptr<const TerrainData> data) {
  if (data && (data->resolution < 2 || data->heights.size() != static_cast<std::size_t>(data->resolution) * data->resolution)) {
    Log::Error("TerrainCollider '" + gameObject().name() + "': height grid does not match its resolution", this);
    return;
  }
  data_ = std::move(data);
  ShapeChanged();
}

// Samples in local space and transforms the surface point back, so the result is a world height
// that includes the object's scale and rotation. Without data it is the object's own height.
float TerrainCollider::SampleHeight(const Vector3& worldPosition) const {
  if (!data_) return transform().position().y;
  const Vector3 local = transform().InverseTransformPoint(worldPosition);
  return transform().TransformPoint(Vector3(local.x, data_->SampleHeight(local.x, local.z), local.z)).y;
}

ColliderShapeInfo TerrainCollider::ShapeInfo() const {
  ColliderShapeInfo s;
  s.kind = ColliderShapeKind::Terrain;
  s.terrain = data_;
  return s;
}

}  // namespace engine
