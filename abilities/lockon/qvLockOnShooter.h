#pragma once
// Lock-on for a shooter: the melee behaviour, and while aiming the camera locks onto the target.
#include "abilities/lockon/qvLockOnMelee.h"

namespace kit::chr {
class ShooterManager;
}

namespace com::tarvel::games {

class qvShooterMeleeInput;

class qvLockOnShooter : public qvLockOnMelee {
  ENGINE_COMPONENT(qvLockOnShooter, qvLockOnMelee)
 public:
  engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
  engine::Ref<kit::chr::ShooterManager> shooterManager;

  void Start() override;
  void Update() override;
  bool HasWeapon() override;

 private:
  engine::Routine ShooterStartUp();
};

}  // namespace com::tarvel::games
