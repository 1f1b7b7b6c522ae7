/*
 * Recomputes a camera's view angle and a rect's top inset in every LateUpdate, writing only when
 * the value differs; Awake runs the same step once so the first frame already fits.
 */
#include "content/ui/ScreenFit.h"

#include <cmath>

#include "content/ui/MenuWidgets.h"
#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace content::ui {

using namespace engine;

float CameraFit::FieldOfViewFor(float fieldOfView, float referenceAspect, float aspect) {
  // Written as negated tests so that a NaN shape also returns the angle unchanged.
  if (!(aspect > 0) || !(referenceAspect > 0) || aspect >= referenceAspect) return fieldOfView;
  const float half = fieldOfView * 0.5f * Mathf::Deg2Rad;
  // At 40 degrees on a 4:3 screen: tan 20 is 0.364, times 1.333 is 0.485, which gives about 51.8
  // degrees.
  return 2 * std::atan(std::tan(half) * referenceAspect / aspect) * Mathf::Rad2Deg;
}

void CameraFit::Awake() {
  if (!target) target = GetComponent<Camera>();
  LateUpdate();
}

void CameraFit::LateUpdate() {
  if (!target || Screen::height() <= 0) return;
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  const float fov = FieldOfViewFor(fieldOfView, referenceAspect, aspect);
  if (target->fieldOfView() != fov) target->SetFieldOfView(fov);
}

void BannerInset::Awake() {
  if (!rect) rect = GetComponent<RectTransform>();
  LateUpdate();
}

void BannerInset::LateUpdate() {
  if (!rect) return;
  Ref<Canvas> canvas = rect->GetComponentInParent<Canvas>(true);
  const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
  // With 50 pixels and a scale of 2 the top edge sits at -25 units.
  const float top = -pixels / (scale > 0 ? scale : 1.0f);
  if (rect->offsetMax().y != top) rect->SetOffsetMax({rect->offsetMax().x, top});
}

RectTransform& BannerSafeArea(Transform& parent, const char* name) {
  RectTransform& area = Fill(parent, name);
  area.gameObject().AddComponent<BannerInset>().rect = Ref<RectTransform>(area);
  return area;
}

}  // namespace content::ui
