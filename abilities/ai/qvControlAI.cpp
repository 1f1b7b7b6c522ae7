#include "abilities/ai/qvControlAI.h"

template class kit::chr::AIControlLayer<com::tarvel::games::qvAIMotor>;
