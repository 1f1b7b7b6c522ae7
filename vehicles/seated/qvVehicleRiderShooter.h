#pragma once
// A rider that also keeps guns under control while seated: hides and locks them, turns the
// head for aiming ("RotationMagnitude") and switches to the vehicle's own weapons.
#include "vehicles/seated/qvVehicleRiderMelee.h"

namespace kit::chr {
class ShooterManager;
class DrawHideShooterWeapons;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvShooterMeleeInput;

class qvVehicleRiderShooter : public qvVehicleRiderMelee {
  ENGINE_COMPONENT(qvVehicleRiderShooter, qvVehicleRiderMelee)
 public:
  kit::chr::InputBinding toggleWeaponInput{"CapsLock", "", ""};
  bool lockShooterWeaponsOnBoard = false;
  std::string ikAdjustRiding = "CarRiding";
  std::string ikAdjustRidingAiming = "CarRidingAiming";
  bool oldUseLeftIK = false, oldUseRightIK = false;
  engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
  engine::Ref<kit::chr::ShooterManager> shooterManager;
  engine::Ref<kit::chr::DrawHideShooterWeapons> drawHideShooterWeapons;
  bool oldThrowManagerVisible = false;

  qvVehicleRiderShooter() { hideWeaponsWhenEnter = true; }

  virtual float RotationMagnitude() const;
  virtual void SetRotationMagnitude(float value);
  virtual void OnIKHandsShooting();
  virtual void ToggleWeaponInput();
  virtual void UpdateHeadTrackAngle();

  void Start() override;
  void Update() override;
  bool HasWeapon() const override;
  void OnAnimatorIK(int layerIndex) override;
  void EnterEntry() override;
  void ExitActionState(bool byRagdoll) override;
  void Interrupt() override;

 private:
  void RestoreShooter();
  bool savedIK_ = false;  // the IK flags were saved on the way in
};

}  // namespace com::tarvel::games
