/*
 * Drives the shared target manager on behalf of one character. StartUp registers the character and
 * its eye point, then sets the component available; from then on Update switches the manager on,
 * searches, handles the button and refreshes the markers. Death runs ResetPlayer, which undoes the
 * registration and destroys the component.
 */
#include "abilities/lockon/qvLockOn.h"

#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "hero/qvHealthController.h"
#include "hero/qvThirdPersonInput.h"

namespace com::tarvel::games {

void qvLockOn::Start() { startUpRoutine = StartRoutine(StartUp()); }

engine::Routine qvLockOn::StartUp() {
  // Waiting for the end of the frame lets other components' start-up in that frame run before they
  // are looked up.
  co_await engine::WaitForEndOfFrame{};
  tr = engine::Ref<engine::Transform>(transform());
  auto manager = qvTargetManager::Instance();
  if (!isPlayer) {
    // The eye point is handed over in the character's local space, so it stays right as the
    // character moves and turns.
    if (manager) manager->SetPlayer(tr, tr->InverseTransformPoint(tr->position() + nonPlayerCharacterOffset));
  } else if ((tpInput = GetComponent<qvThirdPersonInput>())) {
    engine::Ref<engine::Transform> head;
    if (tpInput->animator) head = tpInput->animator->GetBoneTransform(engine::HumanBodyBones::Head);
    // A body without a head bone looks from the non-player eye height.
    const engine::Vector3 eye = head ? head->position() : tr->position() + nonPlayerCharacterOffset;
    if (manager) manager->SetPlayer(tr, tr->InverseTransformPoint(eye));
  }
  if (manager) manager->SetIndicatorVisible(true);
  healthController = GetComponentInParent<qvHealthController>();
  if (healthController) {
    engine::Ref<qvLockOn> self(this);
    // Removing the old listener first keeps a repeated start-up from registering two.
    healthController->onDead.RemoveListener(deadListener_);
    deadListener_ = healthController->onDead.AddListener([self](engine::GameObject* dead) {
      if (self) self->ResetPlayer(dead);
    });
  }
  // Set last, because Update keeps the manager off until this is true.
  SetIsAvailable(true);
}

void qvLockOn::Update() {
  auto manager = qvTargetManager::Instance();
  if (!manager) return;
  if (!IsAvailable()) {
    // The manager's own flag makes this shutdown run once and not on every unavailable frame.
    if (manager->IsOnAction()) {
      manager->SetIsOnAction(false);
      manager->ClearAllTargetList();
      manager->SetIndicatorVisible(false);
    }
    return;
  }
  if (!manager->IsOnAction()) {
    manager->SetIsOnAction(true);
    manager->SetIndicatorVisible(true);
  }
  // A rate below 1 counts as 1, which also avoids a division by zero in the remainder. A rate of 2
  // searches on frames 0, 2, 4 and so on.
  const int rate = findTargetRate < 1 ? 1 : findTargetRate;
  if (engine::Time::frameCount() % rate == 0) manager->FindTarget();
  if (!manager->AutoLockOn() && lockOnInput.useInput && lockOnInput.GetButtonDown()) manager->ChangeLockOnTarget();
  // Runs on frames without a search too, since targets and camera move in between.
  manager->UpdateIndicators();
}

bool qvLockOn::HasTarget() const {
  auto manager = qvTargetManager::Instance();
  return manager && manager->CurrentTarget();
}

bool qvLockOn::HasLockOnTarget() const {
  auto manager = qvTargetManager::Instance();
  return manager && manager->CurrentTarget() && manager->CurrentTarget()->isLocked;
}

void qvLockOn::SetUseIndicator(bool use) {
  if (use == useIndicator) return;
  useIndicator = use;
  if (auto manager = qvTargetManager::Instance()) manager->SetUseIndicator(use);
}

void qvLockOn::ResetPlayer(engine::GameObject*) {
  SetIsAvailable(false);
  if (auto manager = qvTargetManager::Instance()) {
    manager->SetPlayer({}, engine::Vector3());
    manager->ClearAllTargetList();
    manager->SetIndicatorVisible(false);
  }
  if (healthController) healthController->onDead.RemoveListener(deadListener_);
  engine::Destroy(this);
}

}  // namespace com::tarvel::games
