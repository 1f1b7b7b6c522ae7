#pragma once
// Takes a swimmer out of the water (the top of the harbour steps): whatever enters it with a
// qvSwimming leaves the water at once.
#include "kits/character/Behaviour.h"

namespace engine {
class Collider;
}

namespace com::tarvel::games {

class qvMSwimmingExitWaterTrigger : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvMSwimmingExitWaterTrigger, kit::chr::Behaviour)
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace com::tarvel::games
