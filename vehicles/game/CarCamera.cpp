/*
 * FixedUpdate smooths the body's velocity at the physics rate; LateUpdate turns the result into a
 * direction and places the camera behind the car on it. The two share currentVelocity, while
 * prevVelocity carries the smoothing from step to step.
 */
#include "vehicles/game/CarCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using namespace engine;

void CarCamera::Start() { raycastLayers = ~ignoreLayers; }

Ref<Rigidbody> CarCamera::Body() const { return target ? target->root().GetComponent<Rigidbody>() : Ref<Rigidbody>(); }

void CarCamera::FixedUpdate() {
  auto body = Body();
  if (!body) return;
  const float f = Mathf::Clamp01(velocityDamping * Time::fixedDeltaTime());
  currentVelocity = prevVelocity + (body->velocity() - prevVelocity) * f;
  currentVelocity.y = 0;
  // Kept apart because LateUpdate overwrites currentVelocity with a unit direction, which would
  // otherwise feed back into the smoothing.
  prevVelocity = currentVelocity;
}

void CarCamera::LateUpdate() {
  if (!target) return;
  auto body = Body();
  const float s = Mathf::Min((body ? body->velocity().magnitude() : 0.0f) / 70.0f, 1.0f);
  // At speed 35, s is 0.5: the view is 63.5 degrees and the distance below 17. From 70 up both
  // stay at 72 and 16.5.
  if (auto cam = GetComponent<Camera>()) cam->SetFieldOfView(55 + 17 * s);
  currentVelocity = currentVelocity.magnitude() > 0.00001f ? currentVelocity.normalized() : Vector3::zero;
  // Standing still there is no travel to chase: look along the car instead of from inside it.
  Vector3 dir = currentVelocity;
  if (dir == Vector3::zero) {
    dir = target->forward();
    dir.y = 0;
    dir = dir.normalized();
  }
  const Vector3 look = target->position() + Vector3::up * height;
  const float d = 17.5f - s;
  Vector3 wanted = look - dir * d;
  wanted.y = look.y;
  Vector3 to = wanted - look;
  if (to.magnitude() > 0.0001f && Physics::Raycast(look, to.normalized(), hit, d, raycastLayers))
    transform().SetPosition(hit.point);
  else
    transform().SetPosition(wanted);
  transform().LookAt(look);
}
