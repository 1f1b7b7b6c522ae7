#pragma once
// The ridden dolphin: swims on the on-screen joystick's axes, turns with the horizontal one,
// dives and boosts while Left Shift (or the BOOST button) is held, jumps on Space (or JUMP) while
// in the water. In the water means touching something tagged "Water" (the creatures' water slab).
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine
namespace kit::vin {
class Joystick;
}

class DolphinController : public engine::Behaviour {
  ENGINE_COMPONENT(DolphinController, engine::Behaviour)
 public:
  float swimSpeed = 10;  // not read
  float rotationSpeed = 3;  // degrees a frame at full deflection
  float diveSpeed = 2;      // degrees of pitch a frame
  float boostMultiplier = 2;
  float normalSpeed = 10;  // units per second
  float currentSpeed = 0;
  float jumpForce = 20;
  bool isInWater = true;
  bool isJumping = false;
  engine::Ref<engine::AudioSource> swimSound;  // not played
  engine::Ref<engine::AudioSource> splashSound;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Animator> dolphinAnimator;
  engine::Ref<kit::vin::Joystick> joystick;
  float horizontalInput = 0, verticalInput = 0;

  // The on-screen buttons beside the keys.
  static constexpr const char* kBoostButton = "DolphinBoost";
  static constexpr const char* kJumpButton = "DolphinJump";

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  static void Reflect(engine::TypeBuilder<DolphinController>& t);
};
