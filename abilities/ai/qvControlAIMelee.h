#pragma once
// The toolkit's melee fighter of the AI chain: the kit's attacks through the melee manager, as is.
#include "abilities/ai/qvControlAICombat.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIMeleeLayer<com::tarvel::games::qvControlAICombat>;

namespace com::tarvel::games {

class qvControlAIMelee : public kit::chr::AIMeleeLayer<qvControlAICombat> {
  ENGINE_COMPONENT(qvControlAIMelee, kit::chr::AIMeleeLayer<qvControlAICombat>)
};

}  // namespace com::tarvel::games
