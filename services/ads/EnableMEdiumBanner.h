#pragma once
// On a panel: shows both small banners whenever the panel becomes visible.
#include "engine/core/Behaviour.h"

class EnableMEdiumBanner : public engine::Behaviour {
  ENGINE_COMPONENT(EnableMEdiumBanner, engine::Behaviour)
 public:
  void OnEnable() override;
};
