/*
 * Sweeps a ray along the stretch of path covered in each physics step and ends the flight at the
 * first result that Ignored does not reject. Start must run first, since it sets the direction,
 * the velocity of a rigid body and previous_, from which the first sweep begins. previous_ then
 * joins each stretch to the next, and done_ stops the sweeping once Hit has run.
 */
#include "kits/character/Projectile.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace kit::chr {

using engine::Vector3;

void Projectile::Start() {
  engine::Behaviour::Start();
  startPosition = transform().position();
  previous_ = startPosition;
  // Unit length matters: the step length and the impact force both multiply this vector, so a
  // longer one would scale them.
  launchData.direction = launchData.direction.normalized();
  if (auto body = GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetVelocity(launchData.direction * launchData.speed);
  }
  engine::Destroy(gameObject(), lifeTime);
}

bool Projectile::Ignored(const engine::RaycastHit& hit) const {
  if (!hit.collider) return true;
  const engine::Transform& t = hit.collider->transform();
  if (shooter && t.IsChildOf(*shooter)) return true;
  if (t.IsChildOf(transform())) return true;
  // A tag on the root spares the whole hierarchy; a tag on the collider's own object spares just
  // that one.
  const std::string& tag = t.root().gameObject().tag();
  return std::find(ignoreTags.begin(), ignoreTags.end(), tag) != ignoreTags.end() ||
         std::find(ignoreTags.begin(), ignoreTags.end(), hit.collider->gameObject().tag()) != ignoreTags.end();
}

void Projectile::FixedUpdate() {
  if (done_) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = transform();
  const bool ownBody = static_cast<bool>(GetComponent<engine::Rigidbody>());
  // A body has moved the shot during the last step: look back along that path. Without one
  // the shot moves itself and looks ahead first.
  const Vector3 now = t.position();
  // At speed 150 and a step of 0.02 s the stretch is 3 m, so a thin wall between two positions is
  // still found.
  const Vector3 from = ownBody ? previous_ : now;
  const Vector3 to = ownBody ? now : now + launchData.direction * (launchData.speed * dt);
  const Vector3 path = to - from;
  // A body that has not moved yet gives a zero path, which has no direction to cast in.
  if (path.sqrMagnitude() > 0) {
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, path.normalized(), path.magnitude(), hitLayer,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
      if (Ignored(hit)) continue;
      Hit(hit);
      return;
    }
  }
  if (!ownBody) t.SetPosition(to);
  previous_ = to;
}

void Projectile::Hit(const engine::RaycastHit& hit) {
  done_ = true;
  transform().SetPosition(hit.point);
  // A copy, so the sender, point and force of this hit do not alter the configured damage.
  DamageRecord record = damage;
  record.sender = shooter;
  record.hitPosition = hit.point;
  // Damage 20 with multiplier 0.5 gives a force of length 10, used both in the record and as the
  // impulse below.
  record.force = launchData.direction * (static_cast<float>(record.damageValue) * forceMultiplier);
  if (ApplyDamage(hit.collider->gameObject(), record)) onPassDamage.Invoke(hit);
  if (auto body = hit.collider->attachedRigidbody()) {
    if (!body->isKinematic()) body->AddForceAtPosition(record.force, hit.point, engine::ForceMode::Impulse);
  }
  if (hitEffect) {
    engine::GameObject& fx = engine::Instantiate(*hitEffect, hit.point, engine::Quaternion::LookRotation(hit.normal));
    fx.SetActive(true);
    engine::Destroy(fx, 2.0f);
  }
  onDestroyProjectile.Invoke(hit);
  engine::Destroy(gameObject());
}

}  // namespace kit::chr
