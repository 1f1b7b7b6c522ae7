/*
 * Turns scene geometry into a Detour navigation mesh and answers position, path, ray and edge
 * queries on it. A bake gathers triangles from the registered and code-made sources, derives a key
 * from them and the settings, then installs tiles from a cache file or builds them afresh.
 * Installing replaces the mesh, query and crowd together, after which waiting agents are placed
 * again. The queries first snap their start to the mesh through one shared nearest-point search,
 * which also fails when no mesh is installed. Scene unload drops the mesh but keeps agents
 * registered, and scene load bakes again if there are sources.
 */
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "DetourAlloc.h"
#include "DetourCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshWorldImpl.h"

namespace engine {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "navigation expects 32-bit polygon references");

namespace {

using nav::kMaxPathPolys;
using nav::kPathEndSnap;

constexpr int kQueryNodes = 16384;  // enough for a path across the whole town
// FindClosestEdge treats a distance that reaches this radius as no edge found.
constexpr float kEdgeSearchRadius = 100.0f;
// Size of the stack buffer for polygons a ray crosses. A longer ray still works, but Raycast then
// has to look up its last polygon by position.
constexpr int kRaycastPath = 256;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Gathers the polygons a box query touches.
class PolyCollector : public dtPolyQuery {
 public:
  explicit PolyCollector(std::vector<dtPolyRef>& out) : out_(out) {}
  // Detour may deliver one query's polygons in several batches, so this appends and never clears.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    out_.insert(out_.end(), refs, refs + count);
  }

 private:
  std::vector<dtPolyRef>& out_;
};

// Every index inside the vertex list, whole triangles only.
bool MeshIsSound(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
  // An empty mesh passes, since 0 % 3 is 0, and simply adds nothing to the geometry.
  if (triangles.size() % 3 != 0) return false;
  for (int i : triangles)
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return false;
  return true;
}

// A null m means the vertices are already in world space.
void AppendMesh(const Matrix4x4* m, const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                NavGeometry& g, unsigned char area) {
  // Taken before the vertices are appended, because it is the offset of this mesh's indices. The
  // list holds three floats per vertex: with 24 floats present base is 8, so local index 2 becomes
  // 10.
  const int base = static_cast<int>(g.vertices.size() / 3);
  for (const Vector3& v : vertices) {
    Vector3 w = m ? m->MultiplyPoint3x4(v) : v;
    g.vertices.insert(g.vertices.end(), {w.x, w.y, w.z});
  }
  for (int i : triangles) g.triangles.push_back(base + i);
  // One area byte per triangle keeps areas parallel to triangles.
  g.areas.insert(g.areas.end(), triangles.size() / 3, area);
}

double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

void nav::MakeBox(const Matrix4x4& m, const Vector3& center, const Vector3& size, std::vector<Vector3>& vertices,
                  std::vector<int>& triangles) {
  vertices.clear();
  triangles.clear();
  // The bits of i choose the side of the box: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
  // binary 101, so it lies at +x, -y, +z. The face table below depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    Vector3 local(center.x + ((i & 1) ? 0.5f : -0.5f) * size.x, center.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                  center.z + ((i & 4) ? 0.5f : -0.5f) * size.z);
    vertices.push_back(m.MultiplyPoint3x4(local));
  }
  // With positive sizes and a matrix that does not mirror, the winding makes face normals point
  // outwards. For the top face 2, 6, 7, 3 the edges 2 to 6 (+z) and 2 to 7 (+x +z) give a cross
  // product along +y. Reordering a row would turn its face over.
  static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  // Splits each quad along the diagonal from its first to its third corner, giving 12 triangles.
  for (const auto& f : kFaces) triangles.insert(triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
}

// ---------------------------------------------------------------- module

NavMeshWorld& NavMeshWorld::Get() {
  Engine& e = Engine::Current();
  if (auto* w = e.GetModule<NavMeshWorld>()) return *w;
  return e.AddModule(std::make_unique<NavMeshWorld>());
}

// Unlike Get, this never creates the module; the result is null without an engine or without the
// module, so callers must check it.
NavMeshWorld* NavMeshWorld::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<NavMeshWorld>() : nullptr;
}

NavMeshWorld::NavMeshWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::OnAgents(float dt) { impl_->Update(dt); }

void NavMeshWorld::OnSceneUnloading() {
  // The scene's geometry goes; agents kept across the load wait for the next mesh.
  impl_->DropMesh();
  // Only the sources added from code are cleared here. The registered list and the settings stay,
  // and OnSceneLoaded uses both.
  impl_->codeSources.clear();
  impl_->info = NavMeshBakeInfo{};
}

