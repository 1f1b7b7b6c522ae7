#pragma once
// The toolkit's health: the kit's, with an event when the maximum changes. The base of the
// hero's body chain and of the damageable vehicles and creatures.
#include "engine/core/Events.h"
#include "kits/character/HealthController.h"

namespace com::tarvel::games {

class qvHealthController : public kit::chr::HealthController {
  ENGINE_COMPONENT(qvHealthController, kit::chr::HealthController)
 public:
  engine::Event<float> onChangeMaxHealth;
  void ChangeMaxHealth(int value) override;
};

}  // namespace com::tarvel::games
