#pragma once
// Marks a static object's geometry for the navigation bake: a box or a triangle mesh in the
// object's local space, following its world pose and scale at bake time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshSourceShape { Box, Mesh };

class NavMeshSource : public Behaviour {
  ENGINE_COMPONENT(NavMeshSource, Behaviour)
 public:
  NavMeshSource() = default;
  NavMeshSource(const NavMeshSource& other);
  ~NavMeshSource() override;

  NavMeshSourceShape shape() const { return shape_; }
  void SetShape(NavMeshSourceShape shape) { shape_ = shape; }

  // Box.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size) { size_ = size; }

  // Mesh: three indices into the vertices per triangle.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

  // NavMesh::Walkable, NotWalkable or Jump; anything else is refused with a warning.
  int area() const { return area_; }
  void SetArea(int area);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend class NavMeshWorld;
  NavMeshSourceShape shape_ = NavMeshSourceShape::Box;
  Vector3 center_;
  Vector3 size_ = Vector3::one;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  int area_ = 0;
  bool registered_ = false;
};

}  // namespace engine
