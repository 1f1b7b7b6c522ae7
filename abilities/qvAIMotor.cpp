/*
 * Explicitly instantiates the AI motor layer over qvCharacter, emitting its members here.
 */
#include "abilities/qvAIMotor.h"

template class kit::chr::AIMotorLayer<com::tarvel::games::qvCharacter>;
