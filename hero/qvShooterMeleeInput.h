#pragma once
// The hero's input: the whole input chain (a look-up of qvThirdPersonInput finds it).
#include "hero/qvMeleeCombatInput.h"

extern template class kit::chr::ShooterMeleeInputLayer<com::tarvel::games::qvMeleeCombatInput>;

namespace com::tarvel::games {

class qvShooterMeleeInput : public kit::chr::ShooterMeleeInputLayer<qvMeleeCombatInput> {
  ENGINE_COMPONENT(qvShooterMeleeInput, kit::chr::ShooterMeleeInputLayer<qvMeleeCombatInput>)
};

}  // namespace com::tarvel::games
