#pragma once
// Base of the controls: interactable (also gated by canvas groups), a colour-tint
// transition over the states, and navigation to neighbours by keys, chosen by position or
// set explicitly.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Selectable;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // Explicit
};

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
  ENGINE_COMPONENT(Selectable, UIBehaviour)
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable() : UIBehaviour(kUiSelectable) {}
  Selectable(const Selectable& other) = default;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Navigation navigation;
  Ref<Graphic> targetGraphic;  // unset: the graphic on this object

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, and every canvas group above allows it.
  bool IsInteractable() const;
  // Makes this the event system's selection.
  void Select();
  SelectionState currentSelectionState() const;

  // The best selectable in a direction from this one's edge (by position), or null.
  Selectable* FindSelectable(Vector3 direction) const;
  virtual Selectable* FindSelectableOnLeft() const;
  virtual Selectable* FindSelectableOnRight() const;
  virtual Selectable* FindSelectableOnUp() const;
  virtual Selectable* FindSelectableOnDown() const;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  // Engine side: applies the state's tint when it changed (groups may flip any frame).
  void RefreshState(bool instant = false);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  bool IsPressed() const { return IsActive() && state_->pointerDown && state_->pointerInside; }
  // Shows the pressed state for a moment (a key press on a button).
  void FlashPressed();
  virtual void DoStateTransition(SelectionState state, bool instant);
  Graphic* tintTarget() const;

 private:
  void Navigate(AxisEventData& eventData, Selectable* target);
  struct State {
    bool pointerInside = false, pointerDown = false, hasSelection = false;
    double flashUntil = -1;
    int applied = -1;  // last state shown
  };
  bool interactable_ = true;
  detail::Fresh<State> state_;
};

}  // namespace engine
