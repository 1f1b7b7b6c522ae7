/*
 * Holds a box or mesh with its area and keeps itself in the world's source list while enabled,
 * where a bake finds it.
 */
#include "engine/nav/NavMeshSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavMeshWorldImpl.h"

namespace engine {

// registered_ stays false in the copy; copied as true, it would make EngineEnable return early and
// leave the copy unlisted.
NavMeshSource::NavMeshSource(const NavMeshSource& o)
    : Behaviour(o),
      shape_(o.shape_),
      center_(o.center_),
      size_(o.size_),
      vertices_(o.vertices_),
      triangles_(o.triangles_),
      area_(o.area_) {}

NavMeshSource::~NavMeshSource() {
  if (registered_) EngineDisable();
}

void NavMeshSource::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
}

void NavMeshSource::SetArea(int area) {
  if (area != NavMesh::Walkable && area != NavMesh::NotWalkable && area != NavMesh::Jump) {
    Log::Warning("NavMeshSource '" + name() + "': no area " + std::to_string(area), this);
    return;
  }
  area_ = area;
}

void NavMeshSource::EngineEnable() {
  if (registered_) return;
  NavMeshWorld::Get().impl().sources.push_back(this);
  registered_ = true;
}

void NavMeshSource::EngineDisable() {
  if (!registered_) return;
  registered_ = false;
  // The list holds raw pointers, so the destructor comes through here too; with no world there is
  // no list to leave.
  if (NavMeshWorld* w = NavMeshWorld::Find()) {
    auto& v = w->impl().sources;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

}  // namespace engine
