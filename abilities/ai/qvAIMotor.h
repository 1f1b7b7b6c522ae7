#pragma once
// A layer of the AI character chain. The hero's powers damage it through its health; the AI's
// own behaviour comes with the AI character layer.
#include "hero/qvCharacter.h"
#include "kits/character/AI.h"

extern template class kit::chr::AIMotorLayer<com::tarvel::games::qvCharacter>;

namespace com::tarvel::games {

class qvAIMotor : public kit::chr::AIMotorLayer<qvCharacter> {
  ENGINE_COMPONENT(qvAIMotor, kit::chr::AIMotorLayer<qvCharacter>)
};

}  // namespace com::tarvel::games
