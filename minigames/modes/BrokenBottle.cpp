/*
 * Throws the pieces that still exist and have a rigid body, while the timer set in Start removes
 * the whole object.
 */
#include "minigames/modes/BrokenBottle.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void BrokenBottle::Reflect(TypeBuilder<BrokenBottle>& t) { t.Op("RandomVelocities", &BrokenBottle::RandomVelocities); }

void BrokenBottle::Start() { Destroy(gameObject(), timeBeforeDestroying); }

void BrokenBottle::RandomVelocities() {
  for (const Ref<GameObject>& piece : pieces) {
    if (!piece) continue;
    auto body = piece->GetComponent<Rigidbody>();
    if (!body) continue;
    // Named draws fix their order; as arguments of one call they could be evaluated in any order.
    const float a = Random::value(), b = Random::value(), c = Random::value();
    body->SetVelocity(Vector3(a, b, c) * velMultiplier);
  }
}
