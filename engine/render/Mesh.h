#pragma once
// Meshes as game code builds them: vertex channels, triangles in one or more submeshes,
// bounds. Shared as std::shared_ptr. Changes reach the device lazily, the next time the
// mesh is drawn, so a mesh rebuilt every frame (skid marks) uploads once per frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/device/MeshData.h"
#include "engine/render/device/Primitives.h"
#include "engine/render/device/RenderTypes.h"

namespace engine {

struct GpuContext;
using PrimitiveType = gfx::PrimitiveType;

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string_view name) : name_(name) {}
  // Copies the data; the copy has its own device mesh.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  // The shared built-in mesh of a primitive (one per engine); copy it before changing it.
  static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
  // A fresh mesh holding a primitive's data.
  static std::shared_ptr<Mesh> FromPrimitive(PrimitiveType type);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = std::string(name); }

  // Setting vertices that triangles still reference past the end is refused with an error.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  bool SetVertices(std::vector<Vector3> vertices);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // The other channels are empty or one per vertex; a channel whose size does not match
  // the vertices when the mesh is drawn is left out.
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);

  // All submeshes' triangles, in order.
  std::vector<int> triangles() const;
  // Replaces everything with one submesh. Indices must be >= 0, below vertexCount and a
  // multiple of three long; otherwise the write is refused with an error.
  bool SetTriangles(std::vector<int> triangles);
  bool SetTriangles(std::vector<int> triangles, int submesh);
  const std::vector<int>& GetTriangles(int submesh) const;
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b);
  // Grows a one-submesh mesh in place: the new vertices with their channels (each channel given
  // for every new vertex, or empty where the mesh has none) and triangles over the whole vertex
  // list, added to submesh 0. The bounds grow to hold the new vertices. Refused with an error,
  // leaving the mesh as it was, when the channels or indices do not fit.
  bool Append(std::span<const Vector3> vertices, std::span<const Vector3> normals, std::span<const Vector4> tangents,
              std::span<const Color> colors, std::span<const Vector2> uv, std::span<const int> triangles);
  // Empties every channel and the triangles.
  void Clear();
  // Area-weighted face normals averaged per vertex; faces wind clockwise seen from the front.
  void RecalculateNormals();
  void RecalculateBounds();

  // Changes with every write (renderers refresh their cached bounds from it).
  std::uint32_t version() const { return version_; }

  // The device meshes (one per submesh), uploaded if anything changed.
  std::span<const gfx::MeshHandle> Resolve(const std::shared_ptr<GpuContext>& gpu, gfx::MeshData& scratch);

 private:
  bool CheckTriangles(const std::vector<int>& triangles) const;
  void Changed();
  void Release();

  std::string name_;
  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<int>> submeshes_{std::vector<int>{}};
  Bounds bounds_;
  std::uint32_t version_ = 1;

  // Untouched built-in primitives upload as the device's primitive (with lower-detail versions).
  int primitive_ = -1;

  std::weak_ptr<GpuContext> gpu_;
  std::vector<gfx::MeshHandle> handles_;
  std::uint32_t uploadedVersion_ = 0;
  bool uploadedPrimitive_ = false;
};

}  // namespace engine
