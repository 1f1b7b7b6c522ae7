/*
 * Compiles the melee layer's template here, once, over the combat layer.
 */
#include "abilities/ai/qvControlAIMelee.h"

template class kit::chr::AIMeleeLayer<com::tarvel::games::qvControlAICombat>;
