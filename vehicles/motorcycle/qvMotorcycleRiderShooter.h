#pragma once
// A rider who also shoots: his guns fire from the hip while he rides, and a toggle hands the
// fire over to the bike's own gun and rocket launchers, each with its button.
#include "kits/character/InputBinding.h"
#include "vehicles/motorcycle/qvMotorcycleRiderMelee.h"

namespace kit::chr {
class ShooterManager;
class DrawHideShooterWeapons;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvShooterMeleeInput;

class qvMotorcycleRiderShooter : public qvMotorcycleRiderMelee {
  ENGINE_COMPONENT(qvMotorcycleRiderShooter, qvMotorcycleRiderMelee)
 public:
  kit::chr::InputBinding toggleWeaponInput{"CapsLock", "", "BikeWeaponMode"};
  kit::chr::InputBinding gunInput{"Mouse0", "", "BikeGun"};          // held: the bike's gun fires
  kit::chr::InputBinding rocketInput{"Mouse1", "", "BikeRockets"};   // held: its rockets fire
  bool isVehicleWeaponMode = false;  // the bike's launchers instead of the hero's weapons
  bool useHipFireOnRiding = true;
  engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
  engine::Ref<kit::chr::ShooterManager> shooterManager;
  engine::Ref<kit::chr::DrawHideShooterWeapons> drawHideShooterWeapons;
  bool oldUseLeftIK = false, oldUseRightIK = false, oldHipFireShot = false;

  virtual void ToggleWeaponInput();
  virtual void GunLaunchInput();
  virtual void RocketLaunchInput();

  void Update() override;
  bool HasLeftHandWeapon() const override;
  bool HasRightHandWeapon() const override;
  void EnterActionState() override;
  void ExitActionState(bool byRagdoll) override;

 protected:
  void AfterStart() override;
  void OnIKLimbs() override;

 private:
  bool HasGun(bool left) const;
  bool CanUseBikeWeapons() const;
  // Gives the hero his own weapons back.
  void LeaveVehicleWeaponMode();
  bool shooterSaved_ = false;
};

}  // namespace com::tarvel::games
