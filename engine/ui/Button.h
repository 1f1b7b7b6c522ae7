#pragma once
// Runs onClick when clicked (press and release on it) or submitted with a key.
#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGINE_COMPONENT(Button, Selectable)
 public:
  Button() = default;
  Button(const Button& other) = default;

  Event<> onClick;

  // Held down by a pointer that is still over it.
  bool isPressed() const { return IsPressed(); }
  // What a click does: onClick, unless inactive or not interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  static void Reflect(TypeBuilder<Button>& t) { t.Op("Press", &Button::Press); }
};

}  // namespace engine
