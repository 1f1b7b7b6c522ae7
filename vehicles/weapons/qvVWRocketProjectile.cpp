/*
 * Gives rockets their common flight parts: a flare that takes over the target, helpers for
 * direction and speed, and a blast that ends the rocket. Steering is left to derived kinds, which
 * follow targetTransform and so turn to the flare once it is swapped in.
 */
#include "vehicles/weapons/qvVWRocketProjectile.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvVWRocketProjectile::Reflect(engine::TypeBuilder<qvVWRocketProjectile>& t) {
  t.Op("ExploreOnDemand", &qvVWRocketProjectile::ExploreOnDemand);
}

void qvVWRocketProjectile::Start() {
  kit::chr::Projectile::Start();
  lifeTimeAtStart_ = lifeTime;
  rb = GetComponent<engine::Rigidbody>();
}

void qvVWRocketProjectile::OnTriggerEnter(engine::Collider& other) {
  // The first flare wins; later ones cannot pull the rocket away again.
  if (!enabled() || isFlareTarget) return;
  if (!other.gameObject().CompareTag(flareTag)) return;
  targetTransform = engine::Ref<engine::Transform>(other.transform());
  isFlareTarget = true;
}

void qvVWRocketProjectile::KeepForward() {
  targetTransform = {};
  if (rb) rb->SetVelocity(rb->velocity().normalized() * launchData.speed);
}

void qvVWRocketProjectile::FaceVelocity() {
  if (!rb) return;
  const Vector3 v = rb->velocity();
  // A very slow velocity gives no dependable direction, so the last rotation stays.
  if (v.magnitude() <= 1) return;
  transform().SetRotation(engine::Quaternion::LookRotation(v, transform().up()));
}

void qvVWRocketProjectile::ExploreOnDemand() {
  // Listeners called below could ask for the blast again; the flag keeps damage and effect to one
  // time.
  if (exploded_) return;
  exploded_ = true;
  SetEnabled(false);  // no cast hit after the blast
  kit::chr::DamageRecord record = damage;
  record.damageValue = maxDamage;
  record.sender = shooter;
  record.hitPosition = transform().position();
  record.receiver = {};
  record.force = transform().forward() * (static_cast<float>(record.damageValue) * forceMultiplier);
  engine::RaycastHit none;
  none.point = record.hitPosition;
  if (record.damageValue > 0) onPassDamage.Invoke(none);
  if (hitEffect) {
    engine::GameObject& fx = engine::Instantiate(*hitEffect, record.hitPosition, transform().rotation());
    fx.SetActive(true);
    // The effect is an object of its own, so it outlives the rocket and needs its own removal.
    engine::Destroy(fx, 3.0f);
  }
  onDestroyProjectile.Invoke(engine::RaycastHit{});
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
