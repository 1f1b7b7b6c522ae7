#pragma once
// A horizontal blast that pushes nearby jump-force targets away, once or repeatedly; bound in
// the bike prefab to its jump events.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shell/toolkit/qvBehaviour.h"
#include "vehicles/motorcycle/qvJumpForceTarget.h"

namespace com::tarvel::games {

class qvJumpForce : public qvBehaviour {
  ENGINE_COMPONENT(qvJumpForce, qvBehaviour)
 public:
  bool usePhysicalForce = false;
  float forceRadius = 2;
  int maxForceTargets = 10;
  float force = 300;
  float continuousForceDelay = 1;  // seconds between pushes
  int forceTargetLayerMaks = 1;
  std::vector<engine::Ref<qvJumpForceTarget>> forceTargetList;
  int defaultForceTargetCount = 20;  // colliders examined per search
  float originalForce = 0;
  int originalMaxForceTargets = 0;

  void Start() override;
  void OnDisable() override { StopWindForce(); }

  void StartOneTimeForce(bool fromGround);
  void StartContinuousForce(bool fromGround);
  void StopWindForce();
  void SetForceMultiplier(float factor) { force *= factor; }
  void ResetForce() { force = originalForce; }
  void SetMaxForceTargetsMultiplier(float factor) { maxForceTargets = static_cast<int>(static_cast<float>(maxForceTargets) * factor); }
  void ResetMaxForceTargets() { maxForceTargets = originalMaxForceTargets; }

  // Fills the target list; false when nothing was found.
  bool FindTargets();
  void ApplyForce();

  static void Reflect(engine::TypeBuilder<qvJumpForce>& t);

 private:
  engine::Routine ContinuousForce();
  engine::RoutineHandle forceRoutine;
  bool started = false;  // the saved values exist
};

}  // namespace com::tarvel::games