void NavMeshWorld::OnSceneLoaded() {
  if (!impl_->sources.empty() || !impl_->codeSources.empty()) impl_->Bake(impl_->settings);
}

// Sized once to the limit that CalculatePath hands to findPath, so the buffer must not shrink
// below kMaxPathPolys.
NavMeshWorld::Impl::Impl() : pathBuffer(kMaxPathPolys) {}

NavMeshWorld::Impl::~Impl() {
  // Agents and sources are not owned here, so their flags are reset to keep them from appearing
  // registered with a module that is gone. The crowd index is cleared in this loop because the
  // list is already empty when DropMesh runs.
  for (NavMeshAgent* a : agents) {
    a->crowdIndex_ = -1;
    a->registered_ = false;
  }
  agents.clear();
  for (NavMeshSource* s : sources) s->registered_ = false;
  DropMesh();
}

// ---------------------------------------------------------------- bake

void NavMeshWorld::Impl::GatherGeometry(NavGeometry& g) const {
  // Creation order, so the same scene always hashes and bakes the same.
  std::vector<NavMeshSource*> ordered = sources;
  // Sorts a copy, leaving the registered list in its own order; equal sequence numbers keep their
  // list order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const NavMeshSource* a, const NavMeshSource* b) {
    return a->creationSequence() < b->creationSequence();
  });
  for (const NavMeshSource* s : ordered) {
    const Matrix4x4& m = s->transform().localToWorldMatrix();
    const auto area = static_cast<unsigned char>(s->area());
    if (s->shape() == NavMeshSourceShape::Box) {
      if (!Finite(s->center()) || !Finite(s->size())) {
        Log::Error("NavMeshSource '" + s->name() + "': box is not finite; skipped", s);
        continue;
      }
      std::vector<Vector3> vertices;
      std::vector<int> triangles;
      nav::MakeBox(m, s->center(), s->size(), vertices, triangles);
      // MakeBox has already applied m, so passing it again would transform the box twice.
      AppendMesh(nullptr, vertices, triangles, g, area);
      continue;
    }
    if (!MeshIsSound(s->vertices(), s->triangles())) {
      Log::Error("NavMeshSource '" + s->name() + "': triangle index out of range; skipped", s);
      continue;
    }
    if (!std::all_of(s->vertices().begin(), s->vertices().end(), Finite)) {
      Log::Error("NavMeshSource '" + s->name() + "': vertex is not finite; skipped", s);
      continue;
    }
    AppendMesh(&m, s->vertices(), s->triangles(), g, area);
  }
  for (const CodeSource& c : codeSources)
    AppendMesh(nullptr, c.vertices, c.triangles, g, static_cast<unsigned char>(c.area));
}

// Returns true only if the resulting mesh has polygons. Refused settings return early and leave
// the current mesh, settings and info as they were.
bool NavMeshWorld::Impl::Bake(const NavMeshBuildSettings& s) {
  if (std::string problem = CheckBuildSettings(s); !problem.empty()) {
    Log::Error("NavMesh: bake refused: " + problem);
    return false;
  }
  const auto t0 = std::chrono::steady_clock::now();
  // s can be the settings member itself, as in OnSceneLoaded, so this may be a self-assignment.
  settings = s;
  info = NavMeshBakeInfo{};

  NavGeometry geometry;
  GatherGeometry(geometry);
  // With nothing to bake the old mesh must go too, or queries would keep answering for geometry
  // that no longer exists.
  if (geometry.triangleCount() == 0) {
    DropMesh();
    info.seconds = SecondsSince(t0);
    return false;
  }

  const std::uint64_t key = NavBakeKey(geometry, s);
  const std::string& dataDir = Engine::Current().dataDir();
  if (!dataDir.empty()) info.cachePath = NavCachePath(dataDir, key);
  const std::string corruptLine = "NavMesh: cache file '" + info.cachePath + "' is corrupt; rebuilding";

  NavBakedData data;
  if (!info.cachePath.empty()) {
    switch (ReadNavCache(info.cachePath, key, data)) {
      case NavCacheRead::Ok:
        // A file can read well and still be rejected by Detour. It is then reported as corrupt,
        // and fromCache stays false so that the build below runs.
        if (Install(data)) {
          info.fromCache = true;
        } else {
          Log::Warning(corruptLine);
        }
        break;
      case NavCacheRead::Corrupt: Log::Warning(corruptLine); break;
      case NavCacheRead::Missing: break;
    }
  }

  if (!info.fromCache) {
    std::vector<std::string> problems;
    const bool complete = BuildNavTiles(geometry, s, data, problems);
    for (const auto& p : problems) Log::Error(p);
    const bool installed = Install(data);
    // A partial bake is used but not kept, so the next bake tries again.
    if (installed && complete && !info.cachePath.empty()) {
      std::string error;
      // A failed write is only a warning, since the mesh is already installed and usable.
      if (!WriteNavCache(info.cachePath, key, data, error))
        Log::Warning("NavMesh: cannot write cache file '" + info.cachePath + "': " + error);
    }
  }

  if (mesh) {
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
      // The cast selects the public const overload of getTile; the non-const one is private in
      // Detour.
      const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTile(i);
      // Tile slots without a header are unused.
      if (!tile || !tile->header) continue;
      ++info.tiles;
      info.polygons += tile->header->polyCount;
    }
  }
  info.baked = info.polygons > 0;
  info.seconds = SecondsSince(t0);
  return info.baked;
}

