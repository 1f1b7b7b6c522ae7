#pragma once
// A texture straight from the render device (a render target, a generated map) with a
// region of it to show.
#include "engine/render/device/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage, Graphic)
 public:
  RawImage() = default;
  RawImage(const RawImage& other) = default;

  gfx::TextureHandle texture;  // none: plain colour
  Rect uvRect{0, 0, 1, 1};

  void Draw(UiDrawContext& context) const override;
};

}  // namespace engine
