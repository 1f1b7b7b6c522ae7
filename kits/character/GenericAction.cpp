/*
 * Runs one-off animations on a character in two ways: a state played by input or by name, and an
 * action offered by a trigger the character has entered. Both hold the body through the motor's
 * customAction flag and clear it at the end, and input starts neither while it is set. Each then
 * polls animator layer 0 in Update, first waiting for the state to be entered, then finishing when
 * it reaches its end time or is left. For triggers, the enter and exit callbacks keep a candidate
 * list from which the nearest is chosen.
 */
#include "kits/character/GenericAction.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace kit::chr {

namespace {
// A requested state that never shows (a name the animator lacks) ends the action anyway.
constexpr float kGiveUpSeconds = 1.5f;

engine::Animator* AnimatorOf(IController* cc) {
  return cc ? cc->motor().character().animator.get() : nullptr;
}
}  // namespace

// ---- GenericAnimationAction -----------------------------------------------------------------

void GenericAnimationAction::Reflect(engine::TypeBuilder<GenericAnimationAction>& t) {
  // The cast picks the overload without arguments.
  t.Op("PlayAnimation", static_cast<void (GenericAnimationAction::*)()>(&GenericAnimationAction::PlayAnimation));
}

void GenericAnimationAction::Start() {
  engine::Behaviour::Start();
  cc_ = GetComponent<IController>();
}

void GenericAnimationAction::PlayAnimation() { PlayAnimation(animationClip); }

void GenericAnimationAction::PlayAnimation(const std::string& state) {
  if (state.empty() || playing_) return;
  if (!cc_) cc_ = GetComponent<IController>();
  if (!cc_) return;
  IMotor& m = cc_->motor();
  if (m.customAction) return;
  playingState_ = state;
  playing_ = true;
  entered_ = false;
  waited_ = 0;
  m.customAction = true;
  // Without a usable animator the action still starts, and the next Update ends it, so
  // onEndAnimation still follows onPlayAnimation.
  if (engine::Animator* a = AnimatorOf(cc_.get()); a && a->hasController()) a->CrossFadeInFixedTime(state, transitionSeconds, 0);
  onPlayAnimation.Invoke();
}

void GenericAnimationAction::Update() {
  if (!playing_) {
    if (!animationClip.empty() && actionInput.GetButtonDown()) PlayAnimation();
    return;
  }
  engine::Animator* a = AnimatorOf(cc_.get());
  waited_ += engine::Time::deltaTime();
  if (!a || !a->hasController()) {
    End();
    return;
  }
  const auto info = a->GetCurrentAnimatorStateInfo(0);
  // The state counts as entered only once it is current and no blend is running; until then its
  // time cannot end the action. A blend in that outlasts kGiveUpSeconds therefore ends the action
  // early.
  if (info.IsName(playingState_) && !a->IsInTransition(0)) entered_ = true;
  if ((entered_ && (!info.IsName(playingState_) || info.normalizedTime >= animationEnd)) || (!entered_ && waited_ > kGiveUpSeconds))
    End();
}

void GenericAnimationAction::End() {
  // Both flags are cleared before the event, so a listener may start the next animation from it.
  playing_ = false;
  if (cc_) cc_->motor().customAction = false;
  onEndAnimation.Invoke();
}

// ---- GenericTriggerAction -------------------------------------------------------------------

void GenericTriggerAction::Start() {
  engine::Behaviour::Start();
  cc_ = GetComponent<IController>();
}

void GenericTriggerAction::OnTriggerEnter(engine::Collider& other) {
  auto trigger = other.GetComponent<ActionTrigger>();
  if (!trigger) return;
  if (std::find(actions.begin(), actions.end(), trigger) == actions.end()) actions.push_back(trigger);
}

void GenericTriggerAction::OnTriggerExit(engine::Collider& other) {
  auto trigger = other.GetComponent<ActionTrigger>();
  if (!trigger) return;
  actions.erase(std::remove(actions.begin(), actions.end(), trigger), actions.end());
  // During an action the trigger is kept even after the character leaves it, because UpdateAction
  // still reads its state name and end time.
  if (triggerAction == trigger && !doingAction) {
    triggerAction->OnPlayerExit.Invoke(&gameObject());
    triggerAction.reset();
  }
}

