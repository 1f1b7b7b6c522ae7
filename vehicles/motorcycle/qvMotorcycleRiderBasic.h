#pragma once
// The plain motorcycle rider: no weapons. It plays the get-on and get-off animations, steers
// the hero's root onto the seat and back to the exit point, passes the stick to the bike and
// puts the hands on the grips and the feet on the pegs.
#include "engine/math/AnimationCurve.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

namespace com::tarvel::games {

class qvMotorcycleRiderBasic : public qvMotorcycleRider {
  ENGINE_COMPONENT(qvMotorcycleRiderBasic, qvMotorcycleRider)
 public:
  // The far get-on's lift over the ride up to the seat, scaled by enterDistanceProportion.
  engine::AnimationCurve farGetInYCurve{{0, 0}, {0.1f, 0.01f, 0.25f, 0.25f}, {0.4f, 0.2f}, {0.8f, 0}, {1, 0}};
  engine::Ref<qvMotorcycleInput> vcBikeInput;

  bool InActionAnimation() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnAnimatorIK(int layerIndex) override;
  void MoveInput() override;
  void EnterEntry(EntryPoint* point) override;
  void ExitEntry(bool byRagdoll) override;
  void EvaluateToTargetPosition(float normalizedTime) override;
  void EvaluateToTargetRotation(float normalizedTime) override;
  void EnterActionState() override;
  void ExitActionState(bool byRagdoll) override;

 protected:
  void AfterStart() override;
  // The hands on the grips unless held back; the feet on the pegs while `feetOnPegs`.
  void PlaceLimbs(bool leftHandFree, bool rightHandFree, bool feetOnPegs);
  virtual void OnIKLimbs();
  // Lets the hero's capsule collide with the bike again, or not.
  void IgnoreBike(bool ignore);
  const AnimationHash& ExpectedAnimation() const;
  bool seenAnimation_ = false;  // the expected animation has shown on layer 0
};

}  // namespace com::tarvel::games
