/*
 * Connects an object's mesh, transform and materials to the draw items the renderer consumes.
 * Prepare finds the mesh through the object's MeshFilter, refreshes the cached world matrix and
 * bounds, resolves the mesh and materials on the device, and fills one item per material slot. The
 * pose cache is keyed on transform and mesh versions, and the prepared items on the frame number.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GpuContext.h"
#include "engine/render/RenderModule.h"

namespace engine {

// Copies the shared mesh the first time, so edits do not reach other objects using it. "Cube"
// becomes "Cube Instance", and a name that already has the suffix is left alone.
std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (own_ && mesh_) return mesh_;
  mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
  if (!mesh_->name().empty() && mesh_->name().find(" Instance") == std::string::npos)
    mesh_->SetName(mesh_->name() + " Instance");
  own_ = true;
  return mesh_;
}

MeshRenderer::~MeshRenderer() {
  if (slot_.module) slot_.module->Remove(*this);
}

void MeshRenderer::EngineEnable() { RenderModule::Get().Add(*this); }
void MeshRenderer::EngineDisable() {
  if (slot_.module) slot_.module->Remove(*this);
}

// Looks the filter up again whenever the cached reference is empty, so one added later is still
// found.
Mesh* MeshRenderer::CurrentMesh() const {
  MeshFilter* filter = filter_.get();
  if (!filter) {
    filter_ = gameObject().GetComponent<MeshFilter>();
    filter = filter_.get();
  }
  return filter ? filter->sharedMesh().get() : nullptr;
}

bool MeshRenderer::RefreshPose() const {
  const Mesh* mesh = CurrentMesh();
  if (!mesh) return false;
  const Transform& t = transform();
  // The mesh's address is compared as well as its version, because two different meshes can have
  // the same version number.
  if (poseValid_ && poseVersion_ == t.poseVersion() && poseMesh_ == mesh && meshVersion_ == mesh->version()) return true;
  const Matrix4x4& m = t.localToWorldMatrix();
  model_ = render::ToGfx(m);
  // The box of the transformed local box: centre moved, extents through |M|.
  const Bounds& local = mesh->bounds();
  const Vector3 c = m.MultiplyPoint3x4(local.center);
  const Vector3 e = local.extents;
  // Absolute values add up each axis's reach. A cube with extents of 0.5 turned 45 degrees about y
  // gets about 0.707 in x and z and still 0.5 in y.
  const Vector3 ext(std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                    std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                    std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z);
  worldBounds_.center = c;
  worldBounds_.extents = ext;
  // The sphere through the transformed box's corners: tighter than the box's for turned
  // objects, which keeps culling exact and far detail levels coming in on time.
  const Vector3 ax = m.MultiplyVector(Vector3(e.x, 0, 0)), ay = m.MultiplyVector(Vector3(0, e.y, 0)),
                az = m.MultiplyVector(Vector3(0, 0, e.z));
  float r2 = 0;
  // Four corners are enough: the other four are their negatives and equally far from the centre.
  // For that turned cube the radius is about 0.866, where the box's own sphere would need about
  // 1.118.
  for (float sy : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) r2 = std::max(r2, (ax + ay * sy + az * sz).sqrMagnitude());
  radius_ = std::sqrt(r2);
  poseVersion_ = t.poseVersion();
  poseMesh_ = mesh;
  meshVersion_ = mesh->version();
  poseValid_ = true;
  return true;
}

Bounds MeshRenderer::bounds() const {
  if (!RefreshPose()) return Renderer::bounds();
  return worldBounds_;
}

bool MeshRenderer::Prepare(const std::shared_ptr<GpuContext>& gpu, gfx::MeshData& scratch, std::uint64_t frame) {
  // Repeated calls in a frame reuse the first result, including a failure, so later changes show
  // from the next frame.
  if (preparedFrame_ == frame) return drawable_;
  preparedFrame_ = frame;
  drawable_ = false;
  Mesh* mesh = CurrentMesh();
  if (!mesh || !RefreshPose()) return false;
  const std::span<const gfx::MeshHandle> handles = mesh->Resolve(gpu, scratch);
  if (handles.empty()) return false;
  // One submesh: every material draws the whole mesh. Several: material i draws submesh i,
  // materials beyond the last submesh draw the last one again.
  // Submeshes beyond the last material are not drawn.
  const size_t count = materials_.empty() ? 1 : materials_.size();
  items_.resize(count);
  const gfx::Vec3 centre = render::ToGfx(worldBounds_.center);
  for (size_t i = 0; i < count; ++i) {
    gfx::DrawItem& item = items_[i];
    item.mesh = handles[std::min(i, handles.size() - 1)];
    item.model = model_;
    // Needs slot_.module to be set, so the renderer must be registered before Prepare runs.
    item.material = MaterialFor(i, *slot_.module)->Resolve(gpu);
    item.boundsCenter = centre;
    item.boundsRadius = radius_;
  }
  drawable_ = true;
  return true;
}

GameObject& CreatePrimitive(PrimitiveType type, std::string_view name) {
  auto mesh = Mesh::Primitive(type);
  GameObject& go = GameObject::Create(name.empty() ? std::string_view(mesh->name()) : name);
  // Set as shared, so a later call to the filter's mesh() copies it instead of editing the
  // built-in mesh.
  go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<MeshRenderer>().SetSharedMaterial(RenderModule::Get().DefaultMaterial(ShaderKind::Lit));
  return go;
}

}  // namespace engine
