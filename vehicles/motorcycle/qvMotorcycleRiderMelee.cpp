/*
 * Adapts the seated rider to melee weapons by overriding which limbs are pinned and by changing
 * the melee manager's recoil layer for the length of the ride. EnterActionState saves the old
 * layer once and ExitActionState puts it back, with recoilSaved_ pairing the two.
 */
#include "vehicles/motorcycle/qvMotorcycleRiderMelee.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "hero/qvMeleeCombatInput.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/MeleeManager.h"

namespace com::tarvel::games {

void qvMotorcycleRiderMelee::AfterStart() {
  qvMotorcycleRiderBasic::AfterStart();
  if (!IsAvailable()) return;
  // The cast gives null when the hero's input is of another type, so users of this reference must
  // check it.
  meleeCombatInput = engine::Ref<qvMeleeCombatInput>(dynamic_cast<qvMeleeCombatInput*>(tpInput.get()));
  meleeManager = GetComponent<kit::chr::MeleeManager>();
  drawHideMeleeWeapons = GetComponent<kit::chr::DrawHideMeleeWeapons>();
}

bool qvMotorcycleRiderMelee::HasMeleeWeapon(bool left) const {
  if (!meleeManager) return false;
  const auto& weapon = left ? meleeManager->leftWeapon : meleeManager->rightWeapon;
  // A weapon that is assigned but inactive in the scene doesn't count, so its hand stays on the
  // grip.
  return weapon && weapon->activeInHierarchy();
}

bool qvMotorcycleRiderMelee::HasLeftHandWeapon() const { return HasMeleeWeapon(true); }
bool qvMotorcycleRiderMelee::HasRightHandWeapon() const { return HasMeleeWeapon(false); }

bool qvMotorcycleRiderMelee::IsAttacking() const {
  engine::Animator* a = HeroAnimator();
  return a && a->GetCurrentAnimatorStateInfo(0).IsTag("Attack");
}

void qvMotorcycleRiderMelee::OnIKLimbs() {
  PlaceLimbs(HasLeftHandWeapon(), HasRightHandWeapon(), inputSmooth.z >= 0.1f || IsAttacking());
}

void qvMotorcycleRiderMelee::EnterActionState() {
  qvMotorcycleRiderBasic::EnterActionState();
  // A second entry without an exit between must not save again, or the 0 written below would
  // replace the real layer.
  if (!meleeManager || recoilSaved_) return;
  oldHitRecoilLayer = meleeManager->hitProperties.hitRecoilLayer;
  meleeManager->hitProperties.hitRecoilLayer = 0;
  recoilSaved_ = true;
}

void qvMotorcycleRiderMelee::ExitActionState(bool byRagdoll) {
  qvMotorcycleRiderBasic::ExitActionState(byRagdoll);
  // The base call may leave the rider seated; the layer is then kept at 0 until he is really off.
  if (!recoilSaved_ || isOnAction) return;
  recoilSaved_ = false;
  if (meleeManager) meleeManager->hitProperties.hitRecoilLayer = oldHitRecoilLayer;
}

}  // namespace com::tarvel::games
