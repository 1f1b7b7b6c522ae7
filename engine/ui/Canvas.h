#pragma once
// A canvas: the root of a UI tree, drawn over the world in pixels (overlay) or placed in the
// world. Higher sortingOrder draws above and is hit first. A Canvas below another canvas is
// part of that canvas's tree (its own order and scaler are not used).
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public UIBehaviour {
  ENGINE_COMPONENT(Canvas, UIBehaviour)
 public:
  Canvas() : UIBehaviour(kUiCanvas) {}
  Canvas(const Canvas& other) = default;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // On the top overlay layer: while this canvas has an active widget (the overlay canvas
  // itself: an active child), no pointer or key reaches anything but the overlay.
  bool capturesInput = false;

  // Screen pixels per canvas unit, as the canvas scaler last set it.
  float scaleFactor() const { return scale_; }
  // No enabled canvas above this one.
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  bool isTopOverlay() const { return topOverlay_.value; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend class UIModule;
  float scale_ = 1;
  detail::Fresh<bool> topOverlay_;
};

}  // namespace engine
