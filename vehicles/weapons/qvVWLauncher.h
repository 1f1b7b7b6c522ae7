#pragma once
// Base of a vehicle's weapon launchers: fires a set of mounted shooter weapons together, keeps
// their ammunition count, picks which barrels fire next, and turns up to two turret joints
// toward the current target. A vehicle enables it with itself as the sender when a rider takes
// over and calls Shoot while the fire button is held.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Behaviour.h"
#include "kits/character/ShooterWeapon.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

// One holder: the weapons below one container transform, fired in turn.
struct VWHolder {
  std::vector<engine::Ref<kit::chr::ShooterWeapon>> weaponList;
  int weaponIndex = 0;  // next weapon to try
  bool isInfinityAmmo = false;
  int totalAmmo = 0;
  int remainAmmo = 0;

  VWHolder() = default;
  explicit VWHolder(std::vector<engine::Ref<kit::chr::ShooterWeapon>> weapons);
  // The sum of the weapons' rounds, or -1 (and infinite) when one has no end.
  int GetTotalAmmo();
  kit::chr::ShooterWeapon* GetWeapon() const;
  void SetRemainAmmo();
};

// A turret joint: turns about `axis` within `rotationAngle` and rests where it was built.
struct VWModuleRotator {
  engine::Ref<engine::Transform> rotator;
  engine::Vector3 axis = engine::Vector3::up;
  qvFloatMinMax rotationAngle{-360, 360, 0};
  engine::Quaternion originRotation, originLocalRotation;
};

struct VWHolderContainer {
  engine::Ref<engine::Transform> holder;
};

class qvVWLauncher : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWLauncher, kit::chr::Behaviour)
 public:
  enum class LaunchMethod { OneByOne = 0, Pair = 1, All = 2 };
  enum class RotationMode { Instant = 0, Lerp = 1 };
  static constexpr int INFINITE_AMMO = -1;

  static void Reflect(engine::TypeBuilder<qvVWLauncher>& t);

  bool isPlayer = true;  // aims at the locked-on target; an enemy's aims at the player
  std::string weaponName;
  LaunchMethod launchMethod = LaunchMethod::OneByOne;
  float shootFrequency = 0.1f;  // least seconds between two shots; copied into every weapon
  bool needTarget = false;
  std::vector<engine::Ref<engine::Transform>> weaponHolderContainerList;
  RotationMode rotationMode = RotationMode::Instant;
  float rotationSpeed = 3;
  float resetSpeed = 5;
  engine::Ref<engine::Transform> angleReference;  // where the launcher points at rest
  VWModuleRotator horizontalRotator, verticalRotator;
  engine::Event<> OnLaunch;
  bool debugMode = false;

  bool isAvailable = false;  // has ammunition, or infinite ammunition
  bool isOnAction = false;   // enabled by a vehicle and available
  std::vector<VWHolder> weaponHolderList;
  int weaponHolderIndex = 0;  // next holder to use
  bool isInfinityAmmo = false;
  int totalAmmo = 0;
  int remainAmmo = 0;
  engine::Ref<engine::Rigidbody> senderRb;
  engine::Ref<engine::Transform> sender;
  double shootTimestamp = -1e9;
  bool isInHorizontalTargetAngle = false, isInVerticalTargetAngle = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Stores the sender; on action while enabled and the weapons have rounds. The request is kept,
  // so a launcher enabled empty comes on once it is reloaded.
  void SetEnable(engine::Ref<engine::Transform> vehicle, engine::Ref<engine::Rigidbody> body, bool enable);
  // The locked-on target for the player's launcher, the player for an enemy's; none without the
  // target manager.
  engine::Ref<engine::Transform> CurrentTarget() const;

  virtual bool HasAmmo() const;
  // Degrees between the way to the target and angleReference's forward; -1 without either.
  virtual float TargetAimAngle() const;
  virtual bool IsInTargetAngle() const { return isInHorizontalTargetAngle && isInVerticalTargetAngle; }
  virtual void UpdateTotalAmmo();
  virtual void UpdateTotalRemainAmmo();
  void Shoot() { Shoot(CurrentTarget()); }
  virtual void Shoot(engine::Ref<engine::Transform> target) { (void)target; }
  virtual void ResetHorizontalRotator();
  virtual void ResetVerticalRotator();
  virtual float Wrap180(float angle) const;
  // The weapons of the next shot, by launchMethod and round robin; false when none has rounds.
  virtual bool GetWeaponList(std::vector<kit::chr::ShooterWeapon*>& list);

  // The creation step: rest rotations, then the holders (OnCreate). Content fills the fields after
  // the component is added, so it runs at the first of Awake with containers, Start, SetEnable.
  void EnsureCreated();
  // Recounts the rounds from the weapons and puts the launcher on or off action to match.
  void RefreshAmmo();
  bool IsEnableRequested() const { return enableRequested_; }

 protected:
  // Holders of the weapons of type W below each container, each weapon at the launcher's rate.
  template <class W>
  void CollectHolders();
  // Availability, target and rate checks of a shot; true when it may go.
  bool ReadyToShoot(const engine::Ref<engine::Transform>& target);
  void Aim(VWModuleRotator& r, float angle, bool& inAngle);
  void ResetRotator(VWModuleRotator& r);
  virtual void OnCreate() {}

 private:
  bool enableRequested_ = false;
  bool created_ = false;
};

template <class W>
void qvVWLauncher::CollectHolders() {
  weaponHolderList.clear();
  for (const auto& container : weaponHolderContainerList) {
    if (!container) continue;
    std::vector<engine::Ref<kit::chr::ShooterWeapon>> weapons;
    for (const auto& w : container->GetComponentsInChildren<W>(true)) {
      w->shootFrequency = shootFrequency;
      weapons.emplace_back(w.get());
    }
    weaponHolderList.emplace_back(std::move(weapons));
  }
  weaponHolderIndex = 0;
  UpdateTotalAmmo();
  UpdateTotalRemainAmmo();
  isAvailable = totalAmmo == INFINITE_AMMO || totalAmmo > 0;
}

}  // namespace com::tarvel::games
