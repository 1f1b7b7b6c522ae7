#pragma once
// The controller layer: the top of the character's body chain. Other kit components reach the
// motor through IController.
#include "kits/character/AnimatorLayer.h"

namespace kit::chr {

class IController {
 public:
  virtual ~IController() = default;
  virtual IMotor& motor() = 0;
  virtual void EnableGravity() = 0;
  virtual void DisableGravity() = 0;
  // Movement and turning stop together (cut-scenes, powers that hold the hero).
  virtual void LockMovement(bool lock) = 0;
};

template <class B>
class ControllerLayer : public B, public IController {
  KIT_CHR_LAYER(ControllerLayer, B)
 public:
  IMotor& motor() override { return *this; }
  void EnableGravity() override {
    if (this->rigidbody) this->rigidbody->SetUseGravity(true);
  }
  void DisableGravity() override {
    if (this->rigidbody) this->rigidbody->SetUseGravity(false);
  }
  void LockMovement(bool lock) override {
    this->lockMovement = lock;
    this->lockRotation = lock;
    if (lock) {
      this->input = {};
      this->isSprinting = false;
    }
  }
};

}  // namespace kit::chr
