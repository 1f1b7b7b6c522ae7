/*
 * Overrides the callbacks that lack a controller with empty, final versions, so a subclass that
 * tries to override one fails to compile.
 */
#pragma once
// Closes the engine's plain state callbacks: subclasses use the forms with the controller.
#include "shell/toolkit/qvStateMachineBehaviour.h"

namespace com::tarvel::games {

// Declaring these names here would hide the base's other overloads; the using lines keep them
// visible to subclasses and callers.
class SealedSMB : public qvStateMachineBehaviour {
 public:
  using engine::StateMachineBehaviour::OnStateEnter;
  using engine::StateMachineBehaviour::OnStateExit;
  using engine::StateMachineBehaviour::OnStateMachineEnter;
  using engine::StateMachineBehaviour::OnStateMachineExit;
  using engine::StateMachineBehaviour::OnStateUpdate;
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
  void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
  void OnStateMachineEnter(engine::Animator&, int) final {}
  void OnStateMachineExit(engine::Animator&, int) final {}
};

}  // namespace com::tarvel::games
