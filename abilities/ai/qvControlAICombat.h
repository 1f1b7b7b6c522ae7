#pragma once
// The toolkit's combat layer of the AI chain: the kit's attack distance and strafing, as is.
#include "abilities/ai/qvControlAI.h"
#include "kits/character/AI.h"

extern template class kit::chr::AICombatLayer<com::tarvel::games::qvControlAI>;

namespace com::tarvel::games {

class qvControlAICombat : public kit::chr::AICombatLayer<qvControlAI> {
  ENGINE_COMPONENT(qvControlAICombat, kit::chr::AICombatLayer<qvControlAI>)
};

}  // namespace com::tarvel::games
