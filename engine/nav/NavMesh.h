#pragma once
// Navigation mesh: baked from the static geometry marked for navigation, queried by the game
// and walked by agents. The library underneath never shows here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// How the bake sees the world. The agent numbers shape the mesh (it is shrunk by the radius,
// needs the height of clearance, steps up ledges of the climb, walks slopes up to the angle).
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step
  float agentSlope = 45.0f;  // degrees
  float cellSize = 1.0f / 6.0f;  // voxel size across; a third of the radius keeps narrow gaps
  float cellHeight = 0.1f;       // voxel size up
  int tileSize = 128;            // cells along a tile side
  int threads = 0;               // 0: one per core (at most 8); the result is the same for any count
};

// What the last bake did.
struct NavMeshBakeInfo {
  bool baked = false;      // a mesh with at least one polygon is in place
  bool fromCache = false;  // read from the data directory instead of built
  int tiles = 0;
  int polygons = 0;
  double seconds = 0;
  std::string cachePath;   // empty when there is no data directory
};

struct NavMeshHit {
  Vector3 position;
  Vector3 normal;
  float distance = 0;
  int mask = 0;  // area mask of the polygon hit
  bool hit = false;
};

enum class NavMeshPathStatus {
  Complete,
  Partial,  // ends at the nearest reachable point
  Incomplete = Partial,
  Invalid,
};

class NavMeshPath {
 public:
  NavMeshPathStatus status() const { return status_; }
  // From the start to the end, both on the mesh.
  const std::vector<Vector3>& corners() const { return corners_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::Invalid;
  }

 private:
  friend class NavMeshWorld;
  NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
  std::vector<Vector3> corners_;
};

class NavMesh {
 public:
  // Areas: bit i of an area mask stands for area i.
  static constexpr int Walkable = 0;
  static constexpr int NotWalkable = 1;
  static constexpr int Jump = 2;
  static constexpr int AllAreas = -1;
  // "Walkable", "Not Walkable", "Jump"; -1 when unknown.
  static int GetAreaFromName(std::string_view name);

  // Settings for the bake that runs when a scene has been built.
  static void SetBuildSettings(const NavMeshBuildSettings& settings);
  static const NavMeshBuildSettings& buildSettings();

  // Builds from every active source (components and code sources) and replaces the mesh.
  // Cached in the data directory by a hash of the geometry and settings. False when the
  // settings are unusable or nothing walkable came out.
  static bool Bake();
  static bool Bake(const NavMeshBuildSettings& settings);
  static const NavMeshBakeInfo& lastBake();

  // Geometry from code, in world space; the id removes it again. Dropped with the scene.
  static int AddSourceBox(const Vector3& center, const Vector3& size, const Quaternion& rotation = Quaternion::identity,
                          int area = Walkable);
  static int AddSourceMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, int area = Walkable);
  static bool RemoveSource(int id);

  // Nearest mesh point within maxDistance.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
  // True for a complete or partial path; the path is overwritten either way.
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  // Walks the surface from source toward target; true when something blocks the way.
  static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
  // Nearest boundary edge of the mesh around source.
  static bool FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask);
};

}  // namespace engine
