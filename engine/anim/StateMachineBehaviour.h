#pragma once
// Behaviours content puts on animator states. Each animator gets its own instance per state.
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;
class AnimatorController;

// Stands in for the controller argument of the second form of each hook.
class AnimatorControllerPlayable {
 public:
  AnimatorControllerPlayable(Animator& animator, const AnimatorController& controller)
      : animator_(&animator), controller_(&controller) {}
  Animator& animator() const { return *animator_; }
  const AnimatorController& controller() const { return *controller_; }

 private:
  Animator* animator_;
  const AnimatorController* controller_;
};

// Enter runs where the state starts (play or transition start), exit where it stops being
// current or next, update in every other evaluation. Each hook's plain form runs first,
// then the form with the controller.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash) {}
  virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash) {}

  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                            const AnimatorControllerPlayable& controller) {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                             const AnimatorControllerPlayable& controller) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                           const AnimatorControllerPlayable& controller) {}
  virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash,
                                   const AnimatorControllerPlayable& controller) {}
  virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash,
                                  const AnimatorControllerPlayable& controller) {}
};

}  // namespace engine
