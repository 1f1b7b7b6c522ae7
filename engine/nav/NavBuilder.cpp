/*
 * Turns a triangle soup into Detour tile data with Recast, and checks such data before it is used
 * again. BuildNavTiles lays a grid over the geometry, sorts the triangles into tiles and lets
 * worker threads call BuildTile, which voxelizes one tile, finds the walkable regions and packs
 * the polygons. Workers share only read-only input and an atomic counter, and each writes to its
 * own result slot. The settings are expected to have passed CheckBuildSettings, since the bake
 * divides by cell sizes without testing them. NavBakeKey hashes the same input, so equal input
 * maps to the same cache entry.
 */
#include "engine/nav/NavBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "DetourAlloc.h"
#include "DetourCommon.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "Recast.h"

namespace engine {

namespace {

// Bumped whenever the bake pipeline changes what it produces, so old cache files miss.
constexpr std::uint32_t kPipelineVersion = 1;

// Recast area ids during the bake. Merged spans keep the higher id, so "not walkable" must be
// the highest: a marked-off flower bed on the pavement stays marked off.
constexpr unsigned char kRcWalkable = 1;
constexpr unsigned char kRcJump = 2;
constexpr unsigned char kRcBlocked = RC_WALKABLE_AREA;

constexpr int kVertsPerPoly = 6;
constexpr float kMaxEdgeLength = 12.0f;  // metres
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailMaxErrorCells = 1.0f;
constexpr int kMaxTileBits = 14;  // of the 22 bits a polygon reference leaves for tiles and polygons

// Voxel counts from metres, forgiving float noise (0.4 / 0.1 is 3.9999999).
int CeilCells(float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 1e-4f)); }
int FloorCells(float metres, float cell) { return static_cast<int>(std::floor(metres / cell + 1e-4f)); }

// Translates game areas to bake ids, whose order decides which one wins when spans merge. Unknown
// areas count as walkable.
unsigned char RcAreaOf(unsigned char area) {
  switch (area) {
    case NavMesh::Jump: return kRcJump;
    case NavMesh::NotWalkable: return kRcBlocked;
    default: return kRcWalkable;
  }
}

// The way back from RcAreaOf. Blocked spans have been cleared before polygons exist, so only jump
// and walkable remain to tell apart.
unsigned char GameAreaOf(unsigned char rcArea) { return rcArea == kRcJump ? NavMesh::Jump : NavMesh::Walkable; }

// FNV-1a over raw bytes. The result depends on the order of calls and on the byte order of the
// machine.
struct Fnv64 {
  std::uint64_t h = 14695981039346656037ull;
  void Bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof(v));
  }
};

// The tile layout shared by all workers. tilesX runs along world x and tilesY along world z;
// tileWorld is the side of a tile in metres, without its border.
struct TileGrid {
  float bmin[3], bmax[3];
  int tilesX = 0, tilesY = 0;
  float tileWorld = 0;
  int borderCells = 0;
};

struct RecastConfig {
  rcConfig cfg;
};

RecastConfig MakeConfig(const NavMeshBuildSettings& s) {
  RecastConfig rc;
  rcConfig& c = rc.cfg;
  std::memset(&c, 0, sizeof(c));
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentSlope;
  c.walkableHeight = CeilCells(s.agentHeight, s.cellHeight);
  c.walkableClimb = FloorCells(s.agentClimb, s.cellHeight);
  c.walkableRadius = CeilCells(s.agentRadius, s.cellSize);
  c.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
  c.maxSimplificationError = kMaxSimplificationError;
  c.minRegionArea = kMinRegionCells;
  c.mergeRegionArea = kMergeRegionCells;
  c.maxVertsPerPoly = kVertsPerPoly;
  c.tileSize = s.tileSize;
  // The border lets a tile see its neighbours' geometry, so erosion and regions come out right at
  // the seam. With radius 0.5 and cellSize 0.2 the radius is 3 cells and the border 6, so a
  // 64-cell tile is voxelized as 76 by 76.
  c.borderSize = c.walkableRadius + 3;
  c.width = c.tileSize + c.borderSize * 2;
  c.height = c.tileSize + c.borderSize * 2;
  c.detailSampleDist = s.cellSize * kDetailSampleCells;
  c.detailSampleMaxError = s.cellHeight * kDetailMaxErrorCells;
  return rc;
}

