/*
 * Switches toggles on and off and keeps grouped ones exclusive. Clicks, submits and code all end
 * in Toggle::Set, which stores the new state, lets the group turn the others off through their own
 * Set, then updates the mark and notifies. The group holds plain pointers, so toggles register on
 * enable and leave on disable.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
constexpr float kMarkFade = 0.1f;
}

void Toggle::EngineEnable() {
  Selectable::EngineEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(*this);
    // Turns the others off without events; EnsureValidState below does send them for what it
    // changes.
    if (isOn_) g->NotifyToggleOn(*this, false);
    g->EnsureValidState();
  }
  ShowMark(true);
}

void Toggle::EngineDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
  Selectable::EngineDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
  // An inactive toggle only remembers the group and registers when it is enabled.
  if (group && IsActive()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
    group->EnsureValidState();
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  const bool before = isOn_;
  // Stored before the group is asked, so AnyTogglesOn counts the new state. When A goes on, B
  // finds A on and may go off.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // The last one on stays on unless the group may be empty.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowMark(toggleTransition == ToggleTransition::None);
  // Compares with the earlier state, so a switch-off the group refused sends no event.
  if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowMark(bool instant) {
  if (Graphic* mark = graphic.get()) mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : kMarkFade, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

// ---------------------------------------------------------------- group

void ToggleGroup::RegisterToggle(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &t), toggles_.end()); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  const auto list = toggles_;  // callbacks may change the group
  for (Toggle* t : list) {
    if (t == &on) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool saved = allowSwitchOff;
  // Without this the last toggle would switch itself back on.
  allowSwitchOff = true;
  const auto list = toggles_;
  for (Toggle* t : list) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = saved;
}

void ToggleGroup::EnsureValidState() {
  // With none on, the earliest registered toggle is chosen.
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  const auto on = ActiveToggles();
  // Keeps the first that is on: with A and C on, C goes off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
