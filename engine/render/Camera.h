#pragma once
// Cameras: perspective or orthographic views of the layers in their culling mask, drawn in
// order of depth into their viewport rect. The projection helpers work from Screen's size,
// so they behave the same with no GPU at all (tests, headless logic).
//
// Camera space is the engine's left-handed one: +Z is the view direction, so
// worldToCameraMatrix maps a point in front of the camera to a positive z.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSlot.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera, Behaviour)
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  // The first enabled camera (by creation) on an active object tagged "MainCamera";
  // missing when there is none.
  static Ref<Camera> main();
  // Enabled cameras on active objects, in creation order.
  static std::vector<Ref<Camera>> allCameras();
  static int allCamerasCount();

  // Vertical, degrees; kept within [1e-5, 179].
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d);
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d);
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  // Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Lower depths draw first.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Normalised viewport (0..1 of the screen, from the bottom-left).
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  // Layers drawn: bit i = layer i.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // x, y in pixels from the bottom-left of the screen, z = distance in front of the camera
  // along its view direction. Points behind come out with z < 0 and x, y mirrored, as the
  // projection gives them.
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  // x, y in 0..1 of the viewport, z as above.
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  // z = distance in front of the camera.
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(const Vector3& position) const;
  Ray ScreenPointToRay(const Vector3& position) const;
  Ray ScreenPointToRay(const Vector2& position) const { return ScreenPointToRay(Vector3(position.x, position.y, 0)); }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  template <class>
  friend struct render::Registry;
  friend class RenderModule;
  // Camera space point on the line through a viewport point, at view depth z.
  Vector3 ViewportToCamera(float vx, float vy, float z) const;
  // The pixel rect scaled to a target of the given size.
  Rect PixelRectFor(float width, float height) const;

  float fieldOfView_ = 60, near_ = 0.3f, far_ = 1000;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float depth_ = 0;
  Rect rect_{0, 0, 1, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0};
  int cullingMask_ = -1;
  RenderSlot slot_;
};

}  // namespace engine
