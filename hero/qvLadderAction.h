#pragma once
#include "hero/qvTriggerLadderAction.h"
#include "kits/character/Ladder.h"

namespace com::tarvel::games {

class qvLadderAction : public kit::chr::LadderAction {
  ENGINE_COMPONENT(qvLadderAction, kit::chr::LadderAction)
 public:
  bool useOnlyOnGrounded = false;  // on: no grabbing a ladder in the air or mid-roll
  void EnterLadderInput() override;
  void TriggerEnterLadder() override;
};

}  // namespace com::tarvel::games
