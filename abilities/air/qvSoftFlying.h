#pragma once
// Flight: the hero glides and flies over the town.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvSoftFlying : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvSoftFlying, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;
  // Ends the flight; nothing to end while not on action.
  virtual void ExitActionState() {}
};

}  // namespace com::tarvel::games