// Owns the Recast intermediates of one tile.
struct TileScratch {
  // The pointers start null and are filled stage by stage; the destructor frees whatever exists
  // when BuildTile returns early.
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~TileScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// The defaults describe a tile without any surface, so a slot that no worker builds counts as
// successful and empty.
struct TileResult {
  bool ok = true;
  std::string problem;
  NavTileBlob blob;
  bool empty = true;
};

// Runs the whole pipeline for one tile and reports through result alone. A failure sets ok to
// false and names the stage; a tile with nothing walkable returns early with the defaults. The
// stages depend on each other's output, so their order is fixed.
void BuildTile(const NavGeometry& geo, const std::vector<int>& tris, const std::vector<unsigned char>& rcAreas,
               const TileGrid& grid, const RecastConfig& base, const NavMeshBuildSettings& s, int maxPolys, int tx,
               int ty, TileResult& result) {
  // Logging is off, and each tile has its own context, so workers share none.
  rcContext ctx(false);
  rcConfig cfg = base.cfg;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // The bounds include the border on all sides. With tiles of 12.8 m, a border of 1.2 m and an
  // origin at 0, tile 2 spans 24.4 to 39.6, which is the 15.2 m that 76 cells of 0.2 cover. In
  // height each tile takes the full range of the grid.
  cfg.bmin[0] = grid.bmin[0] + static_cast<float>(tx) * grid.tileWorld - border;
  cfg.bmin[1] = grid.bmin[1];
  cfg.bmin[2] = grid.bmin[2] + static_cast<float>(ty) * grid.tileWorld - border;
  cfg.bmax[0] = grid.bmin[0] + static_cast<float>(tx + 1) * grid.tileWorld + border;
  cfg.bmax[1] = grid.bmax[1];
  cfg.bmax[2] = grid.bmin[2] + static_cast<float>(ty + 1) * grid.tileWorld + border;

  auto fail = [&](const char* stage) {
    result.ok = false;
    result.problem = "NavMesh: tile (" + std::to_string(tx) + ", " + std::to_string(ty) + ") failed at " + stage;
  };

  TileScratch t;
  t.solid = rcAllocHeightfield();
  if (!t.solid || !rcCreateHeightfield(&ctx, *t.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("heightfield");

  const int nt = static_cast<int>(tris.size());
  std::vector<int> indices;
  std::vector<unsigned char> areas;
  indices.reserve(static_cast<std::size_t>(nt) * 3);
  areas.reserve(static_cast<std::size_t>(nt));
  for (int tri : tris) {
    // Only the indices are picked out. They still point into the complete vertex array, which is
    // why all vertices are passed to the rasterizer.
    indices.insert(indices.end(), geo.triangles.begin() + tri * 3, geo.triangles.begin() + tri * 3 + 3);
    areas.push_back(rcAreas[static_cast<std::size_t>(tri)]);
  }
  const int nv = static_cast<int>(geo.vertices.size() / 3);
  if (!rcRasterizeTriangles(&ctx, geo.vertices.data(), nv, indices.data(), areas.data(), nt, *t.solid, cfg.walkableClimb))
    return fail("rasterize");

  // The filters work on the solid spans, so they must run before the compact heightfield is built
  // from them. The first can make spans walkable, and the later two can take that away again.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *t.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *t.solid);

  t.chf = rcAllocCompactHeightfield();
  if (!t.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid, *t.chf))
    return fail("compact heightfield");
  // Marked-off surfaces took part in the filters as solid ground; now they stop being walkable.
  for (int i = 0; i < t.chf->spanCount; ++i)
    if (t.chf->areas[i] == kRcBlocked) t.chf->areas[i] = RC_NULL_AREA;
  // Runs after the blocked spans were cleared, so the agent radius is also kept clear around
  // marked-off surfaces.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *t.chf)) return fail("erode");
  // Region building floods outward along this distance field, so it has to exist first.
  if (!rcBuildDistanceField(&ctx, *t.chf)) return fail("distance field");
  if (!rcBuildRegions(&ctx, *t.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

  t.cset = rcAllocContourSet();
  if (!t.cset || !rcBuildContours(&ctx, *t.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *t.cset))
    return fail("contours");
  // Leaves ok and empty both true, so the tile is skipped without a problem being reported.
  if (t.cset->nconts == 0) return;  // nothing walkable here

  t.pmesh = rcAllocPolyMesh();
  if (!t.pmesh || !rcBuildPolyMesh(&ctx, *t.cset, cfg.maxVertsPerPoly, *t.pmesh)) return fail("polygons");
  t.dmesh = rcAllocPolyMeshDetail();
  if (!t.dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *t.pmesh, *t.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *t.dmesh))
    return fail("detail mesh");
  if (t.pmesh->npolys == 0) return;
  // A surface lies in its voxel, whose top is up to a cell higher: the whole tile moves down one
  // cell, so ground on a voxel boundary (whole and tenth heights) comes out exact. The detail
  // pass adds a cell of its own on top of that.
  for (int i = 0; i < t.dmesh->nverts; ++i) t.dmesh->verts[i * 3 + 1] -= 2 * cfg.ch;
  // A polygon's index must fit the bits that the tile count leaves in a reference.
  if (t.pmesh->npolys > maxPolys) return fail("polygon budget (use a smaller tileSize)");
  // Polygons store 16-bit vertex indices, and 0xffff is reserved to mean no vertex.
  if (t.pmesh->nverts >= 0xffff) return fail("vertex budget (use a smaller tileSize)");

  for (int i = 0; i < t.pmesh->npolys; ++i) {
    unsigned char area = GameAreaOf(t.pmesh->areas[i]);
    t.pmesh->areas[i] = area;
    // One flag bit per area, so queries can include or exclude areas by mask: area 3 would give
    // flag 8.
    t.pmesh->flags[i] = static_cast<unsigned short>(1u << area);
  }

  dtNavMeshCreateParams p;
  std::memset(&p, 0, sizeof(p));
  p.verts = t.pmesh->verts;
  p.vertCount = t.pmesh->nverts;
  p.polys = t.pmesh->polys;
  p.polyAreas = t.pmesh->areas;
  p.polyFlags = t.pmesh->flags;
  p.polyCount = t.pmesh->npolys;
  p.nvp = t.pmesh->nvp;
  p.detailMeshes = t.dmesh->meshes;
  p.detailVerts = t.dmesh->verts;
  p.detailVertsCount = t.dmesh->nverts;
  p.detailTris = t.dmesh->tris;
  p.detailTriCount = t.dmesh->ntris;
  // Detour takes the agent size in metres, so the settings are passed here and not the cell counts
  // in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  p.tileX = tx;
  p.tileY = ty;
  p.tileLayer = 0;
  rcVcopy(p.bmin, t.pmesh->bmin);
  rcVcopy(p.bmax, t.pmesh->bmax);
  // Polygon vertices are cell offsets from bmin, so lowering the bounds by one cell lowers them
  // too. Detail vertices hold world heights and were moved separately above.
  p.bmin[1] -= cfg.ch;
  p.bmax[1] -= cfg.ch;
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return fail("tile data");
  result.blob.x = tx;
  result.blob.y = ty;
  // Detour allocated the buffer, so the bytes are copied into the blob and the buffer goes back
  // through dtFree.
  result.blob.data.assign(data, data + size);
  result.empty = false;
  dtFree(data);
}

}  // namespace

// Returns the first problem found. Finiteness is tested separately because comparisons with NaN
// are false, so a NaN would slip past a plain range test.
std::string CheckBuildSettings(const NavMeshBuildSettings& s) {
  auto bad = [](float v) { return !std::isfinite(v); };
  if (bad(s.agentRadius) || s.agentRadius < 0) return "agentRadius must be 0 or more";
  if (bad(s.agentHeight) || s.agentHeight <= 0) return "agentHeight must be positive";
  if (bad(s.agentClimb) || s.agentClimb < 0) return "agentClimb must be 0 or more";
  if (bad(s.agentSlope) || s.agentSlope < 0 || s.agentSlope >= 90) return "agentSlope must be in [0, 90)";
  if (bad(s.cellSize) || s.cellSize < 0.01f) return "cellSize must be at least 0.01";
  if (bad(s.cellHeight) || s.cellHeight < 0.01f) return "cellHeight must be at least 0.01";
  if (s.tileSize < 16 || s.tileSize > 1024) return "tileSize must be in [16, 1024]";
  // Must follow the cellHeight check, as it divides by that value. A height of 0.5 with cells of
  // 0.2 rounds up to 3 cells and passes; 0.4 gives 2 and is refused.
  if (CeilCells(s.agentHeight, s.cellHeight) < 3) return "agentHeight must be at least 3 cellHeight";
  return {};
}

// The thread count is left out because it does not change the result. A new setting that shapes
// the mesh must be added here, or old cache entries would still match.
std::uint64_t NavBakeKey(const NavGeometry& geo, const NavMeshBuildSettings& s) {
  Fnv64 f;
  f.Value(kPipelineVersion);
  f.Value(s.agentRadius);
  f.Value(s.agentHeight);
  f.Value(s.agentClimb);
  f.Value(s.agentSlope);
  f.Value(s.cellSize);
  f.Value(s.cellHeight);
  f.Value(s.tileSize);
  // The counts are hashed ahead of their arrays, so moving bytes from one array to the next
  // changes the key.
  const std::uint64_t nv = geo.vertices.size(), nt = geo.triangles.size();
  f.Value(nv);
  f.Bytes(geo.vertices.data(), geo.vertices.size() * sizeof(float));
  f.Value(nt);
  f.Bytes(geo.triangles.data(), geo.triangles.size() * sizeof(int));
  f.Bytes(geo.areas.data(), geo.areas.size());
  return f.h;
}

bool BuildNavTiles(const NavGeometry& geo, const NavMeshBuildSettings& s, NavBakedData& out,
                   std::vector<std::string>& problems) {
  // Clears the output but only appends to problems. No triangles is a success with no tiles. When
  // some tiles fail the function returns false, yet out still holds the ones that worked.
  out = NavBakedData{};
  const int ntris = geo.triangleCount();
  if (ntris == 0) return true;

  TileGrid grid;
  rcCalcBounds(geo.vertices.data(), static_cast<int>(geo.vertices.size() / 3), grid.bmin, grid.bmax);
  // Voxel columns start on a whole metre: ground at whole and tenth heights then lands exactly
  // on a voxel top instead of one cell above it.
  grid.bmin[1] = std::floor(grid.bmin[1]) - 1.0f;
  grid.bmax[1] += s.agentHeight + 1.0f;
  const RecastConfig base = MakeConfig(s);
  grid.borderCells = base.cfg.borderSize;
  grid.tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
  int gw = 0, gh = 0;
  rcCalcGridSize(grid.bmin, grid.bmax, s.cellSize, &gw, &gh);
  // Rounds up to whole tiles: 130 cells at 64 per tile give 3. The minimum of 1 covers geometry
  // without any extent along an axis.
  grid.tilesX = std::max(1, (gw + s.tileSize - 1) / s.tileSize);
  grid.tilesY = std::max(1, (gh + s.tileSize - 1) / s.tileSize);

  const int tileCount = grid.tilesX * grid.tilesY;
  // Tiles and polygons share 22 bits, so more tiles leave fewer polygons for each. 100 tiles round
  // up to 128 and take 7 bits, which leaves 15 bits, or 32768 polygons per tile.
  const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(tileCount))));
  if (tileBits > kMaxTileBits) {
    problems.push_back("NavMesh: " + std::to_string(tileCount) + " tiles are too many; use a bigger tileSize");
    return false;
  }
  const int polyBits = 22 - tileBits;
  out.origin[0] = grid.bmin[0];
  out.origin[1] = grid.bmin[1];
  out.origin[2] = grid.bmin[2];
  out.tileWidth = grid.tileWorld;
  out.tileHeight = grid.tileWorld;
  out.maxTiles = 1 << tileBits;
  out.maxPolys = 1 << polyBits;

  // Slope and area per triangle once; content meshes come with either winding.
  std::vector<unsigned char> rcAreas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
  // Smallest upward part of a unit normal that still counts as walkable: a slope of 45 degrees
  // gives about 0.707.
  const float minUp = std::cos(s.agentSlope * 3.14159265358979f / 180.0f);
  for (int i = 0; i < ntris; ++i) {
    const float* v0 = &geo.vertices[static_cast<std::size_t>(geo.triangles[i * 3]) * 3];
    const float* v1 = &geo.vertices[static_cast<std::size_t>(geo.triangles[i * 3 + 1]) * 3];
    const float* v2 = &geo.vertices[static_cast<std::size_t>(geo.triangles[i * 3 + 2]) * 3];
    float e0[3], e1[3], n[3];
    rcVsub(e0, v1, v0);
    rcVsub(e1, v2, v0);
    rcVcross(n, e0, e1);
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const unsigned char area = geo.areas[static_cast<std::size_t>(i)];
    // Blocked triangles keep their mark at any slope. The others must pass the slope test, where
    // fabs ignores winding and the small slack admits slopes right at the limit. Steep and
    // degenerate triangles stay RC_NULL_AREA but are still rasterized, so a wall remains an
    // obstacle.
    if (area == NavMesh::NotWalkable) rcAreas[static_cast<std::size_t>(i)] = kRcBlocked;
    else if (len > 0 && std::fabs(n[1]) / len >= minUp - 1e-6f) rcAreas[static_cast<std::size_t>(i)] = RcAreaOf(area);
  }

  // Each tile gets the triangles whose footprint reaches its bordered bounds.
  std::vector<std::vector<int>> tileTris(static_cast<std::size_t>(tileCount));
  const float border = static_cast<float>(grid.borderCells) * s.cellSize;
  for (int i = 0; i < ntris; ++i) {
    float mn[2] = {1e30f, 1e30f}, mx[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &geo.vertices[static_cast<std::size_t>(geo.triangles[i * 3 + k]) * 3];
      mn[0] = std::min(mn[0], v[0]);
      mx[0] = std::max(mx[0], v[0]);
      mn[1] = std::min(mn[1], v[2]);
      mx[1] = std::max(mx[1], v[2]);
    }
    // Widening by the border hands a triangle to neighbouring tiles as well. With 12.8 m tiles and
    // a 1.2 m border, one from x = 13 to 14 lies wholly in tile 1, yet x0 is floor(11.8 / 12.8) =
    // 0, so tile 0 gets it too.
    int x0 = static_cast<int>(std::floor((mn[0] - border - grid.bmin[0]) / grid.tileWorld));
    int x1 = static_cast<int>(std::floor((mx[0] + border - grid.bmin[0]) / grid.tileWorld));
    int y0 = static_cast<int>(std::floor((mn[1] - border - grid.bmin[2]) / grid.tileWorld));
    int y1 = static_cast<int>(std::floor((mx[1] + border - grid.bmin[2]) / grid.tileWorld));
    // The border can push the range off the grid, to -1 for instance, so it is clamped before it
    // is used as an index.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, grid.tilesX - 1);
    y1 = std::min(y1, grid.tilesY - 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) tileTris[static_cast<std::size_t>(y * grid.tilesX + x)].push_back(i);
  }

  // Sized before the threads start and not resized while they run, so workers can fill separate
  // slots without a lock.
  std::vector<TileResult> results(static_cast<std::size_t>(tileCount));
  std::atomic<int> next{0};
  auto work = [&] {
    for (;;) {
      // The atomic increment hands each tile index to exactly one worker, and a worker stops once
      // the indices run out.
      const int i = next.fetch_add(1);
      if (i >= tileCount) return;
      const auto& tris = tileTris[static_cast<std::size_t>(i)];
      if (tris.empty()) continue;
      // Undoes the row-by-row numbering of tileTris: with 3 tiles per row, index 7 is tile (1, 2).
      BuildTile(geo, tris, rcAreas, grid, base, s, out.maxPolys, i % grid.tilesX, i / grid.tilesX,
                results[static_cast<std::size_t>(i)]);
    }
  };
  int threads = s.threads > 0 ? s.threads : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the count is unknown, so the lower limit matters.
  threads = std::clamp(threads, 1, 8);
  threads = std::min(threads, tileCount);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread takes a share of the work itself.
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& th : pool) th.join();

  bool ok = true;
  // Runs after the joins, so the slots are complete. Walking them by index fixes the order of
  // tiles and problems whichever worker finished first.
  for (auto& r : results) {
    if (!r.ok) {
      ok = false;
      problems.push_back(r.problem);
    } else if (!r.empty) {
      out.tiles.push_back(std::move(r.blob));
    }
  }
  return ok;
}

