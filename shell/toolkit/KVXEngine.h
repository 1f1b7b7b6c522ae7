#pragma once
// Screen and layer tests.
#include "engine/math/Vector3.h"

namespace com::tarvel::games {

struct KVXEngine {
  // Half the screen size in pixels; kept in step with the current screen size.
  static engine::Vector3 ScreenCenter();
  static bool LayerMaskContains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
  static bool IsOnScreen(const engine::Vector3& screenPosition);
  // Places an off-screen marker on an inset border and gives its pointing angle (radians).
  static engine::Vector3 GetOffScreenPosition(engine::Vector3 screenPosition, float& angle, float border);
};

}  // namespace com::tarvel::games
