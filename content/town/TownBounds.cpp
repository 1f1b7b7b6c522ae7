/*
 * Moves watched bodies that drop below the kill height to a safe place. FixedUpdate tests the
 * heights and calls PutBack, which gets its target from NearestSafePlace, moves and stops the
 * body, then resets its motor and any camera that follows it. FixedUpdate doesn't consult Inside,
 * so being beyond a wall is not enough to be put back.
 */
#include "content/town/TownBounds.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Motor.h"
#include "kits/character/ThirdPersonCamera.h"

namespace content {

using namespace engine;

bool TownBounds::Inside(const Vector3& p) const {
  return p.x >= west && p.x <= east && p.z >= south && p.z <= north && p.y >= killHeight;
}

Ref<Transform> TownBounds::NearestSafePlace(const Vector3& position) const {
  Ref<Transform> best;
  float bestDistance = 0;
  for (const Ref<Transform>& place : safePlaces) {
    if (!place) continue;
    Vector3 d = place->position() - position;
    // Otherwise a body deep under the map would favour low-lying places over nearer ones.
    d.y = 0;
    if (!best || d.sqrMagnitude() < bestDistance) {
      best = place;
      bestDistance = d.sqrMagnitude();
    }
  }
  return best;
}

bool TownBounds::PutBack(Transform& body) {
  // Taken before the move, since the search and the log both need the old position.
  const Vector3 from = body.position();
  Ref<Transform> place = NearestSafePlace(from);
  GameObject& object = body.gameObject();
  char where[96];
  std::snprintf(where, sizeof where, "(%.1f, %.1f, %.1f)", from.x, from.y, from.z);
  if (!place) {
    Log::Error(object.name() + " fell out of the world at " + where + " and there is no safe place to put it back",
               this);
    return false;
  }
  // A little above the ground, so it lands instead of starting inside it.
  const Vector3 to = place->position() + Vector3::up * 0.1f;
  // The Rigidbody is moved as well as the transform so the two agree, and its speed is cleared so
  // the fall doesn't carry on at the new place.
  if (auto rb = object.GetComponent<Rigidbody>()) {
    rb->SetVelocity(Vector3::zero);
    rb->SetAngularVelocity(Vector3::zero);
    rb->SetPosition(to);
    rb->SetRotation(place->rotation());
  }
  body.SetPositionAndRotation(to, place->rotation());
  // Not a fall from where it was: the landing does no harm.
  if (auto motor = object.GetComponent<kit::chr::IMotor>()) {
    motor->heightReached = to.y;
    motor->verticalVelocity = 0;
  }
  // The camera on it comes along at once instead of sweeping across the town.
  for (const auto& rig : FindObjectsOfType<kit::chr::ThirdPersonCamera>())
    if (rig->currentTarget.get() == &body) rig->Init();
  Log::Info(object.name() + " fell out of the world at " + where + "; put back at " + place->gameObject().name(),
            this);
  return true;
}

// Safe places must lie above killHeight, or a body would be put back again every step.
void TownBounds::FixedUpdate() {
  for (const Ref<Transform>& body : watched)
    if (body && body->gameObject().activeInHierarchy() && body->position().y < killHeight) PutBack(*body);
}

}  // namespace content
