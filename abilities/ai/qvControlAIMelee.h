#pragma once
// A layer of the AI character chain. The hero's powers damage it through its health; the AI's
// own behaviour comes with the AI character layer.
#include "abilities/ai/qvControlAICombat.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIMeleeLayer<com::tarvel::games::qvControlAICombat>;

namespace com::tarvel::games {

class qvControlAIMelee : public kit::chr::AIMeleeLayer<qvControlAICombat> {
  ENGINE_COMPONENT(qvControlAIMelee, kit::chr::AIMeleeLayer<qvControlAICombat>)
};

}  // namespace com::tarvel::games
