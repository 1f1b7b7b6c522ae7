#pragma once
// The grappling rope of a hero with melee weapons: melee attacks are locked while aiming.
#include "abilities/grapple/qvGrapplingRope.h"

namespace kit::chr {
class DrawHideMeleeWeapons;
}

namespace com::tarvel::games {

class qvMeleeCombatInput;

class qvGrapplingRopeMelee : public qvGrapplingRope {
  ENGINE_COMPONENT(qvGrapplingRopeMelee, qvGrapplingRope)
 public:
  engine::Ref<qvMeleeCombatInput> meleeCombatInput;
  engine::Ref<kit::chr::DrawHideMeleeWeapons> drawHideWeapons;  // looked up; the rope leaves weapons as they are

  void FirstRun() override;
  void SetAimingMode(bool enable, bool isCancled) override;
};

}  // namespace com::tarvel::games
