/*
 * Turns the raw enter, update and exit callbacks of an animator state into finer hooks that
 * subclasses override. Initialize must run first, since it gives each matching behaviour its scene
 * component. A usual stay then runs enter, transition-to updates, post-enter once, no-transition
 * updates, pre-exit once, transition-from updates and exit. The two flags carry the progress from
 * one update to the next, and the raw callbacks are final so that subclasses cannot break that
 * order.
 */
#pragma once
// Links an animator state to a scene component and splits the update into refined moments:
// the first frame after entry, transitions in and out, and the last frame before exit.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "shell/toolkit/SealedSMB.h"

namespace com::tarvel::games {

template <class TBehaviour>
class qvSceneLinkedSMB : public SealedSMB {
 public:
  engine::Ref<TBehaviour> behaviour;
  // Despite the name, this stays true from the post-enter call until the state is next entered; it
  // means that post-enter has been sent.
  bool isFirstFrame = false;
  // True from the pre-exit call until the state exits, so pre-exit is sent once. That is the first
  // update of the outgoing transition, not the last one before exit.
  bool isLastFrame = false;

  static void Initialize(engine::Animator& animator, TBehaviour& component) {
    // Only behaviours built on the same TBehaviour are found, so a controller whose states link to
    // several component types needs one call for each type.
    for (auto* smb : animator.GetBehaviours<qvSceneLinkedSMB<TBehaviour>>()) smb->InternalInitialize(animator, component);
  }
  void InternalInitialize(engine::Animator& animator, TBehaviour& component) {
    // Set before OnStart, so that an override can already use the component.
    behaviour = engine::Ref<TBehaviour>(component);
    OnStart(animator);
  }

  using SealedSMB::OnStateEnter;
  using SealedSMB::OnStateExit;
  using SealedSMB::OnStateMachineEnter;
  using SealedSMB::OnStateMachineExit;
  using SealedSMB::OnStateUpdate;

  void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer,
                    const engine::AnimatorControllerPlayable& c) final {
    isFirstFrame = false;
    OnSLStateEnter(a, info, layer);
    OnSLStateEnter(a, info, layer, c);
  }

  void OnStateUpdate(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer,
                     const engine::AnimatorControllerPlayable& c) final {
    // Nothing advances while the object is inactive: the flags keep their values and the sequence
    // goes on where it stopped.
    if (!a.gameObject().activeInHierarchy()) return;
    const bool inTransition = a.IsInTransition(layer);
    // The state is the target of the transition when the next state's hash is its own. In a
    // transition from a state to itself the test further down matches as well, so both transition
    // hooks run.
    if (inTransition && a.GetNextAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
      OnSLTransitionToStateUpdate(a, info, layer);
      OnSLTransitionToStateUpdate(a, info, layer, c);
    }
    // Tested before post-enter sets the flag, so the post-enter update does not also count as a
    // plain one; those begin with the following update.
    if (!inTransition && isFirstFrame) {
      OnSLStateNoTransitionUpdate(a, info, layer);
      OnSLStateNoTransitionUpdate(a, info, layer, c);
    }
    // Needs post-enter to have run: a state left again before its incoming transition ended gets
    // no pre-exit. When it is sent, the transition-from hook follows in the same update.
    if (inTransition && !isLastFrame && isFirstFrame) {
      isLastFrame = true;
      OnSLStatePreExit(a, info, layer);
      OnSLStatePreExit(a, info, layer, c);
    }
    if (!inTransition && !isFirstFrame) {
      isFirstFrame = true;
      OnSLStatePostEnter(a, info, layer);
      OnSLStatePostEnter(a, info, layer, c);
    }
    if (inTransition && a.GetCurrentAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
      OnSLTransitionFromStateUpdate(a, info, layer);
      OnSLTransitionFromStateUpdate(a, info, layer, c);
    }
  }

  void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer,
                   const engine::AnimatorControllerPlayable& c) final {
    isLastFrame = false;
    OnSLStateExit(a, info, layer);
    OnSLStateExit(a, info, layer, c);
  }
  void OnStateMachineEnter(engine::Animator& a, int hash, const engine::AnimatorControllerPlayable& c) final {
    OnSLStateMachineEnter(a, hash);
    OnSLStateMachineEnter(a, hash, c);
  }
  void OnStateMachineExit(engine::Animator& a, int hash, const engine::AnimatorControllerPlayable& c) final {
    OnSLStateMachineExit(a, hash);
    OnSLStateMachineExit(a, hash, c);
  }

  // Each hook below comes in two forms, with and without the playable, and both are called, the
  // shorter first. Override one of them; the same work put in both would run twice.
  virtual void OnStart(engine::Animator&) {}
  virtual void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int, const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                           const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int, const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                           const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int, const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                             const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
  virtual void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int, const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLStateMachineEnter(engine::Animator&, int) {}
  virtual void OnSLStateMachineEnter(engine::Animator&, int, const engine::AnimatorControllerPlayable&) {}
  virtual void OnSLStateMachineExit(engine::Animator&, int) {}
  virtual void OnSLStateMachineExit(engine::Animator&, int, const engine::AnimatorControllerPlayable&) {}
};

}  // namespace com::tarvel::games
