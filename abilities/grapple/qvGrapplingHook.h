#pragma once
// The grappling hook: fire a line at an anchor and travel along it.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvGrapplingHook : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingHook, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;
  bool isOnMoveAction = false;  // travelling along the line
  bool noDamageOnAction = true;
  bool noActiveRagdollWhileAction = true;
  // Ends the hook at once (a ride or another ability takes over).
  virtual void Interrupt() {}
};

}  // namespace com::tarvel::games
