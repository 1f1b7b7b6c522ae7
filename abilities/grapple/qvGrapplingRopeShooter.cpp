/*
 * Adds a shooting lock to the melee one, each aiming change passing through the base classes
 * first.
 */
#include "abilities/grapple/qvGrapplingRopeShooter.h"

#include "engine/core/Engine.h"
#include "hero/qvDrawHideShooterWeapons.h"
#include "hero/qvShooterMeleeInput.h"

namespace com::tarvel::games {

void qvGrapplingRopeShooter::FirstRun() {
  qvGrapplingRopeMelee::FirstRun();
  drawHideShooterWeapons = GetComponent<qvDrawHideShooterWeapons>();
  if (IsAvailable()) shooterMeleeInput = GetComponent<qvShooterMeleeInput>();
}

void qvGrapplingRopeShooter::SetAimingMode(bool enable, bool isCancled) {
  // The base call also sets the melee lock; without it, aiming would lock shooting alone.
  qvGrapplingRopeMelee::SetAimingMode(enable, isCancled);
  if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(enable);
}

}  // namespace com::tarvel::games
