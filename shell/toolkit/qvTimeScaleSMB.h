#pragma once
// Animator state behaviours that act at a chosen moment of a state: slow motion, a sound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "shell/toolkit/qvStateMachineBehaviour.h"

namespace com::tarvel::games {

enum class TriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

// Shared trigger rule: enter, exit, or once per stay when the state's fraction reaches a time.
class qvTriggeredSMB : public qvStateMachineBehaviour {
 public:
  TriggerType triggerType = TriggerType::EnterState;
  float normalizedTime = 0.5f;
  bool hasTriggered = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  using qvStateMachineBehaviour::OnStateEnter;
  using qvStateMachineBehaviour::OnStateExit;
  using qvStateMachineBehaviour::OnStateUpdate;

 protected:
  virtual void Act(engine::Animator& animator) = 0;
};

class qvTimeScaleSMB : public qvTriggeredSMB {
 public:
  float targetTimeScale = 1.0f;
  virtual void SetTimeScale();

 protected:
  void Act(engine::Animator&) override { SetTimeScale(); }
};

class qvTriggerSoundSMB : public qvTriggeredSMB {
 public:
  engine::Ref<engine::GameObject> audioSourcePrefab;  // template object holding an audio source
  std::vector<engine::AudioClipPtr> clipList;
  float randomPitchRange = 0.2f;
  engine::Ref<engine::GameObject> audioSourceObject;  // made from the template on first use

  virtual void PlayClip(engine::Animator& animator);

 protected:
  void Act(engine::Animator& animator) override { PlayClip(animator); }
};

}  // namespace com::tarvel::games
