/*
 * Turns changes of three flags into events, with an optional log line after each one.
 * SetIsPlayerEnter drives the other two setters, while the on-screen and enabled flags can also be
 * set on their own. Each setter stores its flag before raising events, so a handler that sets the
 * same value again returns at once.
 */
#include "abilities/grapple/qvGrapplingHookTarget.h"

#include "engine/core/Engine.h"
#include <string>

#include "engine/core/Log.h"

namespace com::tarvel::games {

qvGrapplingHookTarget::qvGrapplingHookTarget() {
  moveSpeedCurve = engine::AnimationCurve({{0, 1}, {0.95f, 1.5f}, {1, 1}});
}

void qvGrapplingHookTarget::Start() { StartRoutine(StartUp()); }

engine::Routine qvGrapplingHookTarget::StartUp() {
  tr = engine::Ref<engine::Transform>(transform());
  co_await engine::WaitForEndOfFrame{};
}

void qvGrapplingHookTarget::DebugLog(const char* what) const {
  if (debugMode) engine::Log::Info(std::string(what) + " of " + gameObject().name() + " invoked", this);
}

// Entering raises OnPlayerEnter before OnTargetInScreen. Leaving runs the other way round: out of
// screen, disabled if it was enabled, and OnPlayerExit last.
void qvGrapplingHookTarget::SetIsPlayerEnter(bool value) {
  if (value == isPlayerEnter) return;
  isPlayerEnter = value;
  if (value) {
    OnPlayerEnter.Invoke();
    DebugLog("OnPlayerEnter");
    SetIsHookTargetOnScreen(true);
    SetIsHookTargetEnabled(false);
    return;
  }
  SetIsHookTargetOnScreen(false);
  SetIsHookTargetEnabled(false);
  OnPlayerExit.Invoke();
  DebugLog("OnPlayerExit");
}

void qvGrapplingHookTarget::SetIsHookTargetOnScreen(bool value) {
  if (value == isHookTargetOnScreen) return;
  isHookTargetOnScreen = value;
  if (value) {
    OnTargetInScreen.Invoke();
    DebugLog("OnTargetInScreen");
  } else {
    OnTargetOutofScreen.Invoke();
    DebugLog("OnTargetOutofScreen");
  }
}

void qvGrapplingHookTarget::SetIsHookTargetEnabled(bool value) {
  if (value == isHookTargetEnabled) return;
  isHookTargetEnabled = value;
  if (value) {
    OnTargetEnabled.Invoke();
    DebugLog("OnTargetEnabled");
  } else {
    OnTargetDisabled.Invoke();
    DebugLog("OnTargetDisabled");
  }
}

}  // namespace com::tarvel::games
