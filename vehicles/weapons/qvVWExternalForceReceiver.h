#pragma once
// Lets a controlled body (a car) be thrown by a blast or a ram for externalForceDuration, then
// eases it upright over resetDuration and gives back its own physics settings.
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvVWExternalForceReceiver : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWExternalForceReceiver, kit::chr::Behaviour)
 public:
  float externalForceDuration = 1.5f;
  float resetDuration = 2;
  float resetRotationSpeedModifier = 0.15f;
  bool debugMode = false;

  bool isAvailable = false;
  engine::Ref<engine::Rigidbody> rb;
  float forceTimer = 0;
  engine::RoutineHandle forceCoroutine, resetCoroutine;
  // The body's own settings, saved when a force finds it idle.
  float originMass = 1, originDrag = 0, originAngularDrag = 0.05f;
  bool originUseGravity = true, originKinematic = false;
  engine::RigidbodyInterpolation originInterpolate = engine::RigidbodyInterpolation::None;
  engine::RigidbodyConstraints originConstraints = engine::RigidbodyConstraints::None;

  bool UnderExternalForce() const { return static_cast<bool>(forceCoroutine); }
  bool UnderResetPositioning() const { return static_cast<bool>(resetCoroutine); }

  void Start() override;
  void SetExternalForce(float mass);
  void SetExplosionForce(float mass, float force, const engine::Vector3& point, float radius, float upwardsModifier,
                         engine::ForceMode mode);
  // Saves (with `backup`) the body's settings and frees it for the throw.
  void SetRigidbodyProperty(bool backup);
  engine::Routine UpdateExternalForce(float duration);
  engine::Routine ResetPosition();
  void StopResetPosition();

 private:
  engine::Routine FirstRun();
  void RestoreRigidbody();
  bool saved_ = false;
};

}  // namespace com::tarvel::games
