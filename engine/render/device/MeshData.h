#pragma once
// CPU-side mesh description handed to the device: positions plus optional normals, colours
// and UVs, 32-bit indices, triangles or lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/device/RenderTypes.h"

namespace engine::gfx {

enum class Topology : uint8_t { Triangles, Lines };

struct Bounds {
  Vec3 min, max;
  Vec3 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f}; }
  Vec3 Extents() const { return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f, (max.z - min.z) * 0.5f}; }
  // Radius of the sphere around Center() that holds the box.
  float Radius() const;
};

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;     // empty, or one per position
  std::vector<Color> colors;     // empty, or one per position (stored as 8-bit on the GPU)
  std::vector<Color32> colors32; // alternative to colors; set at most one of the two
  std::vector<Vec2> uv0;         // empty, or one per position
  std::vector<uint32_t> indices;
  Topology topology = Topology::Triangles;

  // Empty when the mesh can be uploaded, else what is wrong with it.
  std::string Validate() const;
  // Box around the positions; all zero for an empty mesh.
  Bounds ComputeBounds() const;
  void Clear();
};

}  // namespace engine::gfx
