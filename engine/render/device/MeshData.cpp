// Mesh validation and bounds.
#include "engine/render/device/MeshData.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

// Half the box diagonal: a box of 2 x 4 x 4 has extents (1, 2, 2), so the radius is sqrt(1 + 4 +
// 4) = 3.
float Bounds::Radius() const {
  Vec3 e = Extents();
  return std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
}

// Stops at the first problem found. Optional arrays may be empty, and a mesh with no positions and
// no indices passes.
std::string MeshData::Validate() const {
  const size_t n = positions.size();
  auto sizeError = [n](const char* what, size_t size) {
    return std::string(what) + " count " + std::to_string(size) + " does not match " + std::to_string(n) +
           " vertices";
  };
  if (!normals.empty() && normals.size() != n) return sizeError("normal", normals.size());
  if (!colors.empty() && colors.size() != n) return sizeError("colour", colors.size());
  if (!colors32.empty() && colors32.size() != n) return sizeError("colour", colors32.size());
  if (!colors.empty() && !colors32.empty()) return "both float and 8-bit colours are set";
  if (!uv0.empty() && uv0.size() != n) return sizeError("uv", uv0.size());
  const size_t per = topology == Topology::Triangles ? 3 : 2;
  const char* kind = topology == Topology::Triangles ? "triangle" : "line";
  if (indices.size() % per != 0)
    return std::string(kind) + " index count " + std::to_string(indices.size()) + " is not a multiple of " +
           std::to_string(per);
  for (size_t i = 0; i < indices.size(); ++i) {
    // Indices count from zero, so with 4 vertices 3 is the last valid one and 4 is already
    // rejected.
    if (indices[i] >= n)
      return std::string(kind) + " index " + std::to_string(indices[i]) + " out of range (" + std::to_string(n) +
             " vertices)";
  }
  return {};
}

Bounds MeshData::ComputeBounds() const {
  Bounds b;
  if (positions.empty()) return b;
  // Starts from a real point. Starting from zero would stretch a box around (5, 5, 5) to (6, 6, 6)
  // back to the origin.
  b.min = b.max = positions[0];
  for (const Vec3& p : positions) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

// Clearing a vector keeps its capacity, so refilling the mesh can avoid new allocations. The
// topology stays as it was.
void MeshData::Clear() {
  positions.clear();
  normals.clear();
  colors.clear();
  colors32.clear();
  uv0.clear();
  indices.clear();
}

}  // namespace engine::gfx
