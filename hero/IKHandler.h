#pragma once
// Hand IK and weapon helpers of the hero. What the levels manager reaches of it: the one instance
// and the switch for the hands' IK while the hero carries a patient.
#include "engine/core/GameObject.h"

class IKHandler : public engine::Behaviour {
  ENGINE_COMPONENT(IKHandler, engine::Behaviour)
 public:
  static inline engine::Ref<IKHandler> Instance;
  bool ikActive = false;  // the hands reach for their targets
};
