#pragma once
// The hero's helicopter: an engine force of 0..20 lifts it (fading towards its effective height),
// the on-screen stick turns, pitches and banks it, and the "Mouse X" / "Mouse Y" buttons raise and
// lower the engine force.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vin/OnScreenControls.h"

class HeliRotorController;

enum class PressedKeyCode {
  SpeedUpPressed = 0, SpeedDownPressed = 1, ForwardPressed = 2, BackPressed = 3,
  LeftPressed = 4, RightPressed = 5, TurnLeftPressed = 6, TurnRightPressed = 7,
};

class HelicopterController : public engine::Behaviour {
  ENGINE_COMPONENT(HelicopterController, engine::Behaviour)
 public:
  engine::Ref<engine::AudioSource> HelicopterSound;  // not driven here
  engine::Ref<engine::Rigidbody> HelicopterModel;
  engine::Ref<HeliRotorController> MainRotorController, SubRotorController;
  float TurnForce = 3;
  float ForwardForce = 10;
  float ForwardTiltForce = 20;   // degrees of nose tilt at full stick
  float TurnTiltForce = 30;      // degrees of bank at full side stick
  float EffectiveHeight = 100;   // lift fades to 0 here
  float TurnTiltForcePercent = 1.5f;
  float TurnForcePercent = 1.3f;
  float _engineForce = 0;
  engine::Vector2 moveInput;     // x sideways, y forward
  engine::Vector2 tilt;          // smoothed bank (x) and nose tilt (y), degrees
  float turn = 0;
  bool IsOnGround = false;
  engine::Ref<kit::vin::Joystick> joystick;
  bool isIncreaseButton = false, isPressing = false;

  float EngineForce() const { return _engineForce; }
  void SetEngineForce(float v);  // clamped to 0..20
  void IncreaseEngineForce() { SetEngineForce(_engineForce + 0.5f); }
  void DecreaseEngineForce() { SetEngineForce(_engineForce - 0.6f); }
  float LiftAt(float height) const;  // the lift force now at that height
  void OnKeyPressed(const std::vector<PressedKeyCode>& keys);
  void HandleKeyboardInput() {}

  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision&) override { IsOnGround = true; }
  void OnCollisionExit(const engine::Collision&) override { IsOnGround = false; }
  static void Reflect(engine::TypeBuilder<HelicopterController>& t);
};
