#pragma once
// Base of every collider: trigger flag, material, the body it belongs to, and the queries that
// concern this collider only. A collider takes part in physics while enabled and active.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"

namespace engine {

class Rigidbody;
struct ColliderNode;

// Triangles are index triples, clockwise when seen from the front (the side hits come from).
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// A height grid over a rectangle: heights[z * resolution + x] in [0, 1] of size.y.
struct TerrainData {
  int resolution = 0;                // samples per side (>= 2)
  Vector3 size = {100, 10, 100};     // x and z extent, y = height of a sample of 1
  std::vector<float> heights;
  // Height above the terrain origin at local (x, z) on the collision triangles, clamped to the edges.
  float SampleHeight(float x, float z) const;
};

enum class ColliderShapeKind { None, Box, Sphere, Capsule, Mesh, Terrain };

// What a collider looks like in its own transform's space, before the lossy scale.
struct ColliderShapeInfo {
  ColliderShapeKind kind = ColliderShapeKind::None;
  Vector3 center;
  Vector3 size;        // box
  float radius = 0;    // sphere, capsule
  float height = 0;    // capsule, caps included
  int direction = 1;   // capsule axis: 0 X, 1 Y, 2 Z
  std::shared_ptr<const CollisionMesh> mesh;
  bool convex = false;
  std::shared_ptr<const TerrainData> terrain;
};

class Collider : public Behaviour {
  ENGINE_COMPONENT(Collider, Behaviour)
 public:
  Collider() = default;
  Collider(const Collider& other);  // settings only; the copy registers itself
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // The nearest enabled body on this object or an ancestor, while this collider is in physics.
  Ref<Rigidbody> attachedRigidbody() const;
  // World axis-aligned box; empty while the collider is out of physics.
  Bounds bounds() const;
  // Nearest point of the collider to `position` (the position itself when inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  Vector3 ClosestPointOnBounds(const Vector3& position) const;
  // Against this collider only, whatever its layer or trigger flag.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
  // A copy of the shared material made on first access, from then on used by this collider only.
  std::shared_ptr<PhysicMaterial> material();
  void SetMaterial(std::shared_ptr<PhysicMaterial> material);

  virtual ColliderShapeInfo ShapeInfo() const = 0;
  ColliderNode* node() const { return node_; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineLayerChanged() override;
  // Subclasses call this when a shape value changes.
  void ShapeChanged();
  // Sets a shape value, rebuilding the shape only when it really changes (compared exactly:
  // Vector3's == is approximate).
  void SetShapeValue(float& field, float value);
  void SetShapeValue(Vector3& field, const Vector3& value);

 private:
  friend struct BulletWorld;
  ColliderNode* node_ = nullptr;
  bool isTrigger_ = false;
  bool materialIsInstance_ = false;
  std::shared_ptr<PhysicMaterial> sharedMaterial_;
};

}  // namespace engine
