/*
 * Sprint power and the camera that goes with it. StartSprint and StopSprint are a pair: they set
 * and undo attackbool, the held stick button, the motor's sprint flags and the camera distance, so
 * a start needs a matching stop. HeavyHeroCamera adjusts camera damping from the motor's state,
 * and FixSprintConditionsAfterUnequip puts the motor and animator back into plain forward
 * movement.
 */
#include "hero/RQ_CharacterController.h"

#include "engine/core/Log.h"
#include "kits/vin/VirtualInput.h"
#include "shell/Ram3LevelToggle.h"

using namespace engine;

namespace {
// Compared with the detected memory in StartSprint: at 3999 MB the sprint particles stay off, at
// 4000 they show.
constexpr int kCostlyEffectsMemoryMB = 4000;
}  // namespace

// ---- heavy hero, sprint power ---------------------------------------------------------------

void RQ_CharacterController::HeavyHeroCamera() {
  auto* motor = _qvThirdPersonMotor.get();
  if (!motor) return;
  // The order matters: a grounded sprint is tested before plain grounded, which would otherwise
  // restore the damping of 6 in mid sprint. In the air without a jump no case applies and the last
  // values stay.
  if (motor->isSprinting && motor->isGrounded) {
    if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = false;
    if (_HeroCamera) _HeroCamera->smoothDamp = 0;
  } else if (motor->isJumping && !motor->isGrounded) {
    if (_MotorController) _MotorController->freeSpeed.rotateWithCamera = true;
    if (_HeroCamera) _HeroCamera->smoothDamp = 0;
  } else if (motor->isGrounded) {
    if (_HeroCamera) _HeroCamera->smoothDamp = 6;
  }
}

void RQ_CharacterController::SetCameraDistance(float distance, bool behind) {
  auto* cam = _HeroCamera.get();
  if (!cam) return;
  // The distance goes into both camera states as well as the live value, so none of the three is
  // left holding the old one.
  cam->lerpState.defaultDistance = distance;
  cam->currentState.defaultDistance = distance;
  cam->distance = distance;
  cam->autoBehindTarget = behind;
}

void RQ_CharacterController::StartSprint() {
  attackbool = true;
  Log::Info("✅ StartSprint called", this);
  const bool gorilla = _HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->GorillaSpawnBool;
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->freeSpeed.sprintSpeed = 50;
    m->freeSpeed.movementSmooth = 20;
    m->freeSpeed.animationSmooth = 0;
  }
  SetCameraDistance(gorilla ? 8.0f : 5.0f, true);
  // Acts as a button held down, and stays so until StopSprint releases it.
  kit::vin::SetButtonDown("LeftStickClick");
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->isSprinting = true;
    m->useContinuousSprint = true;
  }
  if (_MotorController) _MotorController->Sprint(true);
  if (SprintParticle && Ram3LevelToggle::DetectedRamMB >= kCostlyEffectsMemoryMB) SprintParticle->SetActive(true);
}

void RQ_CharacterController::StopSprint() {
  attackbool = false;
  Log::Info("StopSprint called", this);
  kit::vin::SetButtonUp("LeftStickClick");
  if (_MotorController) _MotorController->Sprint(false);
  if (auto* m = _qvThirdPersonMotor.get()) {
    m->isSprinting = false;
    m->useContinuousSprint = false;
    m->freeSpeed.sprintSpeed = 8;
    m->freeSpeed.animationSmooth = 0.1f;
  }
  const bool gorilla = _HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->GorillaSpawnBool;
  SetCameraDistance(gorilla ? 4.0f : 2.5f, false);
  // No memory test is needed here: where the particles were never shown, hiding them changes
  // nothing.
  if (SprintParticle) SprintParticle->SetActive(false);
}

void RQ_CharacterController::FixSprintConditionsAfterUnequip() {
  if (auto* m = _qvThirdPersonMotor.get()) {
    // Full forward input, matched by the magnitude here and the animator's InputMagnitude below,
    // so motor and animation agree.
    m->input = {0, 1};
    m->inputMagnitude = 1;
    m->SetStrafing(false);
    m->useContinuousSprint = true;
  }
  if (_MotorController) _MotorController->Sprint(false);
  // Parameters are set only when the animator has a controller to hold them.
  if (auto animator = GetComponent<Animator>(); animator && animator->hasController()) {
    animator->SetFloat("InputMagnitude", 1);
    animator->SetBool("Strafe", false);
  }
  Log::Info("[FixSprintConditionsAfterUnequip] Reset completed after gun unequip.", this);
}
