#pragma once
// Flies a plane: thrust, lift above the stall speed growing with speed, pitch, roll and yaw
// torques, angular damping and drag; on the ground it taxis. Reads the "Throttle", "Vertical",
// "Horizontal" and "Yaw" axes; Left Shift boosts.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class AirplaneController : public engine::Behaviour {
  ENGINE_COMPONENT(AirplaneController, engine::Behaviour)
 public:
  engine::Ref<engine::AudioSource> EngineSound;
  engine::Ref<engine::Rigidbody> AirplaneModel;
  float ThrottleForce = 50;
  float MaxSpeed = 300;   // lift reaches LiftForce here
  float LiftForce = 100;
  float DragFactor = 0.05f;
  float BoostMultiplier = 1.5f;
  float StallSpeed = 50;  // no lift at or below
  float PitchSpeed = 30, RollSpeed = 50, YawSpeed = 20;
  float StabilizationFactor = 2;  // angular damping
  engine::Ref<engine::Animator> WheelAnimator;  // bool "WheelsDown"
  float TaxiSpeed = 20;
  float GearToggleAltitude = 20;
  bool DebugMode = false;
  float throttleInput = 0, pitchInput = 0, rollInput = 0, yawInput = 0;
  bool isOnGround = true;
  bool isBoosting = false;

  // The upward lift at a speed (0 at or below the stall speed, capped at LiftForce).
  float LiftAt(float speed) const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision&) override { isOnGround = true; }
  void OnCollisionExit(const engine::Collision&) override { isOnGround = false; }

 private:
  float Boost() const { return isBoosting ? BoostMultiplier : 1.0f; }
};
