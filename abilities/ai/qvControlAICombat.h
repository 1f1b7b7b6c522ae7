#pragma once
// A layer of the AI character chain. The hero's powers damage it through its health; the AI's
// own behaviour comes with the AI character layer.
#include "abilities/ai/qvControlAI.h"
#include "kits/character/AI.h"

extern template class kit::chr::AICombatLayer<com::tarvel::games::qvControlAI>;

namespace com::tarvel::games {

class qvControlAICombat : public kit::chr::AICombatLayer<qvControlAI> {
  ENGINE_COMPONENT(qvControlAICombat, kit::chr::AICombatLayer<qvControlAI>)
};

}  // namespace com::tarvel::games
