#pragma once
// A sprite (or a plain colour without one), drawn simple, nine-sliced or filled.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
  ENGINE_COMPONENT(Image, Graphic)
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };  // Tiled draws as Simple
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };  // 90, 180 draw as 360
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial 0 bottom,
  // 1 right, 2 top, 3 left.

  Image() = default;
  Image(const Image& other) = default;

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;       // sliced: false leaves the middle out
  bool preserveAspect = false;  // simple and filled: fit the sprite's shape inside the rect

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to [0, 1]

  // The sprite's size in canvas units; stretched anchors are collapsed first.
  const ILayoutElement* layoutElement() const override { return this; }
  void SetNativeSize() override;
  void Draw(UiDrawContext& context) const override;

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
