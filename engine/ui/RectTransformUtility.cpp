/*
 * Maps screen points into UI rects and back. IsInWorldSpace picks the route: outside a world-space
 * canvas the screen point already is the world point, otherwise a ray from the UI module's camera
 * is cut with the rect's plane. The result is taken into local space and tested against rect(), so
 * a failure in the first step makes the later ones return false too.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

bool RectTransformUtility::IsInWorldSpace(const RectTransform& rect) {
  const Canvas* root = nullptr;
  // The walk goes right up to the top and each enabled canvas replaces the one before, so the
  // topmost decides; disabled canvases are passed over.
  for (const Transform* t = &rect; t; t = t->parentRaw())
    if (auto* rt = AsRect(t))
      if (auto* c = rt->FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled()) root = c;
  return root && root->renderMode == RenderMode::WorldSpace;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector3& worldPoint) {
  if (!IsInWorldSpace(rect)) {
    worldPoint = Vector3(screenPoint.x, screenPoint.y, rect.position().z);
    return true;
  }
  UIModule* m = UIModule::Find();
  if (!m || !m->worldCamera().screenPointToRay) return false;
  const Ray ray = m->worldCamera().screenPointToRay(screenPoint);
  const Plane plane(rect.rotation() * Vector3::back, rect.position());
  float enter = 0;
  // Without a hit worldPoint stays unwritten, so callers must test the result before using it.
  if (!plane.Raycast(ray, enter)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
  // Working in local space lets a turned or scaled rect be tested as an upright box.
  const Vector3 local = rect.InverseTransformPoint(world);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  const Rect r = rect.rect();
  // Edges count as inside, so a point on a widget's border is on it.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }

Vector2 RectTransformUtility::WorldToScreenPoint(const UIWorldCamera& camera, const Vector3& worldPoint) {
  if (!camera.worldToScreen) return WorldToScreenPoint(worldPoint);
  Vector3 screen;
  camera.worldToScreen(worldPoint, screen);
  return {screen.x, screen.y};
}

}  // namespace engine
