#pragma once
// Inside engine/nav only: the Detour side of the navigation module.
#include <cstdint>
#include <vector>

#include "DetourCrowd.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "engine/nav/NavBuilder.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

struct Matrix4x4;
class NavMeshAgent;
class NavMeshSource;

namespace nav {
constexpr float kPlaceSnap = 1.0f;     // agents snap to the mesh from this close
constexpr float kPathEndSnap = 2.0f;   // query and destination points further off are off the mesh
constexpr int kMaxPathPolys = 8192;
// Eight corners and twelve triangles of a box through m.
void MakeBox(const Matrix4x4& m, const Vector3& center, const Vector3& size, std::vector<Vector3>& vertices,
             std::vector<int>& triangles);
}  // namespace nav

struct NavMeshWorld::Impl {
  Impl();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // ---- sources and bake
  struct CodeSource {
    int id = 0;
    std::vector<Vector3> vertices;  // world space
    std::vector<int> triangles;
    int area = NavMesh::Walkable;
  };
  std::vector<NavMeshSource*> sources;
  std::vector<CodeSource> codeSources;
  int nextSourceId = 1;
  NavMeshBuildSettings settings;
  NavMeshBakeInfo info;

  void GatherGeometry(NavGeometry& geometry) const;
  bool Bake(const NavMeshBuildSettings& settings);
  bool Install(const NavBakedData& data);
  void DropMesh();

  // ---- queries
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  std::vector<dtPolyRef> pathBuffer;

  static void ConfigureFilter(dtQueryFilter& filter, int areaMask);
  bool Nearest(const Vector3& p, float maxDistance, const dtQueryFilter& filter, dtPolyRef& ref, Vector3& point) const;
  int AreaMaskOf(dtPolyRef ref) const;
  Vector3 NormalOf(dtPolyRef ref) const;
  bool SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, const dtQueryFilter& filter) const;
  bool CalculatePath(const Vector3& source, const Vector3& target, const dtQueryFilter& filter, NavMeshPath& path);
  bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, const dtQueryFilter& filter);
  bool FindClosestEdge(const Vector3& source, NavMeshHit& hit, const dtQueryFilter& filter);

  // ---- agents and the crowd
  dtCrowd* crowd = nullptr;
  int crowdCapacity = 0;
  float crowdRadius = 0;
  int placedCount = 0;
  std::vector<int> filterMasks;   // area mask of each crowd filter slot
  bool warnedFilters = false;
  std::vector<NavMeshAgent*> agents;  // enabled agents, in the order they came

  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  bool Place(NavMeshAgent& agent, const Vector3& base);
  void Unplace(NavMeshAgent& agent);
  bool MoveTo(NavMeshAgent& agent, const Vector3& base);  // placed agents: jump; others: place
  bool Plan(NavMeshAgent& agent, const Vector3& target);
  void SetWindow(NavMeshAgent& agent, dtCrowdAgent& ag, const dtPolyRef* polys, int count, std::size_t routeEnd);
  void Refill(NavMeshAgent& agent, dtCrowdAgent& ag);
  void ClearPlan(NavMeshAgent& agent, NavMeshPathStatus status);
  void PushParams(NavMeshAgent& agent);
  void SyncFromTransform(NavMeshAgent& agent);
  void WriteTransform(NavMeshAgent& agent, float dt);
  void Steer(NavMeshAgent& agent, float dt);
  void Update(float dt);
  void PlaceWaitingAgents();

  dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
  const dtQueryFilter& FilterOf(const dtCrowdAgent& ag) const;
  int FilterSlot(int areaMask);
  dtCrowdAgentParams ParamsOf(NavMeshAgent& agent);
  void RebuildCrowd(int capacity, float maxRadius);
  Vector3 BaseOf(const NavMeshAgent& agent) const;
  void PlanCorners(const NavMeshAgent& agent, const float* from, const dtPolyRef* path, int count) const;
  void RefreshPlanCorners(const NavMeshAgent& agent) const;
  float RemainingDistance(const NavMeshAgent& agent) const;
};

}  // namespace engine
