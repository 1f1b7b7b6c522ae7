#pragma once
// The grappling hook of a hero with melee weapons: the throw hides the weapons and locks the
// melee attacks and the draw-and-hide input until the action ends.
#include "abilities/grapple/qvGrapplingHook.h"

namespace kit::chr {
class DrawHideMeleeWeapons;
class MeleeManager;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMeleeCombatInput;

class qvGrapplingHookMelee : public qvGrapplingHook {
  ENGINE_COMPONENT(qvGrapplingHookMelee, qvGrapplingHook)
 public:
  bool hideWeapons = true;
  bool lockWeapons = true;
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;
  engine::Ref<kit::chr::MeleeManager> meleeManager;
  engine::Ref<kit::chr::DrawHideMeleeWeapons> drawHideWeapons;

  void FirstRun() override;
  void UpdateThrowInput() override;
  void FinishGrapplingMove(bool byForce) override;
  void Interrupt() override;
  // A right-hand weapon active in the scene, or any left-hand one; false without a melee manager.
  virtual bool HasWeapon();

 private:
  void UnlockWeapons();
};

}  // namespace com::tarvel::games
