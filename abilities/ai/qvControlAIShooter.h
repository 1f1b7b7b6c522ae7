#pragma once
// A layer of the AI character chain. The hero's powers damage it through its health; the AI's
// own behaviour comes with the AI character layer.
#include "abilities/ai/qvControlAICombat.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIShooterLayer<com::tarvel::games::qvControlAICombat>;

namespace com::tarvel::games {

class qvControlAIShooter : public kit::chr::AIShooterLayer<qvControlAICombat> {
  ENGINE_COMPONENT(qvControlAIShooter, kit::chr::AIShooterLayer<qvControlAICombat>)
};

}  // namespace com::tarvel::games
