/*
 * Runs an action when an animator state is entered, left or has played to a set fraction, and
 * supplies two such actions: setting the time scale and playing a random clip. The trigger type
 * decides which callback calls Act, so one setting never fires from two of them.
 */
#include "shell/toolkit/qvTimeScaleSMB.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace com::tarvel::games {

void qvTriggeredSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  hasTriggered = false;  // a NormalizedTime trigger acts once per stay in the state
  if (triggerType == TriggerType::EnterState) Act(animator);
}

void qvTriggeredSMB::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
  if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
  // Drops whole loops, so 2.75 gives 0.75. The comparison is at-or-past because an update seldom
  // lands exactly on the threshold.
  float fraction = info.normalizedTime - std::floor(info.normalizedTime);
  if (fraction >= normalizedTime) {
    hasTriggered = true;
    Act(animator);
  }
}

void qvTriggeredSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (triggerType == TriggerType::ExitState) Act(animator);
}

// Changes the time scale alone; the physics step stays as it was, unlike in
// qvTime::SetMotionTimeScale.
void qvTimeScaleSMB::SetTimeScale() { engine::Time::SetTimeScale(targetTimeScale); }

void qvTriggerSoundSMB::PlayClip(engine::Animator& animator) {
  if (!audioSourcePrefab || clipList.empty()) return;
  // The source object is created once, at the animator's position at that moment, and reused for
  // later clips without being moved here.
  if (!audioSourceObject) {
    audioSourceObject = engine::Ref<engine::GameObject>(
        engine::Instantiate(*audioSourcePrefab, animator.transform().position(), engine::Quaternion::identity));
  }
  auto source = audioSourceObject->GetComponent<engine::AudioSource>();
  if (!source) return;
  int index = engine::Random::Range(0, static_cast<int>(clipList.size()));
  source->SetPitch(engine::Random::Range(1.0f - randomPitchRange, 1.0f + randomPitchRange));
  source->PlayOneShot(clipList[static_cast<std::size_t>(index)]);
}

}  // namespace com::tarvel::games
