/*
 * Converts points between world, camera, viewport and screen space, and keeps an enabled camera on
 * the render module's list. Enabling adds the camera, disabling or destroying it takes it off
 * again through slot_, and main() and the all-camera queries read that list. Matrices are computed
 * afresh on each call from the transform, the lens settings and Screen's size. The screen
 * conversions go through the viewport ones, which divide by w on the way out and invert the
 * projection on the way back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {
// The limits stay clear of 0 and 180 degrees, where the tangent of half the angle is zero or
// unbounded and a perspective matrix breaks down.
constexpr float kMinFov = 1e-5f, kMaxFov = 179;
constexpr float kMinNear = 1e-4f;
}  // namespace

// slot_ is not copied: it belongs to one object's registration, so a copy starts with a default
// slot and registers when it is enabled. A new setting has to be added to this list by hand or
// copies lose it.
Camera::Camera(const Camera& o)
    : Behaviour(o),
      fieldOfView_(o.fieldOfView_),
      near_(o.near_),
      far_(o.far_),
      orthographic_(o.orthographic_),
      orthographicSize_(o.orthographicSize_),
      depth_(o.depth_),
      rect_(o.rect_),
      clearFlags_(o.clearFlags_),
      background_(o.background_),
      cullingMask_(o.cullingMask_) {}

Camera::~Camera() {
  if (slot_.module) slot_.module->Remove(*this);
}

void Camera::EngineEnable() { RenderModule::Get().Add(*this); }
void Camera::EngineDisable() {
  if (slot_.module) slot_.module->Remove(*this);
}

Ref<Camera> Camera::main() {
  RenderModule* module = RenderModule::Find();
  if (!module) return {};
  Camera* best = nullptr;
  // The scan does not rely on list order: with tagged cameras of sequence 7 and 3, the one with 3
  // wins wherever it stands.
  for (Camera* c : module->cameras())
    if (c->CompareTag("MainCamera") && (!best || c->creationSequence() < best->creationSequence())) best = c;
  return Ref<Camera>(best);
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> out;
  RenderModule* module = RenderModule::Find();
  if (!module) return out;
  // A copy of the list, so that sorting leaves the module's own order alone.
  std::vector<Camera*> list = module->cameras();
  std::sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->creationSequence() < b->creationSequence(); });
  out.reserve(list.size());
  for (Camera* c : list) out.emplace_back(c);
  return out;
}

int Camera::allCamerasCount() {
  RenderModule* module = RenderModule::Find();
  return module ? static_cast<int>(module->cameras().size()) : 0;
}

void Camera::SetFieldOfView(float degrees) {
  // Clamping would not stop a NaN, so non-finite input is replaced first: 200 becomes 179, 0
  // becomes 1e-5 and infinity becomes 60.
  fieldOfView_ = std::isfinite(degrees) ? std::clamp(degrees, kMinFov, kMaxFov) : 60.0f;
}
void Camera::SetNearClipPlane(float d) { near_ = std::isfinite(d) ? std::max(d, kMinNear) : 0.3f; }
// Not checked against the near plane here; projectionMatrix does that at use, so the two planes
// can be set in either order.
void Camera::SetFarClipPlane(float d) { far_ = std::isfinite(d) ? d : 1000.0f; }

Rect Camera::PixelRectFor(float width, float height) const {
  // The part of the rect inside the screen.
  const float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
  // Edges are clamped, not the size: x 0.5 with width 1 on an 800 pixel screen runs from 0.5 to 1,
  // giving x 400 and width 400. A rect wholly off the screen collapses to zero size.
  const float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f), y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
  return {x0 * width, y0 * height, std::max(x1 - x0, 0.0f) * width, std::max(y1 - y0, 0.0f) * height};
}

Rect Camera::pixelRect() const {
  return PixelRectFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport reports a square aspect, which avoids a division by zero and keeps the
  // projection usable.
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  // A far plane at or inside the near one would make a singular matrix.
  const float farPlane = std::max(far_, near_ + 1e-3f);
  if (orthographic_) {
    // Half extents: size 5 at aspect 2 gives a view 20 wide and 10 high.
    const float h = orthographicSize_, w = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, near_, farPlane);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, farPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return Matrix4x4::WorldToCamera(t.position(), t.rotation());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, as in worldToCameraMatrix, so the two stay inverses and
  // camera-space depth stays in world units.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1);
  // On the camera plane itself the projection has no answer; a tiny w keeps it finite.
  float w = clip.w;
  if (std::abs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
  // Maps -1..1 to 0..1, so the view's centre lands on 0.5. z is the camera-space depth, not the
  // projected one, which lets the result be passed straight back to ViewportToWorldPoint.
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  const Vector3 v = WorldToViewportPoint(position);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToCamera(float vx, float vy, float z) const {
  // The camera-space line through the viewport point, from the near to the far plane;
  // exact for perspective and orthographic projections alike.
  const Matrix4x4 inv = projectionMatrix().inverse();
  const float nx = vx * 2 - 1, ny = vy * 2 - 1;
  const Vector3 a = inv.MultiplyPoint(Vector3(nx, ny, -1));
  const Vector3 b = inv.MultiplyPoint(Vector3(nx, ny, 1));
  const float span = b.z - a.z;
  // t is not clamped, so depths outside the planes extrapolate along the line: with planes at 1
  // and 11, z 6 gives 0.5 and z 0 gives -0.1.
  const float t = std::abs(span) > 1e-12f ? (z - a.z) / span : 0.0f;
  return a + (b - a) * t;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
  return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCamera(position.x, position.y, position.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
  const Rect r = pixelRect();
  // A viewport without width or height maps to its left or bottom edge rather than dividing by
  // zero.
  const float vx = r.width > 0 ? (position.x - r.x) / r.width : 0;
  const float vy = r.height > 0 ? (position.y - r.y) / r.height : 0;
  return ViewportToWorldPoint({vx, vy, position.z});
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
  const Matrix4x4 toWorld = cameraToWorldMatrix();
  const Vector3 nearPoint = ViewportToCamera(position.x, position.y, near_);
  // Same lower bound as in projectionMatrix, so both agree on where the far plane is.
  const Vector3 farPoint = ViewportToCamera(position.x, position.y, std::max(far_, near_ + 1e-3f));
  return Ray(toWorld.MultiplyPoint3x4(nearPoint), toWorld.MultiplyVector(farPoint - nearPoint));
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0 ? (position.x - r.x) / r.width : 0;
  const float vy = r.height > 0 ? (position.y - r.y) / r.height : 0;
  return ViewportPointToRay({vx, vy, 0});
}

}  // namespace engine
