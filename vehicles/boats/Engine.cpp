/*
 * FixedUpdate samples the hull's squared speed and how deep the engine point lies. Accelerate and
 * Turn test that stored depth through Immersed, so their forces depend on the latest sample.
 */
#include "vehicles/boats/Engine.h"
#include "engine/core/Log.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

void Engine::Awake() {
  for (auto* s : {engineSound.get(), waterSound.get()})
    if (s && s->clip()) s->SetTime(engine::Random::Range(0.0f, s->clip()->length()));
  _guid = static_cast<int>(GetInstanceID());
  _point = {};
}

void Engine::FixedUpdate() {
  if (!RB) return;
  VelocityMag = RB->velocity().sqrMagnitude();
  // The pitch rests at 0.3 up to a squared speed of 30 and reaches 1 at 100.
  if (engineSound) engineSound->SetPitch(engine::Mathf::Max(VelocityMag * 0.01f, 0.3f));
  const engine::Transform& hull = RB->transform();
  _point = hull.TransformPoint(enginePosition);
  // A point at height 0.05 gives -0.05 and still counts as immersed; one at 0.2 does not.
  _yHeight = _heights.y - _point.y;
}

void Engine::Accelerate(float modifier) {
  if (!RB || !Immersed()) return;
  engine::Vector3 forward = RB->transform().forward();
  // Flattened so that a pitched hull is not driven into or out of the water.
  forward.y = 0;
  forward = forward.magnitude() > 0.00001f ? forward.normalized() : engine::Vector3::zero;
  const float m = engine::Mathf::Clamp01(modifier);
  RB->AddForce(forward * (m * horsePower), engine::ForceMode::Acceleration);
  RB->AddRelativeTorque({-m, 0, 0}, engine::ForceMode::Acceleration);
}

void Engine::Turn(float modifier) {
  float m = modifier;
  if (RB && Immersed()) {
    m = engine::Mathf::Clamp(modifier, -1.0f, 1.0f);
    RB->AddRelativeTorque({0, m * steeringTorque, -0.5f * m * steeringTorque}, engine::ForceMode::Acceleration);
  }
  // Full steering aims for 60 degrees, but the 10 degrees per second limit makes that swing take
  // at least six seconds.
  _currentAngle = engine::Mathf::SmoothDampAngle(_currentAngle, m * -60.0f, _turnVel, 0.5f, 10.0f, engine::Time::fixedDeltaTime());
  transform().SetLocalEulerAngles({0, _currentAngle, 0});
}
