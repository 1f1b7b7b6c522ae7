#include "abilities/ai/qvControlAIShooter.h"

template class kit::chr::AIShooterLayer<com::tarvel::games::qvControlAICombat>;
