#pragma once
// Scales an overlay canvas: a constant factor, or to the screen against a reference
// resolution, matching its width (0), its height (1) or a blend between them; or expanding
// the canvas until the whole reference fits on the screen (or shrinking it until it covers it).
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
  ENGINE_COMPONENT(CanvasScaler, UIBehaviour)
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() : UIBehaviour(kUiScaler) {}
  CanvasScaler(const CanvasScaler& other) = default;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;                    // ConstantPixelSize
  Vector2 referenceResolution{1920, 1080};  // ScaleWithScreenSize
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // MatchWidthOrHeight
  float referencePixelsPerUnit = 100;

  // Screen pixels per canvas unit for a screen of width x height pixels.
  float ComputeScale(float width, float height) const;

 protected:
  void EngineEnable() override;
};

}  // namespace engine