bool NavTileDataLooksSound(const unsigned char* data, std::size_t size) {
  if (!data || size < sizeof(dtMeshHeader)) return false;
  dtMeshHeader h;
  // Copied out because the bytes may not be aligned for the struct; the polygon, detail and tree
  // records below are copied for the same reason.
  std::memcpy(&h, data, sizeof(h));
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  if (h.vertCount < 0 || h.polyCount < 0 || h.maxLinkCount < 0 || h.detailMeshCount < 0 || h.detailVertCount < 0 ||
      h.detailTriCount < 0 || h.bvNodeCount < 0 || h.offMeshConCount < 0 || h.offMeshBase < 0)
    return false;
  // Sizes as the mesh lays them out, in 64 bits so huge counts cannot wrap.
  auto align4 = [](std::uint64_t x) { return (x + 3) & ~std::uint64_t{3}; };
  // Relies on the sign check above, since a negative count would turn into a huge unsigned one.
  auto n = [](int v) { return static_cast<std::uint64_t>(v); };
  const std::uint64_t headerSize = align4(sizeof(dtMeshHeader));
  const std::uint64_t vertsSize = align4(sizeof(float) * 3 * n(h.vertCount));
  const std::uint64_t polysSize = align4(sizeof(dtPoly) * n(h.polyCount));
  const std::uint64_t linksSize = align4(sizeof(dtLink) * n(h.maxLinkCount));
  const std::uint64_t detailMeshesSize = align4(sizeof(dtPolyDetail) * n(h.detailMeshCount));
  const std::uint64_t detailVertsSize = align4(sizeof(float) * 3 * n(h.detailVertCount));
  const std::uint64_t detailTrisSize = align4(4 * n(h.detailTriCount));
  const std::uint64_t bvSize = align4(sizeof(dtBVNode) * n(h.bvNodeCount));
  const std::uint64_t offMeshSize = align4(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
  const std::uint64_t total = headerSize + vertsSize + polysSize + linksSize + detailMeshesSize + detailVertsSize +
                              detailTrisSize + bvSize + offMeshSize;
  if (total != size) return false;
  if (h.detailMeshCount != h.polyCount && h.detailMeshCount != 0) return false;
  if (h.offMeshConCount != 0) return false;  // our bakes make none

  // Every index a query follows must stay inside its table.
  const unsigned char* polyBase = data + headerSize + vertsSize;
  const unsigned char* detailBase = polyBase + polysSize + linksSize;
  for (int i = 0; i < h.polyCount; ++i) {
    dtPoly p;
    std::memcpy(&p, polyBase + sizeof(dtPoly) * static_cast<std::size_t>(i), sizeof(p));
    // Bounds the two loops below, which read that many entries from fixed-size arrays.
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return false;
    for (int k = 0; k < p.vertCount; ++k)
      if (p.verts[k] >= h.vertCount) return false;
    for (int k = 0; k < p.vertCount; ++k) {
      const unsigned short nei = p.neis[k];
      // Neighbours are stored as index plus one, with 0 for none, so a value equal to polyCount is
      // still valid. Values carrying DT_EXT_LINK describe a tile edge and are no index.
      if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount) return false;
    }
    if (i < h.detailMeshCount) {
      dtPolyDetail d;
      std::memcpy(&d, detailBase + sizeof(dtPolyDetail) * static_cast<std::size_t>(i), sizeof(d));
      // The sum is formed in 64 bits so that a large base cannot wrap around to a small one.
      if (std::uint64_t{d.vertBase} + d.vertCount > n(h.detailVertCount)) return false;
      if (std::uint64_t{d.triBase} + d.triCount > n(h.detailTriCount)) return false;
      const unsigned char* tris = detailBase + detailMeshesSize + detailVertsSize + 4 * std::size_t{d.triBase};
      for (int k = 0; k < d.triCount; ++k)
        for (int j = 0; j < 3; ++j)
          if (tris[k * 4 + j] >= p.vertCount + d.vertCount) return false;
    }
  }
  // The bounding-volume tree jumps by escape indices; they must land inside it.
  const unsigned char* bvBase = detailBase + detailMeshesSize + detailVertsSize + detailTrisSize;
  for (int i = 0; i < h.bvNodeCount; ++i) {
    dtBVNode node;
    std::memcpy(&node, bvBase + sizeof(dtBVNode) * static_cast<std::size_t>(i), sizeof(node));
    // A leaf holds a polygon index; a negative value is the distance to skip forward. At node 3, a
    // value of -4 leads to 7, which needs at least 7 nodes, as landing just past the last one ends
    // the walk.
    if (node.i >= 0 ? node.i >= h.polyCount : static_cast<std::int64_t>(i) - node.i > h.bvNodeCount) return false;
  }
  return true;
}

}  // namespace engine
