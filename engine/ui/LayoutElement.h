/*
 * Stores size overrides that LayoutUtility weighs against the object's other layout parts. Setters
 * only store the value; a parent group notices it because its Signature hashes the combined sizes
 * of each child it places.
 */
#pragma once
// Overrides the sizes an object reports to layouts; -1 leaves a value to the others.
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement {
  ENGINE_COMPONENT(LayoutElement, UIBehaviour)
 public:
  LayoutElement() : UIBehaviour(kUiLayoutElement) {}
  LayoutElement(const LayoutElement& other) = default;

  const ILayoutElement* layoutElement() const override { return this; }
  // Left out of its parent's layout altogether.
  bool ignoreLayout = false;

  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float v) { minHeight_ = v; }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  int layoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int v) { layoutPriority_ = v; }

 private:
  // Each value is overridden on its own: a preferred width of 120 replaces an image's 64 while the
  // heights still come from the image. Zero counts as a real value; only negative ones are
  // skipped.
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  // Above the default 0 of ILayoutElement, so a value set here wins even when it is smaller.
  int layoutPriority_ = 1;
};

}  // namespace engine
