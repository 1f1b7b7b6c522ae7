#pragma once
// Running along walls tagged "WallRun".
// What the hero's motor reads of it is here; the ability itself comes with its own issue.
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvWallRun : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvWallRun, kit::chr::Behaviour)
 public:
  // False until the ability has found what it needs on the hero.
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;
  // Ends the run (with a jump off the wall when asked); nothing to end while not on action.
  virtual void ExitActionState(bool jump) {}
};

}  // namespace com::tarvel::games
