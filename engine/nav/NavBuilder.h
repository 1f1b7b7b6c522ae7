#pragma once
// Tiled navmesh bake from a triangle soup. Tiles are built on worker threads and kept in tile
// order, so the result does not depend on the thread count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace engine {

// World-space triangles with one area (NavMesh::Walkable/NotWalkable/Jump) each.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle
  std::vector<unsigned char> areas;
  int triangleCount() const { return static_cast<int>(areas.size()); }
};

struct NavTileBlob {
  int x = 0, y = 0;
  std::vector<unsigned char> data;  // tile data as the mesh takes it
};

struct NavBakedData {
  float origin[3] = {0, 0, 0};
  float tileWidth = 0, tileHeight = 0;
  int maxTiles = 0, maxPolys = 0;
  std::vector<NavTileBlob> tiles;
};

// Empty when the settings are usable, else what is wrong with them.
std::string CheckBuildSettings(const NavMeshBuildSettings& settings);

// Key of the cache entry: geometry, areas and every setting that shapes the mesh.
std::uint64_t NavBakeKey(const NavGeometry& geometry, const NavMeshBuildSettings& settings);

// Builds every tile the geometry touches. Problems are returned as log lines (workers never log).
bool BuildNavTiles(const NavGeometry& geometry, const NavMeshBuildSettings& settings, NavBakedData& out,
                   std::vector<std::string>& problems);

// Checks that tile data is laid out as its header says, so a damaged file can never send the
// mesh reading past the end.
bool NavTileDataLooksSound(const unsigned char* data, std::size_t size);

}  // namespace engine