// Drops the old mesh first, so any failure leaves no mesh rather than the previous one. The
// members are set only once both mesh and query are ready; until then each exit frees what it
// allocated.
bool NavMeshWorld::Impl::Install(const NavBakedData& data) {
  DropMesh();
  if (data.tiles.empty()) return false;
  dtNavMesh* m = dtAllocNavMesh();
  dtNavMeshParams p;
  std::memset(&p, 0, sizeof(p));
  dtVcopy(p.orig, data.origin);
  p.tileWidth = data.tileWidth;
  p.tileHeight = data.tileHeight;
  p.maxTiles = data.maxTiles;
  p.maxPolys = data.maxPolys;
  if (!m || dtStatusFailed(m->init(&p))) {
    dtFreeNavMesh(m);
    return false;
  }
  for (const NavTileBlob& t : data.tiles) {
    const int size = static_cast<int>(t.data.size());
    // DT_TILE_FREE_DATA makes the mesh release this block with dtFree, so it must come from
    // dtAlloc. Copying also leaves data intact for Bake to write to the cache.
    auto* copy = static_cast<unsigned char*>(dtAlloc(t.data.size(), DT_ALLOC_PERM));
    if (!copy) {
      dtFreeNavMesh(m);
      return false;
    }
    std::memcpy(copy, t.data.data(), t.data.size());
    // The mesh takes ownership only on success, so after a failure the copy is freed here.
    if (dtStatusFailed(m->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(copy);
      dtFreeNavMesh(m);
      return false;
    }
  }
  dtNavMeshQuery* q = dtAllocNavMeshQuery();
  if (!q || dtStatusFailed(q->init(m, kQueryNodes))) {
    dtFreeNavMeshQuery(q);
    dtFreeNavMesh(m);
    return false;
  }
  mesh = m;
  query = q;
  // The minimums cover a first install, when both fields are still zero: it asks for capacity 32
  // and radius 1.
  RebuildCrowd(std::max(crowdCapacity, 32), std::max(crowdRadius, 1.0f));
  PlaceWaitingAgents();
  return true;
}

void NavMeshWorld::Impl::DropMesh() {
  // Agents leave the crowd but stay registered; the next mesh takes them back where they stand.
  for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
  placedCount = 0;
  // The crowd and the query hold pointers into the mesh, so they are freed before it. Null checks
  // and resets make repeated calls harmless.
  if (crowd) dtFreeCrowd(crowd);
  crowd = nullptr;
  if (query) dtFreeNavMeshQuery(query);
  query = nullptr;
  if (mesh) dtFreeNavMesh(mesh);
  mesh = nullptr;
}

// ---------------------------------------------------------------- queries

void NavMeshWorld::Impl::ConfigureFilter(dtQueryFilter& f, int areaMask) {
  // Area masks are matched against Detour's 16-bit polygon flags, so higher bits are cut off; a
  // mask of -1 becomes 0xffff.
  f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
  f.setExcludeFlags(0);
  f.setAreaCost(NavMesh::Walkable, 1.0f);
  // Jump ground costs double: 10 units across it weigh as much as 20 walkable units when paths are
  // compared.
  f.setAreaCost(NavMesh::Jump, 2.0f);
}

// Finds the closest point on any polygon the filter accepts within maxDistance, measured in 3D. On
// failure ref is 0 and point is left untouched.
bool NavMeshWorld::Impl::Nearest(const Vector3& p, float maxDistance, const dtQueryFilter& filter, dtPolyRef& ref,
                                 Vector3& point) const {
  ref = 0;
  // Written as !(x >= 0) so that NaN is rejected along with negative distances.
  if (!query || !Finite(p) || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return false;
  const float center[3] = {p.x, p.y, p.z};
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  std::vector<dtPolyRef> refs;
  PolyCollector collect(refs);
  query->queryPolygons(center, ext, &filter, &collect);
  // The box query also reaches polygons near its corners, beyond maxDistance. Starting from the
  // squared limit narrows the result to a sphere.
  float best = maxDistance * maxDistance;
  for (dtPolyRef r : refs) {
    float c[3];
    if (dtStatusFailed(query->closestPointOnPoly(r, center, c, nullptr))) continue;
    const float d = dtVdistSqr(center, c);
    // A point exactly at the limit is accepted if nothing was found yet; later ties keep the first
    // polygon. With maxDistance 2, a first squared distance of 4 passes and a second 4 is skipped.
    if (d > best || (ref && d == best)) continue;
    best = d;
    ref = r;
    point = Vector3(c[0], c[1], c[2]);
  }
  return ref != 0;
}

int NavMeshWorld::Impl::AreaMaskOf(dtPolyRef ref) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (!mesh || dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
  // The area number becomes a bit, so area 2 gives mask 4; an invalid reference gives 0 above.
  return 1 << poly->getArea();
}

Vector3 NavMeshWorld::Impl::NormalOf(dtPolyRef ref) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (!mesh || dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly))) return Vector3::up;
  // Newell's normal over the outline, facing up.
  Vector3 n;
  for (int i = 0; i < poly->vertCount; ++i) {
    const float* a = &tile->verts[poly->verts[i] * 3];
    const float* b = &tile->verts[poly->verts[(i + 1) % poly->vertCount] * 3];
    n.x += (a[1] - b[1]) * (a[2] + b[2]);
    n.y += (a[2] - b[2]) * (a[0] + b[0]);
    n.z += (a[0] - b[0]) * (a[1] + b[1]);
  }
  n = n.normalized();
  // The sign of the sum depends on the winding, so a downward result is turned over. An outline
  // without area has no direction and falls back to up.
  if (n.y < 0) n = -n;
  return n.sqrMagnitude() > 0 ? n : Vector3::up;
}

