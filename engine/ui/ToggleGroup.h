#pragma once
// Keeps at most one of its toggles on; without allowSwitchOff, always exactly one.
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
  ENGINE_COMPONENT(ToggleGroup, UIBehaviour)
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff(other.allowSwitchOff) {}

  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);

  // Engine side, called by the toggles.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void EnsureValidState();

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
