/*
 * Hangs the player from a spring joint fixed to a grappled point and moves the body with forces
 * while it hangs. Without a joint, Update keeps refreshing predictionHit; StartSwing turns the
 * latest point into a rope, whose length HangingMovement and BoostPull then change. The joint
 * reference is the shared state: StopSwing empties it, and LateUpdate draws the rope only while it
 * is set.
 */
#include "hero/SwingingDone.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using engine::Input;
using engine::Mathf;
using engine::Vector3;

void SwingingDone::Reflect(engine::TypeBuilder<SwingingDone>& t) {
  t.Op("StartSwing", &SwingingDone::StartSwing)
      .Op("StopSwing", &SwingingDone::StopSwing)
      .Op("ResetJumpKey", &SwingingDone::ResetJumpKey)
      .Op("ResetJump", &SwingingDone::ResetJump)
      .Op("ResetRestrictions", &SwingingDone::ResetRestrictions)
      .Op("Jump", &SwingingDone::Jump)
      .Op("MyInput", &SwingingDone::MyInput)
      .Op("DoFov", &SwingingDone::DoFov);
}

void SwingingDone::Start() { readyToJump = true; }

void SwingingDone::Update() {
  // Half the height plus a margin of 0.2: with playerHeight 2 the ray is 1.2 long.
  grounded = engine::Physics::Raycast(transform().position(), Vector3::down, playerHeight * 0.5f + 0.2f, whatIsGround);
  if (Input::GetKeyDown(swingKey)) StartSwing();
  if (Input::GetKeyUp(swingKey)) StopSwing();
  // Runs after the key checks, so a press grabs the point found in an earlier frame.
  if (!joint) CheckForSwingPoints();
  if (!joint) return;
  HangingMovement();
  if (isSpecialInputActive) BoostPull();
}

void SwingingDone::LateUpdate() { DrawRope(); }

// Put down on a mount, a skin change or a scene switch: the body must not stay on the rope.
void SwingingDone::OnDisable() {
  if (swinging || joint) StopSwing();
}

Vector3 SwingingDone::AimDirection() const {
  const engine::Quaternion body = player ? player->rotation() : transform().rotation();
  return body * engine::Quaternion::Euler(XrotationAngle, YrotationAngle, 0) * Vector3::forward;
}

void SwingingDone::CheckForSwingPoints() {
  if (!gunTip) return;
  engine::RaycastHit hit;
  // A miss leaves predictionHit alone, so the last point found can still be grabbed after the aim
  // has moved off it.
  if (engine::Physics::Raycast(gunTip->position(), AimDirection(), hit, maxSwingDistance, whatIsGrappleable,
                               engine::QueryTriggerInteraction::Ignore))
    predictionHit = hit;
}

float SwingingDone::DistanceToPoint() const { return Vector3::Distance(player->position(), swingPoint); }

void SwingingDone::SetRope(float distance) {
  // The maximum is below the present distance, so the rope pulls at once: 20 units away gives
  // limits of 16 and 5.
  joint->SetMaxDistance(distance * 0.8f);
  joint->SetMinDistance(distance * 0.25f);
}

void SwingingDone::StartSwing() {
  engine::Log::Info("YOloe Swing DOne", this);
  // A zero point stands for nothing found yet.
  if (predictionHit.point == Vector3::zero) return;
  if (!player || !rb) return;
  // A press that finds the body still hanging (its release lost) regrabs: one rope, never two.
  if (joint) engine::Destroy(joint);
  swinging = true;
  swingPoint = predictionHit.point;
  engine::SpringJoint& j = player->gameObject().AddComponent<engine::SpringJoint>();
  j.SetAutoConfigureConnectedAnchor(false);
  j.SetConnectedAnchor(swingPoint);
  const float kg = rb->mass();
  // Stiffness and damping scale with mass, so a heavier body does not hang more slackly.
  j.SetSpring(kSpring * kg);
  j.SetDamper(kDamper * kg);
  j.SetMassScale(kMassScale);
  joint = engine::Ref<engine::SpringJoint>(j);
  SetRope(DistanceToPoint());
  if (lr) lr->SetPositionCount(2);
  // The drawn end starts at the gun tip, and DrawRope lets it travel out to the point.
  if (gunTip) currentGrapplePosition = gunTip->position();
  if (!isSpecialInputActive) {
    isSpecialInputActive = true;
    engine::Log::Info("Jumppppp", this);
    Invoke("ResetJumpKey", jumpCooldown);
  }
  // Refilled on every grab, even when the boost was still running and no new ResetJumpKey was
  // queued.
  currentSpecialInputTime = specialInputDuration;
}

