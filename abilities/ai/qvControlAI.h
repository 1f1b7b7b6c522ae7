#pragma once
// A layer of the AI character chain. The hero's powers damage it through its health; the AI's
// own behaviour comes with the AI character layer.
#include "abilities/ai/qvAIMotor.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIControlLayer<com::tarvel::games::qvAIMotor>;

namespace com::tarvel::games {

class qvControlAI : public kit::chr::AIControlLayer<qvAIMotor> {
  ENGINE_COMPONENT(qvControlAI, kit::chr::AIControlLayer<qvAIMotor>)
};

}  // namespace com::tarvel::games
