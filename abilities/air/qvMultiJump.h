#pragma once
// Extra jumps in the air.
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvMultiJump : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvMultiJump, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }

};

}  // namespace com::tarvel::games
