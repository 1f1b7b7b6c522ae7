/*
 * Launches copies of a prefab and blows them up on impact. Launch checks ammo and rate, picks the
 * next muzzle, hands the blast settings to a Projectile added to the copy and gives the copy its
 * speed. The first collision that passes the sender, tag and layer tests leads to Explode, which
 * hurts and pushes what it finds within the radius, reports to the launcher's onHit and destroys
 * the projectile.
 */
#include "kits/launcher/Launcher.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Damage.h"

namespace kit::launcher {

using namespace engine;

namespace {

bool Ignored(const Blast& b, const GameObject& go) {
  return std::any_of(b.ignoreTags.begin(), b.ignoreTags.end(), [&](const std::string& t) { return go.CompareTag(t); });
}

bool FromSender(const Blast& b, const Transform& t) { return b.sender && t.IsChildOf(*b.sender); }

// What a hit on this object ends up hurting, so that a body of many colliders is hurt once.
const void* ReceiverOf(const GameObject& go) {
  // Climbs toward the root for the first receiver that is not a DamageReceiver. Those are passed
  // over, so that body parts under one common receiver yield the same pointer. With none found,
  // the blast does no damage there.
  for (const Transform* t = &go.transform(); t; t = t->parentRaw())
    for (auto& c : t->gameObject().components()) {
      auto* r = dynamic_cast<chr::IDamageReceiver*>(c.get());
      if (r && !dynamic_cast<chr::DamageReceiver*>(c.get())) return r;
    }
  return nullptr;
}

}  // namespace

void Launcher::Reflect(TypeBuilder<Launcher>& t) {
  t.Lambda("Launch", ArgKind::None, [](Launcher& l, const OpArg&) { l.Launch(); });
}

bool Launcher::Launch() {
  // Only 0 counts as empty: a negative ammo fires without being counted down.
  if (!projectilePrefab || ammo == 0) return false;
  const double now = Time::timeAsDouble();
  if (readyAt_ >= 0 && now < readyAt_) return false;
  // fireRate is in launches per second, so 4 means 0.25 s apart; 0 or less sets no wait.
  readyAt_ = now + (fireRate > 0 ? 1.0 / fireRate : 0.0);
  if (ammo > 0) --ammo;

  Transform* muzzle = &transform();
  if (!muzzles.empty()) {
    // Brought back into range first, since the list may have become shorter since the last launch.
    // An unset entry still uses up its turn, and that shot leaves from the launcher itself.
    nextMuzzle_ %= static_cast<int>(muzzles.size());
    if (muzzles[nextMuzzle_]) muzzle = muzzles[nextMuzzle_].get();
    nextMuzzle_ = (nextMuzzle_ + 1) % static_cast<int>(muzzles.size());
  }
  GameObject& shot = Instantiate(*projectilePrefab, muzzle->position(), muzzle->rotation());
  auto& p = shot.AddComponent<Projectile>();
  p.blast.damage = damage;
  p.blast.radius = explosionRadius;
  p.blast.force = explosionForce;
  p.blast.hitLayers = hitLayers;
  p.blast.ignoreTags = ignoreTags;
  p.blast.effect = explosionEffect;
  p.blast.sender = sender ? sender : Ref<Transform>(transform().root());
  p.launcher = Ref<Launcher>(*this);
  // The shot must not catch on the vehicle that fires it.
  if (p.blast.sender) {
    auto own = shot.GetComponentsInChildren<Collider>(true);
    for (const auto& c : p.blast.sender->GetComponentsInChildren<Collider>(true))
      for (const auto& s : own)
        if (c && s) Physics::IgnoreCollision(*c, *s);
  }
  shot.SetActive(true);
  if (auto body = shot.GetComponent<Rigidbody>()) {
    // The carrier's velocity is added below, so a shot of speed 60 fired straight ahead from a
    // vehicle moving at 20 leaves at 80.
    Vector3 v = muzzle->forward() * projectileSpeed;
    if (auto carrier = transform().GetComponentInParent<Rigidbody>()) v += carrier->velocity();
    body->SetVelocity(v);
  }
  onLaunch.Invoke(shot);
  return true;
}

void Projectile::Start() { Destroy(gameObject(), lifetime); }

void Projectile::OnCollisionEnter(const Collision& c) {
  if (exploded_ || !c.collider) return;
  const GameObject& other = c.collider->gameObject();
  if (FromSender(blast, other.transform()) || Ignored(blast, other)) return;
  if (!(blast.hitLayers & (1 << other.layer()))) return;
  Explode(c.contactCount() > 0 ? c.contacts[0].point : transform().position());
}

void Projectile::Explode(const Vector3& at) {
  if (exploded_) return;
  // Set before the effect, the damage and the events, so a further collision or a call from a
  // listener cannot explode it twice.
  exploded_ = true;
  if (blast.effect) {
    GameObject& fx = Instantiate(*blast.effect, at, Quaternion::identity);
    fx.SetActive(true);
  }
  std::array<Ref<Collider>, 64> near;
  const int n = Physics::OverlapSphereNonAlloc(at, blast.radius, near, blast.hitLayers, QueryTriggerInteraction::Ignore);
  std::unordered_set<const void*> hurt;
  std::unordered_set<const Rigidbody*> pushed;
  for (int i = 0; i < n; ++i) {
    Collider* col = near[i].get();
    if (!col || &col->gameObject() == &gameObject()) continue;
    GameObject& go = col->gameObject();
    if (FromSender(blast, go.transform()) || Ignored(blast, go)) continue;
    const float d = Vector3::Distance(at, col->ClosestPoint(at));
    // Measured to the collider's nearest point: with a radius of 5, a collider 2 away gets 0.6,
    // which turns 50 damage into 30.
    const float falloff = blast.radius > 0 ? std::clamp(1 - d / blast.radius, 0.0f, 1.0f) : 1.0f;
    const void* receiver = ReceiverOf(go);
    // falloff is tested before the insert, so a collider at the rim does not use up its receiver's
    // one hit.
    if (receiver && falloff > 0 && hurt.insert(receiver).second) {
      chr::DamageRecord rec(static_cast<int>(blast.damage * falloff + 0.5f));
      rec.sender = blast.sender;
      rec.receiver = Ref<Transform>(go.transform());
      rec.hitPosition = at;
      rec.damageType = "Explosion";
      rec.force = (go.transform().position() - at).normalized() * blast.force * falloff;
      chr::ApplyDamage(go, rec);
    }
    // Kept apart from hurt, since a body with no receiver is still pushed, and only once however
    // many colliders it has.
    if (auto body = col->attachedRigidbody(); body && !body->isKinematic() && pushed.insert(body.get()).second)
      body->AddExplosionForce(blast.force, at, blast.radius);
  }
  if (launcher) launcher->onHit.Invoke(at);
  Destroy(gameObject());
}

}  // namespace kit::launcher
