/*
 * Sorts a stick vector into one of eight directions by fixed thresholds on each axis, and can
 * first snap the axes to full deflection.
 */
#include "shell/toolkit/EightWayTypeExtension.h"

namespace com::tarvel::games {

qv8WayType EightWayTypeExtension::Get8WayType(const engine::Vector2& v) {
  // Catches sticks at rest, with a length under about 0.00001.
  if (v.x * v.x + v.y * v.y < 1e-10f) return qv8WayType::None;
  const float x = v.x, y = v.y;
  auto mid = [](float a) { return -0.25f < a && a < 0.25f; };
  // Traced: (0.7, 0.1) is East, while (0.7, 0.3) matches no case.
  if (x >= 0.5f && y >= 0.5f) return qv8WayType::NorthEast;
  if (x >= 0.5f && mid(y)) return qv8WayType::East;
  if (x >= 0.5f && y <= -0.5f) return qv8WayType::SouthEast;
  if (mid(x) && y <= -0.5f) return qv8WayType::South;
  if (x <= -0.5f && y <= -0.5f) return qv8WayType::SouthWest;
  if (x <= -0.5f && mid(y)) return qv8WayType::West;
  if (x <= -0.5f && y >= 0.5f) return qv8WayType::NorthWest;
  if (mid(x) && y >= 0.5f) return qv8WayType::North;
  return qv8WayType::None;  // the dead bands between 0.25 and 0.5
}

// Snaps by sign: (0.2, -0.7) becomes (1, -1). A snapped vector therefore never lands in the dead
// bands.
engine::Vector2 EightWayTypeExtension::ClampInput(const engine::Vector2& v) {
  auto c = [](float a) { return a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f); };
  return engine::Vector2(c(v.x), c(v.y));
}

}  // namespace com::tarvel::games
