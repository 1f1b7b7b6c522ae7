/*
 * Stores a mesh's vertex channels and submesh triangles on the CPU and uploads them to the device
 * on demand. Writes go through setters that check indices where needed and raise version_, and
 * Resolve uploads when that version differs from the one it last sent. A mesh that still holds an
 * unmodified built-in primitive is created by the device from its type instead of from the vertex
 * data. The mesh owns its device handles but holds the GPU context only weakly, so it can outlive
 * the device.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderModule.h"

namespace engine {

// Device handles and version counters are not copied, so the copy uploads for itself on its first
// Resolve. primitive_ is copied, so an unmodified copy of a built-in mesh still uploads as the
// device's primitive.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_),
      vertices_(o.vertices_),
      normals_(o.normals_),
      tangents_(o.tangents_),
      colors_(o.colors_),
      uv_(o.uv_),
      submeshes_(o.submeshes_),
      bounds_(o.bounds_),
      primitive_(o.primitive_) {}

Mesh::~Mesh() { Release(); }

void Mesh::Release() {
  // If the context or its device is already gone there is nothing left to destroy, and the handles
  // are simply forgotten.
  if (auto gpu = gpu_.lock(); gpu && gpu->device)
    for (gfx::MeshHandle h : handles_) gpu->device->DestroyMesh(h);
  handles_.clear();
  gpu_.reset();
  uploadedVersion_ = 0;
}

// With an engine running, the mesh comes from RenderModule; without one, each call builds a
// separate mesh.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
  if (Engine::CurrentOrNull()) return RenderModule::Get().PrimitiveMesh(type);
  return FromPrimitive(type);
}

std::shared_ptr<Mesh> Mesh::FromPrimitive(PrimitiveType type) {
  // Indexed by the enum's value, so the order must match PrimitiveType.
  static constexpr const char* kNames[] = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
  const gfx::MeshData data = gfx::Primitives::Build(type);
  auto mesh = std::make_shared<Mesh>(kNames[static_cast<int>(type)]);
  mesh->vertices_.reserve(data.positions.size());
  for (const gfx::Vec3& p : data.positions) mesh->vertices_.emplace_back(p.x, p.y, p.z);
  for (const gfx::Vec3& n : data.normals) mesh->normals_.emplace_back(n.x, n.y, n.z);
  for (const gfx::Vec2& t : data.uv0) mesh->uv_.emplace_back(t.x, t.y);
  mesh->submeshes_[0].assign(data.indices.begin(), data.indices.end());
  mesh->RecalculateBounds();
  // Marks the data as an untouched primitive. The channels above were filled directly rather than
  // through the setters, because those call Changed, which clears this mark.
  mesh->primitive_ = static_cast<int>(type);
  return mesh;
}

// Every write to channels or triangles must end here: the new version triggers the upload, and
// clearing primitive_ stops Resolve from drawing the built-in shape instead of the edited data.
void Mesh::Changed() {
  ++version_;
  primitive_ = -1;
}

// To shrink a mesh, replace its triangles first. With an index 3 in use, setting three vertices is
// refused and the old ones stay. Negative indices need no test here because the triangle setters
// reject them. Bounds set by hand are overwritten.
bool Mesh::SetVertices(std::vector<Vector3> vertices) {
  const int count = static_cast<int>(vertices.size());
  for (const auto& sub : submeshes_)
    for (int i : sub)
      if (i >= count) {
        Log::Error("Mesh '" + name_ + "': triangle index out of range");
        return false;
      }
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Changed();
  return true;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}
void Mesh::SetTangents(std::vector<Vector4> tangents) {
  tangents_ = std::move(tangents);
  Changed();
}
void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}
void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Changed();
}

std::vector<int> Mesh::triangles() const {
  if (submeshes_.size() == 1) return submeshes_[0];
  std::vector<int> all;
  for (const auto& sub : submeshes_) all.insert(all.end(), sub.begin(), sub.end());
  return all;
}

bool Mesh::CheckTriangles(const std::vector<int>& triangles) const {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh '" + name_ + "': triangle index count " + std::to_string(triangles.size()) +
               " is not a multiple of 3");
    return false;
  }
  const int count = vertexCount();
  for (int i : triangles)
    if (i < 0 || i >= count) {
      Log::Error("Mesh '" + name_ + "': triangle index out of range");
      return false;
    }
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  if (!CheckTriangles(triangles)) return false;
  submeshes_.assign(1, std::move(triangles));
  Changed();
  return true;
}

// The submesh must already exist, so call SetSubMeshCount first; this overload never adds one.
bool Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Log::Error("Mesh '" + name_ + "': submesh " + std::to_string(submesh) + " out of range");
    return false;
  }
  if (!CheckTriangles(triangles)) return false;
  submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
  Changed();
  return true;
}

// All checks come before the first write, which is what leaves a refused mesh unchanged. Indices
// count from the start of the combined list: after appending to a mesh of 4 vertices, the first
// new vertex is index 4.
bool Mesh::Append(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                  std::span<const Vector4> tangents, std::span<const Color> colors, std::span<const Vector2> uv,
                  std::span<const int> triangles) {
  const std::size_t before = vertices_.size(), added = vertices.size();
  // A channel the mesh has must go on having one entry per vertex; one it lacks stays empty.
  auto fits = [&](std::size_t have, std::size_t given) {
    // For a mesh with 4 vertices, 4 normals and no colours, appending 2 vertices needs exactly 2
    // normals and no colours.
    return have == before ? given == added : (have == 0 && given == 0);
  };
  if (subMeshCount() != 1 || !fits(normals_.size(), normals.size()) || !fits(tangents_.size(), tangents.size()) ||
      !fits(colors_.size(), colors.size()) || !fits(uv_.size(), uv.size())) {
    Log::Error("Mesh '" + name_ + "': appended channels do not match its vertices");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh '" + name_ + "': triangle index count " + std::to_string(triangles.size()) +
               " is not a multiple of 3");
    return false;
  }
  const int count = static_cast<int>(before + added);
  for (int i : triangles)
    if (i < 0 || i >= count) {
      Log::Error("Mesh '" + name_ + "': triangle index out of range");
      return false;
    }
  if (added > 0) {
    // Growing from the current bounds avoids a pass over the old vertices and keeps any larger
    // bounds set by hand. An empty mesh starts from the first new vertex, so the origin is not
    // pulled in.
    Vector3 lo = before ? bounds_.min() : vertices[0], hi = before ? bounds_.max() : vertices[0];
    for (const Vector3& v : vertices) {
      lo = Vector3::Min(lo, v);
      hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
  }
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  normals_.insert(normals_.end(), normals.begin(), normals.end());
  tangents_.insert(tangents_.end(), tangents.begin(), tangents.end());
  colors_.insert(colors_.end(), colors.begin(), colors.end());
  uv_.insert(uv_.end(), uv.begin(), uv.end());
  submeshes_[0].insert(submeshes_[0].end(), triangles.begin(), triangles.end());
  Changed();
  return true;
}

// An index out of range gives a shared empty list instead of an error. The reference points into
// the mesh, so a later write can change or invalidate it.
const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  static const std::vector<int> kNone;
  if (submesh < 0 || submesh >= subMeshCount()) return kNone;
  return submeshes_[static_cast<size_t>(submesh)];
}

// At least one submesh is kept, as Append and Clear also assume. Shrinking drops the triangles of
// the removed submeshes; added ones start empty.
void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
  Changed();
}

// Raises the version without calling Changed, since the geometry is still the primitive's and may
// go on using the device's version.
void Mesh::SetBounds(const Bounds& b) {
  bounds_ = b;
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  uv_.clear();
  submeshes_.assign(1, {});
  bounds_ = Bounds();
  Changed();
}

// Vertices shared by several faces get a blended normal, while duplicated vertices at the same
// position stay separate and keep a hard edge.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), Vector3::zero);
  for (const auto& sub : submeshes_)
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
      const int a = sub[t], b = sub[t + 1], c = sub[t + 2];
      // Not normalised: larger faces weigh more.
      const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  for (Vector3& n : normals) n = n.normalized();
  normals_ = std::move(normals);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
  } else {
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
      lo = Vector3::Min(lo, v);
      hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
  }
  ++version_;
}

// The returned span views handles_, so it holds only until the next Resolve or the mesh's
// destruction. It is empty when there is no device.
std::span<const gfx::MeshHandle> Mesh::Resolve(const std::shared_ptr<GpuContext>& gpu, gfx::MeshData& scratch) {
  if (!gpu || !gpu->device) return {};
  const bool sameDevice = gpu_.lock() == gpu;
  // version_ starts at 1 and uploadedVersion_ at 0, so a new mesh never takes this exit before its
  // first upload.
  if (sameDevice && uploadedVersion_ == version_) return handles_;
  if (!sameDevice) {
    handles_.clear();  // the old device is gone; its handles mean nothing now
    gpu_ = gpu;
  }
  gfx::Device& device = *gpu->device;
  const size_t subs = submeshes_.size();
  const bool asPrimitive = primitive_ >= 0 && subs == 1;
  // A primitive carries lower-detail versions a changed mesh must not keep, and a new
  // submesh count needs new meshes: start over in both cases.
  if (asPrimitive || uploadedPrimitive_ || handles_.size() != subs) {
    for (gfx::MeshHandle h : handles_) device.DestroyMesh(h);
    handles_.assign(subs, {});
  }
  uploadedPrimitive_ = asPrimitive;
  uploadedVersion_ = version_;
  if (asPrimitive) {
    handles_[0] = device.CreatePrimitive(static_cast<PrimitiveType>(primitive_));
    return handles_;
  }
  gfx::MeshData& data = scratch;
  // The scratch buffer is the caller's and may still hold another mesh's data.
  data.Clear();
  const size_t n = vertices_.size();
  data.positions.reserve(n);
  for (const Vector3& v : vertices_) data.positions.push_back({v.x, v.y, v.z});
  // A channel whose size differs from the vertex count is skipped, so the device never gets a
  // partly filled one. Tangents are not sent.
  if (normals_.size() == n)
    for (const Vector3& v : normals_) data.normals.push_back({v.x, v.y, v.z});
  if (colors_.size() == n)
    for (const Color& c : colors_) data.colors.push_back({c.r, c.g, c.b, c.a});
  if (uv_.size() == n)
    for (const Vector2& t : uv_) data.uv0.push_back({t.x, t.y});
  for (size_t s = 0; s < subs; ++s) {
    // Each submesh becomes a device mesh with the full vertex data and its own indices, so indices
    // need no remapping. Existing handles are updated in place, which keeps them stable for a mesh
    // rebuilt every frame.
    data.indices.assign(submeshes_[s].begin(), submeshes_[s].end());
    if (handles_[s]) device.UpdateMesh(handles_[s], data);
    else handles_[s] = device.CreateMesh(data);
  }
  return handles_;
}

}  // namespace engine
