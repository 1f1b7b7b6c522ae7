#pragma once
// An AI shooter's guns: the weapon in each hand, the tags its shots ignore (its own side), the
// animator's shot, upper-body and move-set identifiers, reloading and keeping the aim.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

class ShooterWeapon;

class AIShooterManager : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::AIShooterManager";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<AIShooterManager>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<ShooterWeapon> rWeapon, lWeapon;
  std::vector<std::string> ignoreTags;
  int shotID = 0, upperBodyID = 0, moveSetID = 0;
  engine::Vector3 aimPosition;

  void Start() override { Init(); }
  // Takes the guns in the children and gives them the ignore tags.
  virtual void Init();
  void SetRightWeapon(const engine::Ref<ShooterWeapon>& weapon);
  void SetLeftWeapon(const engine::Ref<ShooterWeapon>& weapon);
  ShooterWeapon* CurrentWeapon() const;
  void ReloadWeapon();
  // Points the current gun's muzzle at the aim position.
  void UpdateWeaponAim();
};

}  // namespace kit::chr
