#pragma once
// Keeping the menus whole on any screen shape. The canvases expand until the 1920 x 1080
// layout fits (MakeCanvas); these two keep the 3D stage and the banners in step with that.
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

// On a screen narrower than the reference shape the camera widens its vertical view, so it
// sees at least what it sees on a 16:9 screen and the stage keeps its place beside the
// panels; on wider screens it keeps `fieldOfView`.
class CameraFit : public engine::Behaviour {
  ENGINE_COMPONENT(CameraFit, engine::Behaviour)
 public:
  engine::Ref<engine::Camera> target;  // the camera on this object when empty
  float fieldOfView = 40;              // vertical, at the reference shape and wider
  float referenceAspect = 16.0f / 9.0f;

  // The vertical view for a screen of this shape.
  static float FieldOfViewFor(float fieldOfView, float referenceAspect, float aspect);

  void Awake() override;
  void LateUpdate() override;
};

// Holds the top edge of a full-screen rect below the strip the small top banners take, so
// titles and the coin counter never sit under an advert. The banners are sized in screen
// pixels, so the strip in canvas units follows the canvas's scale.
class BannerInset : public engine::Behaviour {
  ENGINE_COMPONENT(BannerInset, engine::Behaviour)
 public:
  static constexpr float kBannerPixels = 50;  // a small banner's height

  engine::Ref<engine::RectTransform> rect;  // this object's rect when empty
  float pixels = kBannerPixels;

  void Awake() override;
  void LateUpdate() override;
};

// A full-screen child of `parent` below the banner strip: what top-anchored widgets go in.
engine::RectTransform& BannerSafeArea(engine::Transform& parent, const char* name = "Safe Area");

}  // namespace content::ui
