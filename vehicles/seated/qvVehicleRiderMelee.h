#pragma once
// A rider that hides and locks the character's melee weapons while seated.
#include "vehicles/seated/qvVehicleRider.h"

namespace kit::chr {
class MeleeManager;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMeleeCombatInput;

class qvVehicleRiderMelee : public qvVehicleRider {
  ENGINE_COMPONENT(qvVehicleRiderMelee, qvVehicleRider)
 public:
  bool hideWeaponsWhenEnter = false;
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;
  engine::Ref<kit::chr::MeleeManager> meleeManager;

  void Start() override;
  bool HasWeapon() const override;
  void EnterEntry() override;
  void ExitEntry(bool useAnimation) override;
  void ExitActionState(bool byRagdoll) override;
  void Interrupt() override;

 protected:
  void FindMelee();
};

}  // namespace com::tarvel::games
