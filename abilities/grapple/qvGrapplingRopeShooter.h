#pragma once
// The grappling rope of a hero with melee and shooter weapons: melee attacks and shooting are
// locked while aiming.
#include "abilities/grapple/qvGrapplingRopeMelee.h"

namespace com::tarvel::games {

class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;

class qvGrapplingRopeShooter : public qvGrapplingRopeMelee {
  ENGINE_COMPONENT(qvGrapplingRopeShooter, qvGrapplingRopeMelee)
 public:
  engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
  engine::Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;  // looked up; not used

  void FirstRun() override;
  void SetAimingMode(bool enable, bool isCancled) override;
};

}  // namespace com::tarvel::games
