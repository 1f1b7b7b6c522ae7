/*
 * Holds the one explicit instantiation behind the header's extern template.
 */
#include "hero/qvShooterMeleeInput.h"

template class kit::chr::ShooterMeleeInputLayer<com::tarvel::games::qvMeleeCombatInput>;
