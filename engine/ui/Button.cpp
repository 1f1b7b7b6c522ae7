/*
 * Left clicks and submits both go through Press; OnSubmit repeats its check so that an unusable
 * button does not flash either.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  Press();
  FlashPressed();
}

}  // namespace engine
