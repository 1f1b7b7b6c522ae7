#pragma once
// Lock-on targeting: the camera and the hero keep to one target.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"
#include "engine/core/Transform.h"
namespace com::tarvel::games {

class qvLockOn : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvLockOn, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  engine::Ref<engine::Transform> target;
  bool HasTarget() const { return static_cast<bool>(target); }
};

}  // namespace com::tarvel::games
