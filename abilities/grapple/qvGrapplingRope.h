#pragma once
// The grappling rope: swing from an anchor.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvGrapplingRope : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingRope, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;
  bool isOnMoveAction = false;  // travelling along the rope
  bool isAiming = false;        // the aim before the throw
  bool noDamageOnAction = true;
  bool noRagdollOnAction = true;
  virtual void Interrupt() {}
};

}  // namespace com::tarvel::games
