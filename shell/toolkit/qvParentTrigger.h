#pragma once
// Carries the player along on a moving object while it stands in this trigger.
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

class qvParentTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(qvParentTrigger, engine::Behaviour)
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  engine::Ref<engine::Collider> trigger;
};

}  // namespace com::tarvel::games
