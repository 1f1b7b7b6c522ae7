#pragma once
// The dolphins the vehicle switcher may select. The dolphin ride gives it its behaviour; the
// switcher reaches CurrentDolphinActive by name so a scene without the ride still runs.
#include <vector>

#include "engine/core/GameObject.h"

class DolphinSwitch : public engine::Behaviour {
  ENGINE_COMPONENT(DolphinSwitch, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> Dolphins;
};
