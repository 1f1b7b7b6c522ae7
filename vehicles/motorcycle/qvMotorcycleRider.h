#pragma once
// The hero's motorcycle rider.
// What the hero's motor reads of it is here; riding comes with the vehicles issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvMotorcycleRider : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvMotorcycleRider, kit::chr::Behaviour)
 public:
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;  // the hero rides
  // Throws the hero off (with a ragdoll when asked); nothing to do while not riding.
  virtual void ExitByForce(bool ragdoll) {}
};

}  // namespace com::tarvel::games
