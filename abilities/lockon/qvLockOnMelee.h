#pragma once
// Lock-on for a melee fighter: while attacking, the camera locks onto the target and the hero
// turns to face it (not while riding).
#include "abilities/lockon/qvLockOn.h"

namespace kit::chr {
class MeleeManager;
}

namespace com::tarvel::games {

class qvMeleeCombatInput;

class qvLockOnMelee : public qvLockOn {
  ENGINE_COMPONENT(qvLockOnMelee, qvLockOn)
 public:
  bool rotateTowardsTarget = true;
  float lockCameraSpeed = 5;
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;
  engine::Ref<kit::chr::MeleeManager> meleeManager;

  void Start() override;
  void Update() override;
  bool HasWeapon() override;

 protected:
  engine::RoutineHandle meleeStartUpRoutine;
  // The melee steps, for the shooter's update to build on.
  void MeleeUpdate();

 private:
  engine::Routine MeleeStartUp();
};

}  // namespace com::tarvel::games
