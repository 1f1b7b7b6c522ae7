/*
 * Takes a thrown body through two routines in turn: free physics for a set time, then a recovery
 * that ends with its own settings restored. SetExternalForce and SetExplosionForce both save and
 * loosen the body and start UpdateExternalForce, which waits and then starts ResetPosition. A
 * running forceCoroutine blocks further forces, while a force during the recovery cancels it and
 * begins a new throw. saved_ tells that the origin fields hold settings still to be given back.
 */
#include "vehicles/weapons/qvVWExternalForceReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/Text.h"

namespace com::tarvel::games {

using engine::Quaternion;
using engine::Vector3;

void qvVWExternalForceReceiver::Start() { StartRoutine(FirstRun()); }

engine::Routine qvVWExternalForceReceiver::FirstRun() {
  co_await engine::NextFrame{};
  rb = GetComponent<engine::Rigidbody>();
  if (!rb) {
    // Without a body there is nothing to throw, so the component removes itself; isAvailable is
    // still false and forces are refused.
    engine::Destroy(*this);
    co_return;
  }
  forceCoroutine = {};
  isAvailable = true;
}

void qvVWExternalForceReceiver::SetRigidbodyProperty(bool backup) {
  if (!rb) return;
  // A force during the recovery must not take the free-physics values for the body's own.
  if (backup && !saved_ && !resetCoroutine) {
    originMass = rb->mass();
    originDrag = rb->drag();
    originAngularDrag = rb->angularDrag();
    originUseGravity = rb->useGravity();
    originKinematic = rb->isKinematic();
    originInterpolate = rb->interpolation();
    originConstraints = rb->constraints();
    saved_ = true;
  }
  rb->SetDrag(1);
  rb->SetAngularDrag(4);
  rb->SetUseGravity(true);
  rb->SetIsKinematic(false);
  rb->SetInterpolation(engine::RigidbodyInterpolation::None);
  rb->SetConstraints(engine::RigidbodyConstraints::None);
}

void qvVWExternalForceReceiver::SetExternalForce(float mass) {
  // The first force wins: another one during the throw is dropped, not added.
  if (!isAvailable || forceCoroutine || !rb) return;
  SetRigidbodyProperty(true);
  // Must follow the backup, which would otherwise save this mass as the body's own.
  if (mass > 0) rb->SetMass(mass);
  forceCoroutine = StartRoutine(UpdateExternalForce(externalForceDuration));
}

void qvVWExternalForceReceiver::SetExplosionForce(float mass, float force, const Vector3& point, float radius,
                                                  float upwardsModifier, engine::ForceMode mode) {
  if (!isAvailable || forceCoroutine || !rb) return;
  SetRigidbodyProperty(true);
  if (mass > 0) rb->SetMass(mass);
  // By now the body is no longer kinematic and has its throw mass, both of which the impulse
  // depends on.
  rb->AddExplosionForce(force, point, radius, upwardsModifier, mode);
  forceCoroutine = StartRoutine(UpdateExternalForce(externalForceDuration));
}

engine::Routine qvVWExternalForceReceiver::UpdateExternalForce(float duration) {
  // A recovery left running would brake the new throw and restore the settings in the middle of
  // it.
  StopResetPosition();
  co_await engine::WaitForSeconds{duration};
  if (!resetCoroutine) resetCoroutine = StartRoutine(ResetPosition());
  forceCoroutine = {};
}

engine::Routine qvVWExternalForceReceiver::ResetPosition() {
  float timer = 0;
  // A resetDuration of 0 skips the loop, so the division below never meets a zero.
  while (timer < resetDuration) {
    const float t = timer / resetDuration;
    if (rb) {
      // The brake tightens with time: 0.5 s into a 2 s recovery, k is 0.25 and a quarter of the
      // remaining speed goes in that frame.
      const float k = engine::Mathf::Clamp01(t);
      rb->SetVelocity(Vector3::Lerp(rb->velocity(), Vector3::zero, k));
      rb->SetAngularVelocity(Vector3::Lerp(rb->angularVelocity(), Vector3::zero, k));
    }
    // Keeps the heading and levels only pitch and roll.
    const Quaternion upright = Quaternion::Euler(0, transform().eulerAngles().y, 0);
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), upright, t * resetRotationSpeedModifier));
    timer += engine::Time::deltaTime();
    if (debugMode) {
      const Vector3 e = transform().eulerAngles();
      engine::Log::Info(engine::Format("Step[{0}], eulerAngles[({1}, {2}, {3})]", t, e.x, e.y, e.z));
    }
    co_await engine::NextFrame{};
  }
  RestoreRigidbody();
  // The loop closes just a fraction of the remaining tilt per frame, so this removes what is left.
  transform().SetRotation(Quaternion::Euler(0, transform().eulerAngles().y, 0));
  resetCoroutine = {};
}

void qvVWExternalForceReceiver::RestoreRigidbody() {
  if (!rb || !saved_) return;
  rb->SetMass(originMass);
  rb->SetDrag(originDrag);
  rb->SetAngularDrag(originAngularDrag);
  rb->SetUseGravity(originUseGravity);
  rb->SetIsKinematic(originKinematic);
  rb->SetInterpolation(originInterpolate);
  rb->SetConstraints(originConstraints);
  saved_ = false;
}

void qvVWExternalForceReceiver::StopResetPosition() {
  if (resetCoroutine) StopRoutine(resetCoroutine);
  resetCoroutine = {};
}

}  // namespace com::tarvel::games
