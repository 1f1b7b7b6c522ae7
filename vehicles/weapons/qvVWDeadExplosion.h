#pragma once
// A vehicle wreck's explosion. The hero reads its effect template; the wreck's own behaviour
// comes with the vehicles issue.
#include "engine/core/GameObject.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvVWDeadExplosion : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWDeadExplosion, kit::chr::Behaviour)
 public:
  engine::Ref<engine::GameObject> explosionFx;  // template, copied where a vehicle blows up
  bool isTriggered = false;                     // has gone off; cleared when the vehicle is revived
};

}  // namespace com::tarvel::games