bool NavMeshWorld::Impl::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance,
                                        const dtQueryFilter& filter) const {
  hit = NavMeshHit{};
  dtPolyRef ref = 0;
  Vector3 point;
  if (!Nearest(p, maxDistance, filter, ref, point)) {
    // A miss reports infinite position and distance, so it cannot pass for a hit at the origin.
    hit.position = Vector3::positiveInfinity;
    hit.distance = Mathf::Infinity;
    return false;
  }
  hit.position = point;
  hit.normal = NormalOf(ref);
  hit.distance = Vector3::Distance(p, point);
  hit.mask = AreaMaskOf(ref);
  hit.hit = true;
  return true;
}

bool NavMeshWorld::Impl::CalculatePath(const Vector3& source, const Vector3& target, const dtQueryFilter& filter,
                                       NavMeshPath& path) {
  // Cleared first, so each early return leaves an invalid path without corners.
  path.corners_.clear();
  path.status_ = NavMeshPathStatus::Invalid;
  dtPolyRef startRef = 0, endRef = 0;
  Vector3 start, end;
  // Success here also proves that query is not null, which the calls below rely on.
  if (!Nearest(source, kPathEndSnap, filter, startRef, start)) return false;
  if (!Nearest(target, kPathEndSnap, filter, endRef, end)) return false;
  const float sp[3] = {start.x, start.y, start.z};
  float ep[3] = {end.x, end.y, end.z};
  int n = 0;
  dtStatus st = query->findPath(startRef, endRef, sp, ep, &filter, pathBuffer.data(), &n, kMaxPathPolys);
  if (dtStatusFailed(st) || n == 0) return false;
  // When the target cannot be reached, findPath still succeeds with a route to the nearest polygon
  // it found, so the last polygon tells a partial path from a complete one.
  const bool partial = pathBuffer[static_cast<std::size_t>(n - 1)] != endRef;
  if (partial) {
    float c[3];
    if (dtStatusFailed(query->closestPointOnPoly(pathBuffer[static_cast<std::size_t>(n - 1)], ep, c, nullptr)))
      return false;
    // Moves the end onto the last reached polygon, so the corners stop where the route does.
    dtVcopy(ep, c);
  }
  // Room for start, end and a corner at each of the n - 1 crossings between polygons, plus one
  // spare: n = 3 gives 5 slots.
  const std::size_t maxCorners = static_cast<std::size_t>(n) + 2;
  std::vector<float> verts(maxCorners * 3);
  int count = 0;
  st = query->findStraightPath(sp, ep, pathBuffer.data(), n, verts.data(), nullptr, nullptr, &count,
                               static_cast<int>(maxCorners), 0);
  if (dtStatusFailed(st) || count == 0) return false;
  path.corners_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) path.corners_.emplace_back(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
  path.status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

// Returns true when the way is blocked, not when the target is reached. The ray starts from the
// snapped point, and distance is measured from there.
bool NavMeshWorld::Impl::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                                 const dtQueryFilter& filter) {
  hit = NavMeshHit{};
  dtPolyRef startRef = 0;
  Vector3 start;
  // Off the mesh nothing can be walked: blocked where it starts.
  if (!Finite(target) || !Nearest(source, kPathEndSnap, filter, startRef, start)) {
    hit.position = source;
    hit.hit = true;
    return true;
  }
  const float sp[3] = {start.x, start.y, start.z};
  const float ep[3] = {target.x, target.y, target.z};
  dtPolyRef visited[kRaycastPath];
  dtRaycastHit rh;
  std::memset(&rh, 0, sizeof(rh));
  rh.path = visited;
  rh.maxPath = kRaycastPath;
  const dtStatus st = query->raycast(startRef, sp, ep, &filter, 0, &rh, 0);
  if (dtStatusFailed(st)) {
    hit.position = start;
    hit.normal = Vector3::up;
    hit.mask = AreaMaskOf(startRef);
    hit.hit = true;
    return true;
  }
  // Detour sets t to FLT_MAX when the ray reaches its end; otherwise t is the fraction travelled.
  // From x = 0 to x = 8, t = 0.25 stops at x = 2.
  const bool blocked = rh.t < 1e30f;
  float pos[3];
  dtVlerp(pos, sp, ep, blocked ? rh.t : 1.0f);
  // If the buffer overflowed, its last entry is not where the ray ended, so the polygon is looked
  // up by position instead.
  dtPolyRef last = rh.pathCount > 0 && !(st & DT_BUFFER_TOO_SMALL) ? visited[rh.pathCount - 1] : 0;
  if (!last) {
    Vector3 near;
    // The result can be ignored because Nearest leaves last at 0 when it fails.
    Nearest(Vector3(pos[0], pos[1], pos[2]), kPathEndSnap, filter, last, near);
  }
  if (last) {
    float h = pos[1];
    // The ray is followed in the horizontal plane, so the interpolated height lies on the straight
    // line between the ends; this puts it on the surface.
    if (dtStatusSucceed(query->getPolyHeight(last, pos, &h))) pos[1] = h;
    hit.mask = AreaMaskOf(last);
  }
  hit.position = Vector3(pos[0], pos[1], pos[2]);
  hit.distance = Vector3::Distance(start, hit.position);
  hit.normal = blocked ? Vector3(rh.hitNormal[0], rh.hitNormal[1], rh.hitNormal[2]) : Vector3::zero;
  hit.hit = blocked;
  return blocked;
}

bool NavMeshWorld::Impl::FindClosestEdge(const Vector3& source, NavMeshHit& hit, const dtQueryFilter& filter) {
  hit = NavMeshHit{};
  dtPolyRef startRef = 0;
  Vector3 start;
  if (!Nearest(source, kPathEndSnap, filter, startRef, start)) return false;
  const float sp[3] = {start.x, start.y, start.z};
  float dist = 0, pos[3], normal[3];
  // With no wall in range Detour reports the search radius itself, hence the >= test.
  if (dtStatusFailed(query->findDistanceToWall(startRef, sp, kEdgeSearchRadius, &filter, &dist, pos, normal)) ||
      dist >= kEdgeSearchRadius)
    return false;
  hit.position = Vector3(pos[0], pos[1], pos[2]);
  hit.normal = Vector3(normal[0], normal[1], normal[2]);
  hit.distance = dist;
  // This is the area under the snapped source, not the area beside the edge.
  hit.mask = AreaMaskOf(startRef);
  hit.hit = true;
  return true;
}

}  // namespace engine
