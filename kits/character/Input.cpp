/*
 * Turns the player's bindings into motor and camera commands once per frame. Update points the
 * motor at the camera, runs InputHandle, derives the move direction from the stick just read,
 * moves the camera and finally raises onUpdate. InputHandle reads the stick first, then the button
 * actions, with jump and roll passing their own condition checks. Separate lock flags switch off
 * the stick, the buttons, the move direction and the camera.
 */
#include "kits/character/Input.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace kit::chr {

void Input::Start() {
  engine::Behaviour::Start();
  cc = GetComponent<IController>();
  health_ = GetComponent<HealthController>();
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!cameraMain) cameraMain = engine::Camera::main();
  if (!tpCamera) tpCamera = engine::FindObjectOfType<ThirdPersonCamera>();
  // A camera that already has a target keeps it; otherwise it follows this character.
  if (tpCamera && !tpCamera->mainTarget) tpCamera->SetMainTarget(engine::Ref<engine::Transform>(transform()));
}

bool Input::IsDead() const { return health_ && health_->isDead(); }

void Input::Update() {
  IMotor* m = motor();
  if (!m) return;
  if (!cameraMain) cameraMain = engine::Camera::main();
  if (cameraMain) m->rotateTarget = engine::Ref<engine::Transform>(cameraMain->transform());
  InputHandle();
  // This runs after InputHandle so the direction uses this frame's stick. Death stops it, while
  // the camera below still responds.
  if (!lockUpdateMoveDirection && !IsDead())
    m->UpdateMoveDirection(cameraMain ? &cameraMain->transform() : nullptr);
  CameraInput();
  onUpdate.Invoke();
}

void Input::InputHandle() {
  IMotor* m = motor();
  if (!m || IsDead()) return;
  if (m->character().ragdolled) return;
  // The stick still moves the hero's input with basic input locked (a wall run reads it);
  // lockMoveInput stops that.
  MoveInput();
  if (lockInput) return;
  SprintInput();
  CrouchInput();
  StrafeInput();
  JumpInput();
  RollInput();
}

void Input::MoveInput() {
  IMotor* m = motor();
  if (!m || lockMoveInput) return;
  engine::Vector2 in(horizontalInput.GetAxis(), verticalInput.GetAxis());
  // Only pushes longer than 1 are shortened: (1, 1) becomes about (0.71, 0.71), so diagonals
  // aren't faster, while a half push stays a half push.
  if (in.sqrMagnitude() > 1) in = in.normalized();
  m->input = in;
}

void Input::CameraInput() {
  if (!tpCamera || lockCameraInput) return;
  tpCamera->RotateCamera(rotateCameraXInput.GetAxis(), rotateCameraYInput.GetAxis());
  tpCamera->Zoom(cameraZoomInput.GetAxis());
}

void Input::SprintInput() {
  IMotor* m = motor();
  // A continuous sprint also starts from a button already held when the hero sets off: the
  // sprint power holds its button down before the player moves.
  const bool press = m->useContinuousSprint ? sprintInput.GetButtonDown() || (!m->isSprinting && sprintInput.GetButton())
                                            : sprintInput.GetButton();
  m->Sprint(press);
}

void Input::CrouchInput() {
  // The motor is used unchecked here and in the other button readers; InputHandle has already
  // returned if there is none, so a direct caller must make sure of it.
  if (crouchInput.GetButtonDown()) motor()->Crouch();
}

void Input::StrafeInput() {
  if (strafeInput.GetButtonDown()) motor()->Strafe();
}

bool Input::JumpConditions() {
  IMotor* m = motor();
  // Stamina equal to the cost is enough to jump, whereas a roll needs more than its cost: with 30
  // left and both costing 30, only the jump passes.
  return !m->customAction && !m->isCrouching && m->isGrounded && m->GroundAngle() < m->slopeLimit &&
         m->currentStamina >= m->jumpStamina && !m->isJumping && !m->isRolling;
}

void Input::JumpInput() {
  if (jumpInput.GetButtonDown() && JumpConditions()) motor()->Jump(true);
}

bool Input::RollConditions() {
  IMotor* m = motor();
  // A roll needs a direction, so it depends on MoveInput having filled the motor's input earlier.
  // CanRollAgain lets a new roll start during the current one.
  return (!m->isRolling || m->CanRollAgain()) && m->isGrounded && m->input.sqrMagnitude() > 0 && !m->customAction &&
         m->currentStamina > m->rollStamina && !m->isJumping && !m->isSliding;
}

void Input::RollInput() {
  if (rollInput.GetButtonDown() && RollConditions()) motor()->Roll();
}

void Input::SetLockBasicInput(bool lock) {
  lockInput = lock;
  if (!lock) return;
  if (IMotor* m = motor()) {
    // The button readers stop running under the lock, so a sprint in progress has to be ended
    // here. Unlocking restores neither value.
    m->input = {};
    m->isSprinting = false;
  }
}

void Input::SetLockAllInput(bool lock) {
  SetLockBasicInput(lock);
  // The call above zeroes the motor's input, and this flag keeps MoveInput from refilling it on
  // the next frame.
  lockMoveInput = lock;
}

void Input::SetStrafeLocomotion(bool strafe) {
  if (IMotor* m = motor()) m->SetStrafing(strafe);
}

void Input::ChangeCameraState(std::string_view name, bool smooth) {
  // The name is remembered even when there is no camera to apply it to.
  customCameraState_ = std::string(name);
  if (tpCamera) tpCamera->ChangeState(name, smooth);
}

void Input::ResetCameraState() {
  customCameraState_.clear();
  if (tpCamera) tpCamera->ChangeState(tpCamera->startState, true);
}

}  // namespace kit::chr
