#pragma once
// The sizes an object asks of its layout, combined from its layout parts: the highest
// priority part that gives a value (>= 0) wins; equal priorities take the largest.
namespace engine {

class RectTransform;

struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, int axis);
  // Never below the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
  static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
  static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
  static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
  static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
  static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }
  // Whether a LayoutElement asks to be left out.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
