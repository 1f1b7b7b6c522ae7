#pragma once
// The guns a character holds in its hands and what they do together: shoot at an aim point,
// reload, keep the muzzles turned toward the aim.
#include "kits/character/DrawHideWeapons.h"
#include "kits/character/ShooterWeapon.h"

namespace kit::chr {

class ShooterManager : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::ShooterManager";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ShooterManager>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<ShooterWeapon> rWeapon, lWeapon;
  bool isReloading = false;
  bool isShooting = false;
  bool useLeftIK = true, useRightIK = true;
  bool hipfireShot = false;  // shoot without aiming
  float reloadTime = 1.2f;
  engine::Vector3 aimPosition;

  bool HasWeapon() const { return static_cast<bool>(rWeapon) || static_cast<bool>(lWeapon); }
  // True when a weapon fired.
  bool Shoot(const engine::Vector3& aim);
  void ReloadWeapon();
  void UpdateWeaponAim();
  void Update() override;

 private:
  float reloadTimer_ = 0;
};

// Hides and shows the held guns.
class DrawHideShooterWeapons : public DrawHideWeapons {
 public:
  using Super = DrawHideWeapons;
  static constexpr const char* kTypeName = "chr::DrawHideShooterWeapons";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<DrawHideShooterWeapons>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<ShooterManager> shooterManager;
  void Start() override;

 protected:
  bool ShowWeapons(bool active) override;
};

}  // namespace kit::chr
