/*
 * On enabling, schedules its own removal and draws a separate force and torque size for each
 * listed body, all along the shared Direction.
 */
#include "missions/world/Deadbody.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

// Registers the name that OnEnable passes to Invoke.
void Deadbody::Reflect(TypeBuilder<Deadbody>& t) { t.Op("offObj", &Deadbody::offObj); }

void Deadbody::OnEnable() {
  if (DestroyTime != 0) Invoke("offObj", DestroyTime);
  for (const auto& body : rigidbodies) {
    if (!body) continue;
    if (AddRandomForce) body->AddForce(Direction * Random::Range(RandomMinForce, RandomMaxForce));
    if (AddRandomTouque) body->AddTorque(Direction * Random::Range(MinTorque, MaxTorque));
  }
}

void Deadbody::offObj() { Destroy(gameObject()); }
