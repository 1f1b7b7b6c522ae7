#pragma once
// An anchor the grappling hook can catch: where the rope attaches, where the hero lands, the
// pull's animation and speed. The hook marks the nearest anchor entered and, from its line of
// sight, enabled; each flag raises its events only when it changes.
#include "abilities/grapple/qvGrapplingHook.h"
#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace com::tarvel::games {

class qvGrapplingHookTarget : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingHookTarget, kit::chr::Behaviour)
 public:
  qvGrapplingHookTarget();

  engine::Ref<engine::Transform> hookTargetTransform;   // the sight test aims here; every second pull ends here
  engine::Ref<engine::Transform> destinationTransform;  // every other pull ends here
  GrapplingAnimationType animationState = GrapplingAnimationType::GrapplingTwistFlip;
  float releaseHookTime = 1;  // share of the pull after which the rope flies back; 1: at arrival
  float moveSpeed = 12;       // m/s
  engine::AnimationCurve moveSpeedCurve;  // kept for the editor
  engine::AnimationCurve offsetYCurve;    // kept for the editor
  engine::Event<> OnPlayerEnter, OnTargetInScreen, OnTargetOutofScreen, OnTargetEnabled, OnTargetDisabled, OnPlayerExit;
  bool debugMode = false;
  bool isPlayerEnter = false, isHookTargetOnScreen = false, isHookTargetEnabled = false;
  engine::Ref<engine::Transform> tr;

  void Start() override;

  bool IsPlayerEnter() const { return isPlayerEnter; }
  void SetIsPlayerEnter(bool value);
  bool IsHookTargetOnScreen() const { return isHookTargetOnScreen; }
  void SetIsHookTargetOnScreen(bool value);
  bool IsHookTargetEnabled() const { return isHookTargetEnabled; }
  void SetIsHookTargetEnabled(bool value);

 private:
  engine::Routine StartUp();
  void DebugLog(const char* what) const;
};

}  // namespace com::tarvel::games
