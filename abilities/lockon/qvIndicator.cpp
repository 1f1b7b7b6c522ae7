/*
 * Shows one target's marker and its two health bars. Position, rotation and visibility are set
 * from outside, while the trailing bar is moved by a routine that SetDamage starts. The health
 * methods need both sliders and do nothing if one is missing. SetMaxHealth fills both bars, so it
 * belongs before any current health or damage is set.
 */
#include "abilities/lockon/qvIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvIndicator::OnEnable() { m_Transform = engine::Ref<engine::Transform>(transform()); }

void qvIndicator::Start() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject().AddComponent<engine::CanvasGroup>());
  // Markers sit over the buttons; they must never catch a touch.
  canvasGroup->blocksRaycasts = false;
  canvasGroup->interactable = false;
}

void qvIndicator::DisplayIndicator(IndicatorType type, bool show) {
  engine::Ref<engine::RectTransform> rect = type == IndicatorType::Selected ? onSelectedRect
                                            : type == IndicatorType::OnScreen ? onScreenRect
                                                                              : offScreenRect;
  if (rect) rect->gameObject().SetActive(show);
}

void qvIndicator::SetOnSelectedIconColor(const engine::Color& color) {
  if (onSelectedIcon) onSelectedIcon->color = color;
}

void qvIndicator::SetPosition(Vector3 position, float s, engine::RectTransform* parent) {
  if (onSelectedRect) {
    // The factor is s itself above 1 and stays 1 at or below 0. In between it dips slightly: s =
    // 0.5 gives 1 - 0.5 * 0.5 = 0.75, the smallest it gets, so the frame cannot shrink away.
    const float k = 1 + (s - 1) * engine::Mathf::Clamp(s, 0.0f, 1.0f);
    onSelectedRect->SetLocalScale(Vector3(k, k, 0));
  }
  if (parent) {
    position.x += parent->localPosition().x;
    position.y += parent->localPosition().y;
    position.z = 0;
  }
  transform().SetPosition(position);
}

void qvIndicator::SetOffScreenRotation(const engine::Quaternion& rotation) {
  if (offScreenPointerRect) offScreenPointerRect->SetRotation(rotation);
}

void qvIndicator::SetMaxHealth(float health) {
  if (!healthSlider || !subHealthSlider) return;
  healthSlider->SetMaxValue(health);
  healthSlider->SetValue(healthSlider->maxValue());
  subHealthSlider->SetMaxValue(health);
  subHealthSlider->SetValue(healthSlider->maxValue());
}

void qvIndicator::SetCurrentHealth(float health) {
  if (!healthSlider || !subHealthSlider) return;
  // Both bars jump together, so a health value set directly shows no trail.
  healthSlider->SetValue(health);
  subHealthSlider->SetValue(health);
}

void qvIndicator::SetDamage(float damage) {
  if (!healthSlider || !subHealthSlider) return;
  healthSlider->SetValue(healthSlider->value() - damage);
  // One routine serves several hits: while it is lowering the bar, its loop reads the health bar
  // again each frame and so follows further damage.
  if (damageDelayCoroutine.done()) damageDelayCoroutine = StartRoutine(DamageDelay());
}

engine::Routine qvIndicator::DamageDelay() {
  while (subHealthSlider && healthSlider && subHealthSlider->value() > healthSlider->value()) {
    // The step is per frame, not per second: a gap of 20 with a step of 0.5 closes in 40 frames.
    subHealthSlider->SetValue(subHealthSlider->value() - smoothDamageDelay);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{damageCounterTimer};
  damageDelayCoroutine = {};
}

}  // namespace com::tarvel::games
