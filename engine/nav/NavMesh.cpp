/*
 * Forwards the static navigation calls to the one shared world object, which holds the settings,
 * the sources and the mesh. Geometry from code is checked, turned into world-space triangles and
 * appended to a list that a bake reads; adding or removing a source leaves the current mesh as it
 * is. Queries turn their area mask into a filter first.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/NavMeshWorldImpl.h"

namespace engine {

namespace {

NavMeshWorld::Impl& World() { return NavMeshWorld::Get().impl(); }

// Made anew for each query with the same ConfigureFilter that sets up the agents' filters, so a
// mask means the same to both.
dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter f;
  NavMeshWorld::Impl::ConfigureFilter(f, areaMask);
  return f;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Also catches the -1 that GetAreaFromName gives for an unknown name, so a misspelt area ends in a
// logged refusal and id 0.
bool KnownArea(int area) { return area == NavMesh::Walkable || area == NavMesh::NotWalkable || area == NavMesh::Jump; }

// Callers check the input first. Ids come from a counter, not from the list position, so removing
// one source leaves the ids of the others valid.
int AddCodeSource(std::vector<Vector3> vertices, std::vector<int> triangles, int area) {
  auto& w = World();
  NavMeshWorld::Impl::CodeSource s;
  s.id = w.nextSourceId++;
  s.vertices = std::move(vertices);
  s.triangles = std::move(triangles);
  s.area = area;
  w.codeSources.push_back(std::move(s));
  return w.codeSources.back().id;
}

}  // namespace

int NavMesh::GetAreaFromName(std::string_view name) {
  if (name == "Walkable") return Walkable;
  if (name == "Not Walkable") return NotWalkable;
  if (name == "Jump") return Jump;
  return -1;
}

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) { World().settings = settings; }
const NavMeshBuildSettings& NavMesh::buildSettings() { return World().settings; }

bool NavMesh::Bake() {
  auto& w = World();
  return w.Bake(w.settings);
}
bool NavMesh::Bake(const NavMeshBuildSettings& settings) { return World().Bake(settings); }
const NavMeshBakeInfo& NavMesh::lastBake() { return World().info; }

int NavMesh::AddSourceBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, int area) {
  if (!KnownArea(area)) {
    Log::Error("NavMesh: source refused: no area " + std::to_string(area));
    return 0;
  }
  if (!Finite(center) || !Finite(size)) {
    Log::Error("NavMesh: source refused: box is not finite");
    return 0;
  }
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  // The matrix carries the centre and rotation, so the box itself sits at zero with its full size;
  // giving the centre twice would shift it twice.
  nav::MakeBox(Matrix4x4::TRS(center, rotation, Vector3::one), Vector3::zero, size, vertices, triangles);
  return AddCodeSource(std::move(vertices), std::move(triangles), area);
}

int NavMesh::AddSourceMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, int area) {
  if (!KnownArea(area)) {
    Log::Error("NavMesh: source refused: no area " + std::to_string(area));
    return 0;
  }
  // With 3 vertices, {0, 1, 2} passes, {0, 1, 3} fails the range and {0, 1} fails the multiple of
  // three. An empty list passes.
  const bool indicesOk = triangles.size() % 3 == 0 && std::all_of(triangles.begin(), triangles.end(), [&](int i) {
                           return i >= 0 && static_cast<std::size_t>(i) < vertices.size();
                         });
  if (!indicesOk) {
    Log::Error("NavMesh: source refused: triangle index out of range");
    return 0;
  }
  if (!std::all_of(vertices.begin(), vertices.end(), Finite)) {
    Log::Error("NavMesh: source refused: vertex is not finite");
    return 0;
  }
  return AddCodeSource(vertices, triangles, area);
}

// An id already removed matches nothing and gives false, so removing twice does no harm.
bool NavMesh::RemoveSource(int id) {
  auto& v = World().codeSources;
  auto it = std::find_if(v.begin(), v.end(), [id](const NavMeshWorld::Impl::CodeSource& s) { return s.id == id; });
  if (it == v.end()) return false;
  v.erase(it);
  return true;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  return World().SamplePosition(sourcePosition, hit, maxDistance, FilterFor(areaMask));
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
  return World().CalculatePath(source, target, FilterFor(areaMask), path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
  return World().Raycast(source, target, hit, FilterFor(areaMask));
}

bool NavMesh::FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) {
  return World().FindClosestEdge(source, hit, FilterFor(areaMask));
}

}  // namespace engine