void SwingingDone::StopSwing() {
  swinging = false;
  if (lr) lr->SetPositionCount(0);
  if (joint) engine::Destroy(joint);
  joint = {};
  isSpecialInputActive = false;
}

void SwingingDone::HangingMovement() {
  if (!rb || !player) return;
  const float dt = engine::Time::deltaTime();
  if (Input::GetKey("D")) rb->AddForce(player->right() * horizontalThrustForce * dt);
  if (Input::GetKey("A")) rb->AddForce(-player->right() * horizontalThrustForce * dt);
  if (Input::GetKey("W")) rb->AddForce(player->forward() * horizontalThrustForce * dt);
  if (Input::GetKey("Space") && isSpecialInputActive) {
    rb->AddForce((swingPoint - player->position()).normalized() * forwardThrustForce * dt);
    SetRope(DistanceToPoint());
    engine::Log::Info("Enter Draw Rope", this);
  }
  // At distance 10 with extendCableSpeed 5 the maximum becomes 15 * 0.8 = 12, which gives the body
  // 2 units of slack.
  if (Input::GetKey("S")) SetRope(DistanceToPoint() + extendCableSpeed);
}

// The boost after a grab: the rope shortens to pull the body in.
void SwingingDone::BoostPull() {
  if (!rb || !player) return;
  const float dt = engine::Time::deltaTime();
  rb->AddForce((swingPoint - player->position()).normalized() * forwardThrustForce * dt);
  const float distance = DistanceToPoint();
  // Much tighter than SetRope, and set after HangingMovement, so it decides the frame: at 20 units
  // the limits are 6 and 5.
  joint->SetMaxDistance(distance * 0.3f);
  joint->SetMinDistance(distance * 0.25f);
  currentSpecialInputTime -= dt;
  if (currentSpecialInputTime <= 0) isSpecialInputActive = false;
}

void SwingingDone::DrawRope() {
  if (!joint || !lr || !gunTip) return;
  // Covers a share of the remaining way each frame, 0.16 of it at 0.02 s; the clamp stops a long
  // frame from overshooting.
  currentGrapplePosition =
      Vector3::Lerp(currentGrapplePosition, swingPoint, Mathf::Clamp(8 * engine::Time::deltaTime(), 0.0f, 1.0f));
  lr->SetPosition(0, gunTip->position());
  lr->SetPosition(1, currentGrapplePosition);
}

void SwingingDone::Jump() {
  if (!rb) return;
  const Vector3 v = rb->velocity();
  // Vertical speed is dropped first, so the jump is equally strong whether the body was falling or
  // rising.
  rb->SetVelocity({v.x, 0, v.z});
  rb->AddForce(transform().up() * jumpForce, engine::ForceMode::Impulse);
}

void SwingingDone::MyInput() {
  if (!isSpecialInputActive || !readyToJump || !grounded) return;
  // Lowered before the jump, so further calls do nothing until it is raised again.
  readyToJump = false;
  Jump();
  engine::Log::Info("Jumppppp", this);
  Invoke("ResetJump", jumpCooldown);
}

engine::Routine SwingingDone::SwingCooldown() {
  // If two runs overlap, the first to finish lowers the flag for both.
  isSwingOnCooldown = true;
  co_await engine::WaitForSeconds{swingCooldownTime};
  isSwingOnCooldown = false;
}
