#pragma once
// Carries the player along on a moving object while it stands in this trigger.
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvParentTrigger : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvParentTrigger, kit::chr::Behaviour)
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  engine::Ref<engine::Collider> trigger;
};

}  // namespace com::tarvel::games
