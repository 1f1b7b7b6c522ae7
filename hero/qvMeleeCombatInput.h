#pragma once
#include "hero/qvThirdPersonInput.h"
#include "kits/character/InputLayers.h"

extern template class kit::chr::MeleeInputLayer<com::tarvel::games::qvThirdPersonInput>;

namespace com::tarvel::games {

class qvThirdPersonMotor;

class qvMeleeCombatInput : public kit::chr::MeleeInputLayer<qvThirdPersonInput> {
  ENGINE_COMPONENT(qvMeleeCombatInput, kit::chr::MeleeInputLayer<qvThirdPersonInput>)
 public:
  using Base = kit::chr::MeleeInputLayer<qvThirdPersonInput>;
  bool LockMeleeInput() const { return lockMeleeInput; }
  void SetLockMeleeInput(bool lock) { Base::LockMeleeInput(lock); }
  using Base::LockMeleeInput;

  // The per-frame input step is the package's. Attacks differ from it: a swimming hero with melee
  // may attack off the ground, and on land no melee manager is asked for.
  bool MeleeAttackConditions() override;

 private:
  qvThirdPersonMotor* Motor();
  engine::Ref<qvThirdPersonMotor> tpMotor_;
};

}  // namespace com::tarvel::games
