#pragma once
// The animator layer: feeds the motor's state to the character's animator every frame, plays
// the death, and takes root motion in custom actions and in locked states that carry it
// (locomotion is velocity-driven).
#include "engine/core/Time.h"
#include "kits/character/Motor.h"

namespace kit::chr {

template <class B>
class AnimatorLayer : public B {
  KIT_CHR_LAYER(AnimatorLayer, B)
 public:
  void OnEnable() override { B::OnEnable(); }
  void Update() override {
    B::Update();
    UpdateAnimator();
  }

  virtual void UpdateAnimator() {
    if (this->isDead()) {
      DeadAnimation();
      return;
    }
    engine::Animator* a = this->animator.get();
    if (dying_) {
      dying_ = false;
      this->CrossFadeIfPresent("Idle", 0.2f);
    }
    if (!a || !a->enabled() || !a->hasController() || this->disableAnimations) return;
    this->baseLayerInfo = a->GetCurrentAnimatorStateInfo(0);
    const float dt = engine::Time::deltaTime();
    const float smooth = this->currentSpeed().animationSmooth;
    a->SetBool("IsStrafing", this->isStrafing);
    a->SetBool("IsSprinting", this->isSprinting);
    a->SetBool("IsSliding", this->isSliding);
    a->SetBool("IsCrouching", this->isCrouching);
    a->SetBool("IsGrounded", this->isGrounded);
    a->SetFloat("GroundDistance", this->groundDistance);
    a->SetFloat("VerticalVelocity", this->isGrounded ? 0.0f : this->verticalVelocity);
    const bool still = this->lockMovement;
    a->SetFloat("InputHorizontal", still || !this->isStrafing ? 0.0f : this->horizontalSpeed, smooth, dt);
    a->SetFloat("InputVertical", still ? 0.0f : this->verticalSpeed, smooth, dt);
    a->SetFloat("InputMagnitude", still ? 0.0f : this->inputMagnitude, smooth, dt);
  }

  virtual void ResetInputAnimatorParameters() {
    engine::Animator* a = this->animator.get();
    if (!a || !a->hasController()) return;
    a->SetBool("IsSprinting", false);
    a->SetBool("IsSliding", false);
    a->SetBool("IsCrouching", false);
    a->SetBool("IsGrounded", true);
    a->SetFloat("GroundDistance", 0);
    a->SetFloat("InputHorizontal", 0);
    a->SetFloat("InputVertical", 0);
    a->SetFloat("InputMagnitude", 0);
  }

  // Called each frame from the death on; the first call starts it.
  virtual void DeadAnimation() {
    if (dying_) return;
    dying_ = true;
    this->isSprinting = false;
    this->isCrouching = false;
    this->input = {};
    this->CrossFadeIfPresent("Dead", 0.2f);
  }

  // Root motion moves the body in custom actions, and with movement locked in states whose
  // clips carry it (a wall run travels by its run states). Locomotion clips carry none, so free
  // walking stays velocity-driven.
  void OnAnimatorMove() override {
    engine::Animator* a = this->animator.get();
    if (!a || !this->rigidbody) return;
    const engine::Vector3 delta = a->deltaPosition();
    const bool rootMoved = delta.sqrMagnitude() > 0 || !(a->deltaRotation() == engine::Quaternion::identity);
    if (!this->customAction && !(this->lockMovement && rootMoved)) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;
    engine::Transform& t = this->transform();
    if (delta.sqrMagnitude() > 0) {
      if (this->rigidbody->isKinematic()) this->rigidbody->MovePosition(t.position() + delta);
      else this->rigidbody->SetVelocity(delta / dt);
    }
    if (!(a->deltaRotation() == engine::Quaternion::identity)) t.SetRotation(a->deltaRotation() * t.rotation());
  }

 protected:
  bool dying_ = false;
};

}  // namespace kit::chr
