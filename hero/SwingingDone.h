#pragma once
// A rope swing on the hero's rigid body: a ray ahead of the body finds a grab point, the swing key
// hangs the body on a spring rope to it, and while hanging W A D thrust, Space pulls in during
// the short boost after a grab, and S pays rope out. The rope is a two-point line shooting out
// from the launch point. Reads the keyboard itself; the hero's motor stands back while it hangs.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

class SwingingDone : public engine::Behaviour {
  ENGINE_COMPONENT(SwingingDone, engine::Behaviour)
 public:
  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::Transform> gunTip;  // where the rope leaves the body
  engine::Ref<engine::Transform> player;  // the swinging body's root; the joint goes on its object
  engine::Ref<engine::Rigidbody> rb;      // the body that thrusts
  int whatIsGrappleable = 0;
  float maxSwingDistance = 25;
  engine::Vector3 swingPoint;
  engine::Ref<engine::SpringJoint> joint;  // present exactly while hanging
  float horizontalThrustForce = 0, forwardThrustForce = 0;
  float extendCableSpeed = 0;  // rope paid out per frame with S held
  engine::RaycastHit predictionHit;  // the last aiming hit; a miss keeps it
  std::string swingKey = "Mouse0";
  float specialInputDuration = 2;  // seconds of the boost window after a grab
  float currentSpecialInputTime = 0;
  bool isSpecialInputActive = false;
  float playerHeight = 0;
  int whatIsGround = 0;
  float XrotationAngle = 0, YrotationAngle = 0;  // the aiming ray's pitch and yaw off the body
  float jumpForce = 0, jumpCooldown = 0;          // the cooldown also closes the boost window
  float swingCooldownTime = 2;
  bool readyToJump = false, grounded = false, swinging = false, isSwingOnCooldown = false;
  bool grappleRestricted = false;
  engine::Vector3 currentGrapplePosition;  // tip of the drawn rope

  // The rope's strengths per kilogram of the body, so a heavy hero hangs as a light one would.
  static constexpr float kSpring = 4.5f, kDamper = 7, kMassScale = 4.5f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  void StartSwing();
  void StopSwing();
  void ResetJumpKey() { isSpecialInputActive = false; }
  void ResetJump() { readyToJump = true; }
  void ResetRestrictions() { grappleRestricted = false; }
  void Jump();
  void MyInput();
  void DoFov() {}
  engine::Routine SwingCooldown();
  // The aiming ray's direction: world forward turned by the body, then by the aiming angles.
  engine::Vector3 AimDirection() const;
  static void Reflect(engine::TypeBuilder<SwingingDone>& t);

 private:
  void CheckForSwingPoints();
  void HangingMovement();
  void BoostPull();
  void SetRope(float distance);
  void DrawRope();
  float DistanceToPoint() const;
};
