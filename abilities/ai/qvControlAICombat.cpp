/*
 * Compiles the combat layer's template here, once; the header declares it extern.
 */
#include "abilities/ai/qvControlAICombat.h"

template class kit::chr::AICombatLayer<com::tarvel::games::qvControlAI>;
