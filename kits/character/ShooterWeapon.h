#pragma once
// A gun: shots at most every shootFrequency seconds, each spending one round unless the ammo
// is infinite, each launching projectilesPerShot projectiles from the muzzle toward the aim,
// with damage by distance when asked. An empty gun clicks.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Events.h"
#include "kits/character/Projectile.h"

namespace kit::chr {

class ShooterWeapon : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::ShooterWeapon";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ShooterWeapon>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<engine::Transform> muzzle;
  int ammo = 30;
  int clipSize = 30;
  bool isInfinityAmmo = false;
  float shootFrequency = 0.15f;  // seconds between shots
  float emptyClipFrequency = 0.5f;
  float range = 100;  // where a shot without an aim point goes

  engine::Ref<engine::GameObject> projectile;  // a template copied per projectile
  int projectilesPerShot = 1;
  float dispersion = 0;  // degrees
  float velocity = 150;
  float velocityMultiplier = 1;
  float damageMultiplier = 1;
  int minDamage = 10, maxDamage = 20;
  bool damageByDistance = false;
  float minDamageDistance = 8, maxDamageDistance = 50;
  std::vector<std::string> ignoreTags;
  int hitLayer = -5;

  engine::Ref<engine::GameObject> muzzleFlash;  // shown briefly on each shot
  engine::Ref<engine::AudioSource> source;
  engine::AudioClipPtr fireClip, emptyClip;

  engine::Event<engine::GameObject*> onProjectileCreated;
  engine::Event<> onShot, onEmptyClip, onEnableAim, onDisableAim;

  bool CanShoot() const;
  // Fires toward the muzzle's forward, or at `aimPosition`; false when it did not fire.
  bool Shoot();
  bool Shoot(const engine::Ref<engine::Transform>& sender);
  bool Shoot(const engine::Vector3& aimPosition, const engine::Ref<engine::Transform>& sender,
             const std::function<void(bool)>& callback = {});
  void Reload() { ammo = clipSize; }

  void Update() override;

 protected:
  // Spawns the shot's projectiles; the kit's shot runs here.
  virtual void HandleShot(const engine::Vector3& aimPosition, const engine::Ref<engine::Transform>& sender);

 private:
  double nextShot_ = 0;
  float flashTimer_ = 0;
};

}  // namespace kit::chr
