#pragma once
// Draws a copy of the object's graphic behind it, offset and in the effect colour; Outline
// draws four (one per diagonal).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
struct UiDrawContext;

class Shadow : public UIBehaviour {
  ENGINE_COMPONENT(Shadow, UIBehaviour)
 public:
  Shadow() : UIBehaviour(kUiEffect) {}
  Shadow(const Shadow& other) = default;

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};  // canvas units
  bool useGraphicAlpha = true;

  // Engine side: the copies, drawn before the graphic itself.
  virtual void DrawEffect(const Graphic& graphic, UiDrawContext& context) const;

 protected:
  void DrawCopy(const Graphic& graphic, UiDrawContext& context, const Vector2& distance) const;
};

class Outline : public Shadow {
  ENGINE_COMPONENT(Outline, Shadow)
 public:
  Outline() = default;
  Outline(const Outline& other) = default;

  void DrawEffect(const Graphic& graphic, UiDrawContext& context) const override;
};

}  // namespace engine
