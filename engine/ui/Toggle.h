#pragma once
// An on/off control. onValueChanged runs on every change, by click, key or code; a group
// keeps at most one of its toggles on.
#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGINE_COMPONENT(Toggle, Selectable)
 public:
  enum class ToggleTransition { None, Fade };

  Toggle() = default;
  Toggle(const Toggle& other) = default;

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;  // the mark shown while on
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Flip();
  void ShowMark(bool instant);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
