/*
 * Turns a thrown object's contacts into a push, a traffic-car explosion or enemy damage.
 * OnCollisionEnter offers the collider to Hit once for each flag still down; Hit sorts it by tag,
 * and a true result closes that pass. Other contacts leave both flags down, so a stone that
 * strikes the ground first can still act on a later hit.
 */
#include "hero/StonePhysics.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;

void StonePhysics::Reflect(TypeBuilder<StonePhysics>& t) { t.Op("DestroyStone", &StonePhysics::DestroyStone); }

void StonePhysics::DestroyStone() { Destroy(gameObject(), 3); }

void StonePhysics::ApplyDamage(kit::chr::IDamageReceiver& health, kit::chr::DamageRecord& damage) {
  health.TakeDamage(damage);
}

namespace {

Ref<Rigidbody> BodyOf(Collider& collider) {
  if (auto body = collider.attachedRigidbody()) return body;
  if (auto body = collider.GetComponent<Rigidbody>()) return body;
  return collider.GetComponentInParent<Rigidbody>();
}

}  // namespace

bool StonePhysics::Hit(Collider& other) {
  GameObject& object = other.gameObject();
  if (object.CompareTag("TrafficCar")) {
    Ref<Rigidbody> body = BodyOf(other);
    if (body && !body->GetComponent<kit::traffic::Vehicle>()) {
      // The offset is not normalized, so the push grows with the distance between the centres: 2
      // units apart with throwForce 10 gives an impulse of 20.
      body->AddForce((body->transform().position() - transform().position()) * throwForce, ForceMode::Impulse);
      Destroy(body->gameObject(), 2);
    } else if (body) {
      if (auto vehicle = other.GetComponentInParent<kit::traffic::Vehicle>()) {
        GameObject& root = vehicle->gameObject();
        auto spawner = root.GetComponent<TrafficCarSpawner>();
        if (spawner && spawner->DummyCar)
          if (auto dead = spawner->DummyCar->GetComponent<com::tarvel::games::qvVWDeadExplosion>();
              dead && dead->explosionFx) {
            GameObject& fx = Instantiate(*dead->explosionFx, root.transform().position(), root.transform().rotation());
            fx.SetActive(true);
          }
        if (auto traffic = FindObjectOfType<kit::traffic::System>()) traffic->RemoveVehicle(root);
      }
    }
    // The tag alone uses up the pass, even when no body was found to act on.
    return true;
  }
  if (object.CompareTag("Enemy")) {
    Ref<com::tarvel::games::qvControlAIMelee> melee;
    if (auto body = other.attachedRigidbody()) melee = body->GetComponent<com::tarvel::games::qvControlAIMelee>();
    else melee = object.GetComponent<com::tarvel::games::qvControlAIMelee>();
    if (melee) {
      kit::chr::DamageRecord damage(200);
      damage.sender = Ref<Transform>(transform());
      damage.hitPosition = transform().position();
      ApplyDamage(*melee, damage);
    }
    return true;
  }
  return false;
}

void StonePhysics::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider) return;
  Collider& other = *collision.collider;
  if (!hasHitObject) {
    // With both flags down, one contact runs Hit twice: a melee enemy is sent 200 damage two
    // times, 400 in total.
    if (Hit(other)) hasHitObject = true;
    // Whatever it landed on, the stone is gone a little later.
    Destroy(gameObject(), 3);
  }
  // A contact that disarmed the stone pass still runs the vehicle pass: the double effect is wanted.
  if (!hasHitCar && Hit(other)) hasHitCar = true;
}
