#pragma once
// Runs layouts: the UI module each frame for what changed, game code at once.
namespace engine {

class RectTransform;

struct LayoutRebuilder {
  // Lays out this rect and everything below it now, whether or not anything changed.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // Engine side: the size fitter and group of one object, fitter first, width before height.
  static void RebuildNode(RectTransform& rect, bool force);
};

}  // namespace engine
