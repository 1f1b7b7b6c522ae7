/*
 * Moves the prop in straight legs at a constant height, with Start drawing the first target and
 * Update each later one.
 */
#include "minigames/rides/CircularMovement.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {
constexpr float kArrived = 0.1f;
}

void CircularMovement::Reflect(TypeBuilder<CircularMovement>&) {}

void CircularMovement::Start() { NewTarget(); }

void CircularMovement::NewTarget() {
  const Vector3 here = transform().position();
  const Vector3 r = Random::insideUnitSphere() * wanderRadius;
  targetPosition = Vector3(here.x + r.x, here.y, here.z + r.z);
}

void CircularMovement::Update() {
  Transform& t = transform();
  // MoveTowards stops at the target instead of passing it, so even a long frame ends in an
  // arrival.
  t.SetPosition(Vector3::MoveTowards(t.position(), targetPosition, speed * Time::deltaTime()));
  if ((t.position() - targetPosition).magnitude() < kArrived) NewTarget();
}
