/*
 * Turns the virtual axes and the dive and jump inputs into body movement, rotation, an upward
 * impulse and animator values once a frame. A jump needs isInWater set and isJumping clear. The
 * collision callbacks keep the first flag, and a new touch of water clears the second.
 */
#include "minigames/rides/DolphinController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"

using namespace engine;

namespace {

bool TouchesWater(const Collision& c) { return c.collider && c.collider->gameObject().tag() == "Water"; }

bool DiveHeld() { return Input::GetKey("LeftShift") || kit::vin::GetButton(DolphinController::kBoostButton); }
bool DiveDown() { return Input::GetKeyDown("LeftShift") || kit::vin::GetButtonDown(DolphinController::kBoostButton); }
bool DiveUp() { return Input::GetKeyUp("LeftShift") || kit::vin::GetButtonUp(DolphinController::kBoostButton); }
bool JumpHeld() { return Input::GetKey("Space") || kit::vin::GetButton(DolphinController::kJumpButton); }
bool JumpDown() { return Input::GetKeyDown("Space") || kit::vin::GetButtonDown(DolphinController::kJumpButton); }

}  // namespace

void DolphinController::Reflect(TypeBuilder<DolphinController>&) {}

void DolphinController::Start() {
  rb = GetComponent<Rigidbody>();
  dolphinAnimator = GetComponent<Animator>();
  joystick = kit::vin::Joystick::Instance;
  if (!joystick) Log::Error("Joystick instance is not found.");
  currentSpeed = normalSpeed;
}

void DolphinController::Update() {
  horizontalInput = kit::vin::GetAxis("Horizontal");
  verticalInput = kit::vin::GetAxis("Vertical");
  const float dt = Time::deltaTime();

  Transform& t = transform();
  // The step goes through the body, so without a Rigidbody the dolphin turns but does not advance.
  // Full axis at speed 10 in a 0.02 s frame gives 0.2 units.
  if (rb) rb->MovePosition(rb->position() + t.forward() * (verticalInput * currentSpeed * dt));
  t.Rotate(Vector3(0, horizontalInput * rotationSpeed, 0));
  // Diving wins when both are held; the nose-up pitch stops as soon as a jump is under way.
  if (DiveHeld()) t.Rotate(Vector3(diveSpeed, 0, 0));
  else if (JumpHeld() && isInWater && !isJumping) t.Rotate(Vector3(-diveSpeed, 0, 0));

  if (JumpDown() && isInWater && !isJumping) {
    if (rb) rb->AddForce(Vector3::up * jumpForce, ForceMode::Impulse);
    if (splashSound) splashSound->Play();
    // Bars another impulse until OnCollisionEnter meets water again.
    isJumping = true;
  }

  // Works on the press and the release, not on the held state: 10 * 2 = 20 in between, with the
  // defaults.
  if (DiveDown()) currentSpeed = normalSpeed * boostMultiplier;
  else if (DiveUp()) currentSpeed = normalSpeed;

  if (dolphinAnimator) {
    // The absolute value makes backing up animate like swimming forward: axis -0.5 at speed 10
    // gives 5.
    dolphinAnimator->SetFloat("Speed", std::abs(verticalInput) * currentSpeed);
    dolphinAnimator->SetFloat("Direction", horizontalInput);
    if (isJumping) dolphinAnimator->SetTrigger("Jump");
  }
}

void DolphinController::OnCollisionEnter(const Collision& collision) {
  if (!TouchesWater(collision)) return;
  isInWater = true;
  isJumping = false;
}

void DolphinController::OnCollisionExit(const Collision& collision) {
  if (TouchesWater(collision)) isInWater = false;
}
