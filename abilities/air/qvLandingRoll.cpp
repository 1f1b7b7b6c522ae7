/*
 * Runs the landing roll from start to finish. StartAction prepares the motor and starts the
 * animation, and Update then watches the animator and a timer in case the clip's own call to
 * FinishAction never comes. isOnAction guards both: it blocks a second start and stops the watch
 * once the roll has ended.
 */
#include "abilities/air/qvLandingRoll.h"

#include "abilities/walls/qvWallRun.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

namespace {

constexpr const char* kRollState = "LandingRoll";
constexpr float kRollFade = 0.2f;
// The clip's own FinishAction comes at its end; the fail-safe waits a little longer.
constexpr float kFinishGrace = 0.25f;

}  // namespace

void qvLandingRoll::Reflect(engine::TypeBuilder<qvLandingRoll>& t) {
  t.Op("StartAction", &qvLandingRoll::StartAction).Op("FinishAction", &qvLandingRoll::FinishAction);
}

qvThirdPersonMotor* qvLandingRoll::Motor() const {
  return tpInput ? const_cast<qvLandingRoll*>(this)->GetComponent<qvThirdPersonMotor>().get() : nullptr;
}

void qvLandingRoll::Start() { StartRoutine(StartUp()); }

engine::Routine qvLandingRoll::StartUp() {
  co_await engine::WaitForEndOfFrame{};
  tpInput = GetComponent<qvThirdPersonInput>();
  animator = GetComponent<engine::Animator>();
  // With no clip of that name the length stays at its default of 1 second, so the time limit still
  // works.
  if (animator && animator->hasController())
    for (const engine::ClipPtr& clip : animator->runtimeAnimatorController()->animationClips())
      if (clip && clip->name == kRollState) rollClipLength_ = clip->length;
  SetIsAvailable(tpInput && animator && Motor());
}

void qvLandingRoll::CheckChainedAction() {
  qvThirdPersonMotor* m = Motor();
  // A wall run still in progress is ended first, so the two actions do not drive the hero
  // together.
  if (m && m->IsWallRunOnAction()) m->kvxWallRun->ExitActionState(false);
}

void qvLandingRoll::StartAction() {
  if (isOnAction) return;
  qvThirdPersonMotor* m = Motor();
  if (!m) return;
  SetIsOnAction(true);
  sinceStart_ = 0;
  // Left set from an earlier roll, this would make Update end the new one before its state was
  // reached.
  rollStateSeen_ = false;
  CheckChainedAction();
  m->currentStaminaRecoveryDelay = staminaRecoveryDelay;
  m->ReduceStamina(stamina, false);
  m->currentStaminaRecoveryDelay = staminaRecoveryDelay;
  // The fall is measured afresh from here, so the height already lost no longer counts.
  m->heightReached = transform().position().y;
  if (m->rigidbody) {
    engine::Vector3 v = m->rigidbody->velocity();
    // Sets the vertical speed outright, whatever it was: a threshold of -10 gives -5. The sideways
    // speed is kept.
    v.y = m->fallMinVerticalVelocity * 0.5f;
    m->rigidbody->SetVelocity(v);
  }
  if (animator && animator->hasController()) animator->CrossFadeInFixedTime(kRollState, kRollFade, 0);
  if (debugMode) engine::Log::Info("[KVX-LandingRoll] StartAction", this);
  OnStartAction.Invoke();
}

void qvLandingRoll::FinishAction() {
  SetIsOnAction(false);
  OnFinishAction.Invoke();
}

// A ragdoll, the water or a vehicle may take the hero out of the roll before its clip ends.
void qvLandingRoll::Update() {
  if (!isOnAction) return;
  sinceStart_ += qvTime::deltaTime();
  bool inRollState = false;
  if (animator && animator->hasController() && animator->enabled()) {
    // The fade into the roll counts as being in it, so the roll is recognised from the start of
    // the blend.
    inRollState = animator->GetCurrentAnimatorStateInfo(0).IsName(kRollState) ||
                  (animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName(kRollState));
  }
  if (inRollState) rollStateSeen_ = true;
  // Not being in the state means nothing until it has been seen once, since the animator may not
  // have begun the fade yet.
  const bool left = rollStateSeen_ && !inRollState;
  // With a clip of 1.2 seconds the roll is ended after 1.45 seconds at the latest, even if its
  // state never showed.
  if (left || sinceStart_ >= rollClipLength_ + kFinishGrace) FinishAction();
}

}  // namespace com::tarvel::games
