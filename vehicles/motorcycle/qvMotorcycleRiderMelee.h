#pragma once
// A rider who fights with melee weapons from the seat: the hand holding a weapon leaves its
// grip, the feet stay on the pegs through attacks, and hits do not bounce him back while seated.
#include "engine/core/Ref.h"
#include "vehicles/motorcycle/qvMotorcycleRiderBasic.h"

namespace kit::chr {
class MeleeManager;
class DrawHideMeleeWeapons;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMeleeCombatInput;

class qvMotorcycleRiderMelee : public qvMotorcycleRiderBasic {
  ENGINE_COMPONENT(qvMotorcycleRiderMelee, qvMotorcycleRiderBasic)
 public:
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;
  engine::Ref<kit::chr::MeleeManager> meleeManager;
  engine::Ref<kit::chr::DrawHideMeleeWeapons> drawHideMeleeWeapons;
  int oldHitRecoilLayer = 0;  // saved while seated

  bool HasLeftHandWeapon() const override;
  bool HasRightHandWeapon() const override;
  void EnterActionState() override;
  void ExitActionState(bool byRagdoll) override;

 protected:
  void AfterStart() override;
  void OnIKLimbs() override;
  // The hero animator's current state is an attack.
  bool IsAttacking() const;
  bool HasMeleeWeapon(bool left) const;
  bool recoilSaved_ = false;
};

}  // namespace com::tarvel::games
