#include "abilities/ai/qvAIMotor.h"

template class kit::chr::AIMotorLayer<com::tarvel::games::qvCharacter>;
