/*
 * Fires rounds from a muzzle: the shorter forms of Shoot end in the one taking an aim point, which
 * checks time and ammo, sets the next allowed moment in nextShot_ and passes the round to
 * HandleShot. HandleShot creates the projectiles and fills in their damage, filters and launch
 * data before announcing each one. Pulling the trigger on an empty gun goes through the same
 * nextShot_ gate with its own delay. Update puts the muzzle flash out again.
 */
#include "kits/character/ShooterWeapon.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace kit::chr {

using engine::Vector3;

bool ShooterWeapon::CanShoot() const { return engine::Time::timeAsDouble() >= nextShot_; }

bool ShooterWeapon::Shoot() { return Shoot(engine::Ref<engine::Transform>()); }

bool ShooterWeapon::Shoot(const engine::Ref<engine::Transform>& sender) {
  // With no aim point given, damage by distance is worked out for the full range, 100 by default,
  // whatever stands nearer.
  const engine::Transform& from = muzzle ? *muzzle : transform();
  return Shoot(from.position() + from.forward() * range, sender);
}

bool ShooterWeapon::Shoot(const Vector3& aimPosition, const engine::Ref<engine::Transform>& sender,
                          const std::function<void(bool)>& callback) {
  // Too early is a silent refusal, unlike an empty gun, which raises onEmptyClip and calls back
  // with false.
  if (!CanShoot()) return false;
  const double now = engine::Time::timeAsDouble();
  if (!isInfinityAmmo && ammo <= 0) {
    nextShot_ = now + emptyClipFrequency;
    if (source && emptyClip) source->PlayOneShot(emptyClip);
    onEmptyClip.Invoke();
    if (callback) callback(false);
    return false;
  }
  nextShot_ = now + shootFrequency;
  if (!isInfinityAmmo) --ammo;
  HandleShot(aimPosition, sender);
  if (source && fireClip) source->PlayOneShot(fireClip);
  if (muzzleFlash) {
    muzzleFlash->SetActive(true);
    flashTimer_ = 0.05f;
  }
  onShot.Invoke();
  if (callback) callback(true);
  return true;
}

void ShooterWeapon::HandleShot(const Vector3& aimPosition, const engine::Ref<engine::Transform>& sender) {
  const engine::Transform& from = muzzle ? *muzzle : transform();
  const Vector3 origin = from.position();
  Vector3 dir = (aimPosition - origin).normalized();
  // An aim point on the muzzle itself leaves no direction, and LookRotation below needs one.
  if (dir.sqrMagnitude() == 0) dir = from.forward();
  for (int i = 0; i < engine::Mathf::Max(1, projectilesPerShot); ++i) {
    Vector3 d = dir;
    if (dispersion > 0) {
      // The spread tilts local forward first and is then turned into the aim's frame, so a
      // dispersion of 5 gives each projectile its own -5 to 5 degrees up or down and sideways.
      const auto spread = engine::Quaternion::Euler(engine::Random::Range(-dispersion, dispersion),
                                                    engine::Random::Range(-dispersion, dispersion), 0);
      d = engine::Quaternion::LookRotation(dir) * spread * Vector3::forward;
    }
    engine::GameObject* shot = nullptr;
    if (projectile) {
      shot = &engine::Instantiate(*projectile, origin, engine::Quaternion::LookRotation(d));
      shot->SetActive(true);
    } else {
      shot = &engine::GameObject::Create("Projectile");
      shot->transform().SetPositionAndRotation(origin, engine::Quaternion::LookRotation(d));
    }
    Projectile* p = shot->GetComponent<Projectile>().get();
    if (!p) p = &shot->AddComponent<Projectile>();
    int damage = engine::Random::Range(minDamage, maxDamage + 1);
    if (damageByDistance) {
      // Near shots hurt most, far ones least.
      const float far = engine::Mathf::InverseLerp(minDamageDistance, maxDamageDistance, (aimPosition - origin).magnitude());
      // With the default distances and damages, an aim point 29 away is halfway from 8 to 50, so
      // far is 0.5 and the damage 15. This replaces the random roll above.
      damage = engine::Mathf::RoundToInt(engine::Mathf::Lerp(static_cast<float>(maxDamage), static_cast<float>(minDamage), far));
    }
    p->damage.damageValue = engine::Mathf::RoundToInt(static_cast<float>(damage) * damageMultiplier);
    p->hitLayer = hitLayer;
    p->ignoreTags = ignoreTags;
    p->shooter = sender ? sender : engine::Ref<engine::Transform>(transform().root());
    p->launchData = {aimPosition, velocity * velocityMultiplier, d};
    onProjectileCreated.Invoke(shot);
  }
}

void ShooterWeapon::Update() {
  if (flashTimer_ <= 0) return;
  flashTimer_ -= engine::Time::deltaTime();
  if (flashTimer_ <= 0 && muzzleFlash) muzzleFlash->SetActive(false);
}

}  // namespace kit::chr
