/*
 * Fires a rocket in two stages. ShootBullet spawns it as a kinematic child of the tube and fills
 * in its flight data; after launchDelay, ApplyBulletForce detaches it and gives it its speed. The
 * sender's speed and the target wait in members between Shoot and HandleShot, whose parameters
 * have no room for them.
 */
#include "vehicles/weapons/qvVWRocketWeapon.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/weapons/qvVWRocketProjectile.h"

namespace com::tarvel::games {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The point 100 ahead only sets the direction of the push; the target is still handed to the
// rocket, so a homing kind can turn to it later.
bool qvVWRocketWeapon::Shoot(float senderVelocity, const Ref<Transform>& sender, const Ref<Transform>& target,
                             const std::function<void(bool)>& callback) {
  const Transform& from = muzzle ? *muzzle : transform();
  return Shoot(from.position() + from.forward() * 100, senderVelocity, sender, target, callback);
}

bool qvVWRocketWeapon::Shoot(const Vector3& aim, float senderVelocity, const Ref<Transform>& sender,
                             const Ref<Transform>& target, const std::function<void(bool)>& callback) {
  // Both members must be set before the base Shoot, because HandleShot reads them.
  senderVelocity_ = senderVelocity;
  target_ = target;
  return kit::chr::ShooterWeapon::Shoot(aim, sender ? sender : Ref<Transform>(transform()), callback);
}

void qvVWRocketWeapon::HandleShot(const Vector3& aimPosition, const Ref<Transform>& sender) {
  ShootBullet(aimPosition, senderVelocity_, sender, target_);
}

void qvVWRocketWeapon::ShootBullet(const Vector3& aim, float senderVelocity, const Ref<Transform>& sender,
                                   const Ref<Transform>& target) {
  // Fewer than one projectile per shot ends here, which also protects the divisions by
  // projectilesPerShot below.
  if (!projectile || projectilesPerShot < 1) return;
  const Transform& from = muzzle ? *muzzle : transform();
  engine::GameObject& shot = engine::Instantiate(*projectile, from.position(), transform().rotation(), &transform());
  // In the tube until the push: it rides with the vehicle.
  if (auto body = shot.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  shot.SetActive(true);
  if (auto rocket = shot.GetComponent<qvVWRocketProjectile>()) {
    rocket->targetTransform = target;
    rocket->shooter = sender;
    rocket->ignoreTags = ignoreTags;
    rocket->hitLayer = hitLayer;
    rocket->damage.sender = sender;
    rocket->startPosition = shot.transform().position();
    rocket->damageByDistance = damageByDistance;
    rocket->minDamageDistance = minDamageDistance;
    rocket->maxDamageDistance = maxDamageDistance;
    // The damage is shared among the projectiles first, then scaled and cut to a whole number: 100
    // over 4 projectiles with a multiplier of 1.5 gives 37.
    rocket->maxDamage = static_cast<int>(damageMultiplier * static_cast<float>(maxDamage / projectilesPerShot));
    rocket->minDamage = static_cast<int>(damageMultiplier * static_cast<float>(minDamage / projectilesPerShot));
    rocket->damage.damageValue = rocket->maxDamage;
    // The sender's speed is added so that a moving vehicle does not catch up with its own rocket:
    // 80 from the tube plus 20 from the vehicle gives 100.
    const float speed = velocity * velocityMultiplier + senderVelocity;
    const Vector3 way = aim - from.position();
    rocket->launchData.aimPosition = aim;
    rocket->launchData.speed = speed;
    rocket->launchData.direction = way.magnitude() < 0.00001f ? Vector3::zero : way.normalized();
    // Raised before the push, while the rocket is still in the tube with its flight data filled
    // in.
    onProjectileCreated.Invoke(&shot);
    StartRoutine(ApplyBulletForce(Ref<engine::GameObject>(shot), way, speed));
    return;
  }
  // A projectile without the rocket component is launched in the same way, only without flight
  // data.
  onProjectileCreated.Invoke(&shot);
  StartRoutine(ApplyBulletForce(Ref<engine::GameObject>(shot), aim - from.position(), velocity * velocityMultiplier + senderVelocity));
}

// The direction is the one worked out at the shot; a vehicle that turns during the delay moves the
// rocket's starting point but not its course.
engine::Routine qvVWRocketWeapon::ApplyBulletForce(Ref<engine::GameObject> shot, Vector3 direction, float speed) {
  co_await engine::WaitForSeconds{launchDelay};
  if (!shot) co_return;  // gone before the push
  // Detached before the push, or the rocket would go on moving with the tube.
  shot->transform().SetParent(nullptr, true);
  if (auto body = shot->GetComponent<engine::Rigidbody>()) {
    body->SetMass(body->mass() / static_cast<float>(engine::Mathf::Max(1, projectilesPerShot)));
    body->SetIsKinematic(false);
    body->SetUseGravity(false);
    // The body must no longer be kinematic here, as forces do not move a kinematic one.
    // VelocityChange ignores mass, so dividing the mass above leaves the launch speed unchanged.
    body->AddForce(direction.normalized() * speed, engine::ForceMode::VelocityChange);
  }
  // Comes last because homing rockets do not steer until this marks them as released.
  if (auto rocket = shot->GetComponent<qvVWRocketProjectile>()) rocket->Launched();
}

}  // namespace com::tarvel::games
