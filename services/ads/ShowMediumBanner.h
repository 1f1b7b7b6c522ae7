#pragma once
// On a panel: the medium banner is shown exactly while the panel is visible.
#include "engine/core/Behaviour.h"

class ShowMediumBanner : public engine::Behaviour {
  ENGINE_COMPONENT(ShowMediumBanner, engine::Behaviour)
 public:
  void OnEnable() override;
  void OnDisable() override;
};
