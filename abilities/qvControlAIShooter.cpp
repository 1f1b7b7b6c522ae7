/*
 * Explicitly instantiates the AI shooter layer on top of qvControlAICombat.
 */
#include "abilities/qvControlAIShooter.h"

template class kit::chr::AIShooterLayer<com::tarvel::games::qvControlAICombat>;
