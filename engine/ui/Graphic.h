#pragma once
// Base of everything a canvas draws: a colour, whether it takes pointer hits, and the
// transition tint that controls fade over time (button states, toggle marks).
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/device/UiBatch.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Where and how a graphic is drawn this frame, in screen pixels (origin bottom-left).
struct UiDrawContext {
  gfx::UiBatch* batch = nullptr;
  // A turned widget is drawn upright in its own frame (screenRect at the origin) and the batch
  // maps it onto the screen, so graphics only ever see an upright rect.
  Rect screenRect;
  float pixelScale = 1;      // screen pixels per unit of the rect
  Color tint{1, 1, 1, 1};    // transition tint x group alpha
  Vector2 offset;            // effect copies: pixels
  bool effect = false;       // drawing an effect copy in effectColor
  Color effectColor;

  // The graphic's colour as this draw paints it.
  Color Paint(const Color& graphicColor) const;
  Rect Placed() const { return {screenRect.x + offset.x, screenRect.y + offset.y, screenRect.width, screenRect.height}; }
};

gfx::Rect ToGfx(const Rect& r);
gfx::Color ToGfx(const Color& c);

class Graphic : public UIBehaviour {
  ENGINE_COMPONENT(Graphic, UIBehaviour)
 public:
  Graphic() : UIBehaviour(kUiGraphic) {}
  Graphic(const Graphic& other) = default;

  Color color = Color::white;
  bool raycastTarget = true;

  // The nearest enabled canvas at or above this object; null when there is none.
  Canvas* canvas() const;

  // Fades the tint towards target (alpha kept unless useAlpha); duration 0 sets it now.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  const Color& tintColor() const { return fade_->tint; }

  virtual void SetNativeSize() {}
  // Engine side: adds this graphic's geometry to the frame's batch.
  virtual void Draw(UiDrawContext& context) const {}
  // Advances a running fade; false once it has finished.
  bool TickFade(float deltaTime, float unscaledDeltaTime);

 protected:
  explicit Graphic(std::uint32_t extraKind) : UIBehaviour(kUiGraphic | extraKind) {}

 private:
  struct Fade {
    Color tint{1, 1, 1, 1};
    Color from, to;
    float elapsed = 0, duration = 0;
    bool unscaled = true;
    bool running = false;
  };
  detail::Fresh<Fade> fade_;
};

}  // namespace engine
