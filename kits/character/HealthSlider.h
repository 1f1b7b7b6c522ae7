/*
 * Polls a HealthController after each frame's updates and shows its health on a slider as a
 * fraction of the maximum.
 */
#pragma once
// An on-screen bar showing a character's health.
#include "engine/ui/Slider.h"
#include "kits/character/HealthController.h"

namespace kit::chr {

class HealthSlider : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::HealthSlider";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<HealthSlider>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<HealthController> health;
  engine::Ref<engine::Slider> slider;

  void LateUpdate() override {
    // A maximum of 0 would divide by zero below, so the slider keeps its last value.
    if (!health || !slider || health->maxHealth <= 0) return;
    slider->SetValue(health->currentHealth() / static_cast<float>(health->maxHealth));
  }
};

}  // namespace kit::chr
