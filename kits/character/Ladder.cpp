/*
 * Moves a character along a ladder by driving its rigidbody as kinematic, with customAction
 * holding the motor off. Trigger events choose the target ladder, Update reads input and starts or
 * breaks off the climb, and FixedUpdate moves the body. A climb runs through the entry step, free
 * climbing and the exit step; Finish ends it and gives the body back to the motor.
 */
#include "kits/character/Ladder.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace kit::chr {

using engine::Vector3;

void LadderAction::Start() {
  engine::Behaviour::Start();
  cc_ = GetComponent<IController>();
}

void LadderAction::OnTriggerEnter(engine::Collider& other) {
  if (auto ladder = other.GetComponent<LadderTrigger>()) targetLadder = ladder;
}

void LadderAction::OnTriggerExit(engine::Collider& other) {
  // During a climb the target is kept even when the body leaves the volume, because FixedUpdate
  // reads the exit points from it.
  if (!isUsingLadder && targetLadder && other.GetComponent<LadderTrigger>() == targetLadder) targetLadder.reset();
}

void LadderAction::EnterLadderInput() {
  IMotor* m = motor();
  if (!targetLadder || !m || m->customAction || isUsingLadder || inEnterLadder || targetLadder->autoAction) return;
  if (enterInput.GetButtonDown()) TriggerEnterLadder();
}

void LadderAction::Crossfade(const std::string& state) {
  IMotor* m = motor();
  engine::Animator* a = m ? m->character().animator.get() : nullptr;
  // A state missing from the controller is skipped; the climb itself does not depend on the clip.
  if (a && a->hasController() && !state.empty() && a->HasState(0, engine::Animator::StringToHash(state)))
    a->CrossFadeInFixedTime(state, 0.15f, 0);
}

void LadderAction::TriggerEnterLadder() {
  IMotor* m = motor();
  if (!m || !targetLadder || !m->rigidbody) return;
  // Turned to the ladder before the action starts: a motor turns nobody during one.
  const engine::Transform& on = targetLadder->matchTarget ? *targetLadder->matchTarget : targetLadder->transform();
  m->RotateToDirection(on.forward(), true);
  isUsingLadder = true;
  inEnterLadder = true;
  m->customAction = true;
  m->input = {};
  m->isSprinting = false;
  // Remembered so that Finish restores the body's own setting rather than assuming it was dynamic.
  wasKinematic_ = m->rigidbody->isKinematic();
  m->rigidbody->SetIsKinematic(true);
  stepFrom_ = transform().position();
  stepTo_ = StepOnPoint();
  stepTime_ = 0;
  Crossfade(targetLadder->enterAnimation);
}

Vector3 LadderAction::StepOnPoint() const {
  if (!targetLadder) return stepFrom_;
  const engine::Transform& on = targetLadder->matchTarget ? *targetLadder->matchTarget : targetLadder->transform();
  // Never lowers the character: from y 2.0 with the target at 0.4 the climb starts at 2.0, from y
  // 0 it starts at 0.4.
  return Vector3(on.position().x, engine::Mathf::Max(stepFrom_.y, on.position().y), on.position().z);
}

void LadderAction::ExitLadder(const engine::Transform* at) {
  IMotor* m = motor();
  if (!m) return;
  inExitLadder = true;
  stepFrom_ = transform().position();
  stepTo_ = at ? at->position() : stepFrom_;
  stepTime_ = 0;
  Crossfade(targetLadder ? targetLadder->exitAnimation : std::string());
  // Without an exit point there is nowhere to step to, so the character lets go at once.
  if (!at) Finish();
}

void LadderAction::Finish() {
  IMotor* m = motor();
  isUsingLadder = inEnterLadder = inExitLadder = false;
  if (!m) return;
  m->customAction = false;
  if (m->rigidbody) m->rigidbody->SetIsKinematic(wasKinematic_);
  // A fall after this is measured from the point of letting go, not from a height reached earlier.
  m->heightReached = transform().position().y;
}

void LadderAction::Update() {
  if (!cc_) cc_ = GetComponent<IController>();
  if (!isUsingLadder) {
    if (targetLadder && targetLadder->autoAction && motor() && !motor()->customAction) TriggerEnterLadder();
    else EnterLadderInput();
    return;
  }
  if (!inEnterLadder && !inExitLadder && exitInput.GetButtonDown()) ExitLadder(nullptr);
  if (IMotor* m = motor()) {
    engine::Animator* a = m->character().animator.get();
    if (a && a->hasController()) a->SetFloat("InputVertical", m->input.y);
  }
}

void LadderAction::FixedUpdate() {
  if (!isUsingLadder) return;
  IMotor* m = motor();
  if (!m || !m->rigidbody) return;
  const float dt = engine::Time::deltaTime();
  if (inEnterLadder || inExitLadder) {
    // Whoever started the entry may have moved the step-on point right after it.
    if (inEnterLadder && stepTime_ == 0) stepTo_ = StepOnPoint();
    stepTime_ += dt;
    // With stepSeconds 0.3, 0.15 s into the step gives 0.5, halfway.
    const float u = engine::Mathf::Clamp01(stepTime_ / stepSeconds);
    m->rigidbody->MovePosition(Vector3::Lerp(stepFrom_, stepTo_, u));
    if (u >= 1) {
      if (inExitLadder) {
        Finish();
      } else {
        inEnterLadder = false;
        if (targetLadder) Crossfade(targetLadder->climbAnimation);
      }
    }
    return;
  }
  Vector3 pos = transform().position();
  // Full input at climbSpeed 1.6 and a 0.02 s step moves the body 0.032 up.
  pos.y += m->input.y * climbSpeed * dt;
  const engine::Transform* top = targetLadder ? targetLadder->topExitPoint.get() : nullptr;
  const engine::Transform* bottom = targetLadder ? targetLadder->bottomExitPoint.get() : nullptr;
  const float low = targetLadder && targetLadder->matchTarget ? targetLadder->matchTarget->position().y : stepTo_.y;
  // The exit starts 1 unit below the exit point: with the point at 4.0, reaching 3.0 begins the
  // step.
  if (top && pos.y >= top->position().y - 1.0f) {
    ExitLadder(top);
    return;
  }
  // Downward input is required, since a climb can start at this very height and would otherwise
  // end at once.
  if (m->input.y < 0 && pos.y <= low) {
    if (bottom) ExitLadder(bottom);
    else Finish();
    return;
  }
  m->rigidbody->MovePosition(pos);
}

}  // namespace kit::chr
