#pragma once
#include "kits/character/Ladder.h"

namespace com::tarvel::games {

class qvTriggerLadderAction : public kit::chr::LadderTrigger {
  ENGINE_COMPONENT(qvTriggerLadderAction, kit::chr::LadderTrigger)
 public:
  // false: the step-on point follows the hero's height when he steps on.
  bool isStaticEnterMatchTarget = true;
  float enterMatchTargetYOffset = 0.1f;
};

}  // namespace com::tarvel::games
