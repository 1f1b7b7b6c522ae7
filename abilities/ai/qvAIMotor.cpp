/*
 * Passes each step to the kit's motor first and raises its event afterwards, so listeners see the
 * state the kit has just updated. AnimatorMoveStep does its own work instead, and raises its event
 * only when no early return has ended the step.
 */
#include "abilities/ai/qvAIMotor.h"

#include "engine/anim/Animator.h"

template class kit::chr::AIMotorLayer<com::tarvel::games::qvCharacter>;

namespace com::tarvel::games {

namespace {
constexpr float kIdleInput = 0.1f;  // below this the character stands
}

void qvAIMotor::Start() { Super::Start(); }

void qvAIMotor::UpdateAI() {
  Super::UpdateAI();
  // Listeners added in code and those bound in content are counted apart, and either kind is
  // enough.
  if (onUpdate.listenerCount() > 0 || onUpdate.GetPersistentEventCount() > 0) onUpdate.Invoke();
}

void qvAIMotor::AfterFrameStep() {
  Super::AfterFrameStep();
  onLateUpdate.Invoke();
}

void qvAIMotor::AnimatorMoveStep() {
  engine::Animator* a = animator.get();
  if (!a || ragdolled) return;
  if (isGrounded) {
    if (customAction || input.magnitude() < kIdleInput) {
      // Standing (or in an action): the animation places the body, nothing else.
      if (rigidbody && !rigidbody->isKinematic()) rigidbody->SetVelocity(engine::Vector3());
      transform().SetPositionAndRotation(a->rootPosition(), a->rootRotation());
      return;
    }
    if (lockMovement) {
      if (rigidbody) rigidbody->MovePosition(a->rootPosition());
      if (lockRotation) transform().SetRotation(a->rootRotation());
      return;
    }
    if (lockRotation && rigidbody) rigidbody->MoveRotation(a->rootRotation());
    const kit::chr::AIMovementSpeed& speeds = movementSpeed();
    const float magnitude = isStrafing ? std::fabs(strafeMagnitude) : inputMagnitude;
    // By input size: 0.5 walks, 0.8 runs, 1.2 sprints. Crouching then replaces whichever speed was
    // set.
    SpeedControl(magnitude <= 0.5f ? speeds.walkSpeed : magnitude <= 1 ? speeds.runningSpeed : speeds.sprintSpeed);
    if (isCrouching) SpeedControl(speeds.crouchSpeed);
  }
  onAnimatorMove.Invoke();
}

}  // namespace com::tarvel::games
