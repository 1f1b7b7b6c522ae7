#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh: static, or on kinematic bodies. Convex meshes (hulls of the vertices) may
// also move with dynamic bodies; a non-convex mesh on a dynamic body is used as its hull.
class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider, Collider)
 public:
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  // Copies the data into a new mesh. Bad triangle indices refuse the mesh with an error.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);
  ColliderShapeInfo ShapeInfo() const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
