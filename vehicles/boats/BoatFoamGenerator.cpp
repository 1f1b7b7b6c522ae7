/*
 * Start remembers the emitter's local offset; Update carries it through the hull's transform, pins
 * the height to waterLevel and turns new particles to the heading.
 */
#include "vehicles/boats/BoatFoamGenerator.h"
#include "engine/core/Log.h"

#include "engine/math/Mathf.h"

using namespace engine;

float BoatFoamGenerator::HeadingRotation(const Vector3& forward) {
  Vector3 f{forward.x, 0, forward.z};
  // A hull pointing straight up or down has no flat heading, so this returns 0.
  if (f.magnitude() <= 0.00001f) return 0;
  // Signed, so headings left and right of forward do not mirror each other.
  return Vector3::SignedAngle(Vector3::forward, f.normalized(), Vector3::up) * Mathf::Deg2Rad;
}

void BoatFoamGenerator::Start() {
  if (!ps) ps = GetComponent<ParticleSystem>();
  _offset = transform().localPosition();
}

void BoatFoamGenerator::Update() {
  if (!boatTransform) return;
  Vector3 p = boatTransform->TransformPoint(_offset);
  p.y = waterLevel;
  transform().SetPosition(p);
  if (ps) ps->main().startRotation = HeadingRotation(boatTransform->forward());
}
