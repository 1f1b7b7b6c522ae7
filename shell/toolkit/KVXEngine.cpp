/*
 * Tests whether a projected point is on the screen and, for one that is not, finds where its edge
 * marker goes.
 */
#include "shell/toolkit/KVXEngine.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"

namespace com::tarvel::games {

using engine::Vector3;

Vector3 KVXEngine::ScreenCenter() {
  return Vector3(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0.0f);
}

// A point exactly on an edge, or with z at 0, counts as off screen.
bool KVXEngine::IsOnScreen(const Vector3& p) {
  return p.z > 0 && p.x > 0 && p.x < static_cast<float>(engine::Screen::width()) && p.y > 0 &&
         p.y < static_cast<float>(engine::Screen::height());
}

Vector3 KVXEngine::GetOffScreenPosition(Vector3 p, float& angle, float border) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  if (p.z < 0) {  // behind the camera: mirror
    p.x = w - p.x;
    p.y = h - p.y;
  }
  Vector3 c = ScreenCenter();
  float dx = p.x - c.x, dy = p.y - c.y;
  // Zero means straight up; a target directly to the right gives -PI/2.
  angle = std::atan2(dy, dx) - engine::Mathf::PI / 2.0f;
  float s = std::sin(angle), k = std::cos(angle);
  // Equals dy / dx, the slope of the line from the centre.
  float m = k / -s;
  float b = engine::Mathf::Clamp(border, 0.0f, 1.0f) * std::min(c.x, c.y);
  float X = c.x - b, Y = c.y - b;
  float y = k > 0 ? Y : -Y;
  float x = y / m;
  // Traced with half-sizes X 906 and Y 486 and slope 0.5: y 486 gives x 972, too wide, so the
  // marker moves to (906, 453).
  if (x > X) {
    x = X;
    y = X * m;
  } else if (x < -X) {
    x = -X;
    y = -X * m;
  }
  return Vector3(x + c.x, y + c.y, c.z);
}

}  // namespace com::tarvel::games
