#pragma once
// Screen points and rects. Screen points are pixels from the bottom-left. On an overlay
// canvas the world is the screen; a world-space canvas is reached through the UI module's
// world camera (false without one).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;
struct UIWorldCamera;

struct RectTransformUtility {
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, Vector3& worldPoint);
  // The point in the rect's local space (its pivot is the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
  // Without a camera: the x and y of the point, as overlay positions are screen points.
  static Vector2 WorldToScreenPoint(const Vector3& worldPoint);
  static Vector2 WorldToScreenPoint(const UIWorldCamera& camera, const Vector3& worldPoint);
  // Whether a rect is drawn in the world (its root canvas is world space).
  static bool IsInWorldSpace(const RectTransform& rect);
};

}  // namespace engine
