#pragma once
// Flight for a hero who fights with melee weapons: drawn weapons are hidden and their drawing
// locked for the flight, and melee attacks stay locked while any flying state lasts. Landing
// gives the locks back but does not draw the weapons again. The hero's input must be the melee
// input.
#include "abilities/air/qvSoftFlying.h"

namespace kit::chr {
class DrawHideMeleeWeapons;
class MeleeManager;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMeleeCombatInput;

class qvSoftFlyingMelee : public qvSoftFlying {
  ENGINE_COMPONENT(qvSoftFlyingMelee, qvSoftFlying)
 public:
  bool lockMeleeWeapon = true;  // hide drawn weapons and lock drawing them while flying
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;  // found at start; empty for another input
  engine::Ref<kit::chr::MeleeManager> meleeManager;
  engine::Ref<kit::chr::DrawHideMeleeWeapons> drawHideWeapons;

  void Start() override;
  void Update() override;
  void EnterActionState(bool fromGround) override;
  void ExitActionState() override;
  // A weapon in either hand, out in the scene.
  virtual bool HasWeapon();

 private:
  engine::Routine MeleeStartUp();
};

}  // namespace com::tarvel::games
