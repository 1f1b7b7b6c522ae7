#pragma once
// A behaviour that runs test code in Update and FixedUpdate, to read input where game code does.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

class FrameProbe : public Behaviour {
  ENGINE_COMPONENT(FrameProbe, Behaviour)
 public:
  std::function<void()> onUpdate, onFixedUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void FixedUpdate() override {
    if (onFixedUpdate) onFixedUpdate();
  }

  static FrameProbe& Create() { return GameObject::Create("probe").AddComponent<FrameProbe>(); }
};

}  // namespace engine::testing