engine::Ref<ActionTrigger> GenericTriggerAction::GetNearAction() const {
  engine::Ref<ActionTrigger> best;
  float bestDistance = engine::Mathf::Infinity;
  const engine::Vector3 me = transform().position();
  for (const auto& a : actions) {
    // Entries that are gone or inactive stay in the list and are passed over.
    if (!a || !a->gameObject().activeInHierarchy()) continue;
    const float d = (a->transform().position() - me).sqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = a;
    }
  }
  return best;
}

void GenericTriggerAction::CheckForTriggerAction() {
  // An empty list alone does not stop the check: a trigger left during its action is still in
  // triggerAction and must get its exit event below.
  if ((actions.empty() && !triggerAction) || lockTriggerEvents) return;
  auto near = GetNearAction();
  if (!doingAction && near != triggerAction) {
    if (triggerAction) triggerAction->OnPlayerExit.Invoke(&gameObject());
    triggerAction = near;
    if (triggerAction) {
      triggerAction->OnValidate.Invoke(&gameObject());
      triggerAction->OnPlayerEnter.Invoke(&gameObject());
    }
  }
  TriggerActionInput();
}

void GenericTriggerAction::TriggerActionInput() {
  if (!triggerAction || doingAction) return;
  IMotor* m = motor();
  if (!m || m->customAction || !m->isGrounded) return;
  if (triggerAction->autoAction || triggerAction->actionInput.GetButtonDown()) TriggerAnimation();
}

void GenericTriggerAction::TriggerAnimation() {
  IMotor* m = motor();
  if (!triggerAction || !m) return;
  triggerAction->onPressActionInput.Invoke();
  // Turned before the action starts: a motor turns nobody during one.
  if (triggerAction->useTriggerRotation) m->RotateToDirection(triggerAction->transform().forward(), true);
  doingAction = true;
  entered_ = false;
  waited_ = 0;
  m->customAction = true;
  m->input = {};
  if (engine::Animator* a = AnimatorOf(cc_.get()); a && a->hasController() && !triggerAction->playAnimation.empty())
    a->CrossFadeInFixedTime(triggerAction->playAnimation, 0.1f, 0);
}

void GenericTriggerAction::UpdateAction() {
  engine::Animator* a = AnimatorOf(cc_.get());
  waited_ += engine::Time::deltaTime();
  if (!triggerAction || !a || !a->hasController() || triggerAction->playAnimation.empty()) {
    FinishAction();
    return;
  }
  const auto info = a->GetCurrentAnimatorStateInfo(0);
  const std::string& state = triggerAction->playAnimation;
  if (info.IsName(state) && !a->IsInTransition(0)) {
    // entered_ is still false only on the first settled frame, so the match is requested once per
    // action.
    if (!entered_ && triggerAction->matchTarget)
      a->MatchTarget(triggerAction->matchTarget->position(), triggerAction->matchTarget->rotation(),
                     triggerAction->avatarTarget, engine::MatchTargetWeightMask(), triggerAction->startMatchTarget,
                     triggerAction->endMatchTarget);
    entered_ = true;
  }
  if ((entered_ && (!info.IsName(state) || info.normalizedTime >= triggerAction->endExitTimeAnimation)) ||
      (!entered_ && waited_ > kGiveUpSeconds))
    FinishAction();
}

void GenericTriggerAction::FinishAction() {
  // Released before the event, so OnEndAnimation listeners find the motor free.
  doingAction = false;
  if (IMotor* m = motor()) m->customAction = false;
  if (!triggerAction) return;
  // A second reference, since the member is reset before the object is destroyed.
  auto done = triggerAction;
  done->OnEndAnimation.Invoke();
  if (done->destroyAfter) {
    // Taken off the list so that GetNearAction cannot offer it again.
    actions.erase(std::remove(actions.begin(), actions.end(), done), actions.end());
    triggerAction.reset();
    engine::Destroy(done->gameObject());
  }
}

void GenericTriggerAction::Update() {
  if (!cc_) cc_ = GetComponent<IController>();
  if (doingAction) UpdateAction();
  else CheckForTriggerAction();
}

}  // namespace kit::chr
