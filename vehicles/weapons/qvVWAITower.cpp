/*
 * Runs a stationary tower that fires rockets at the player. Start requires a launcher and a target
 * manager, otherwise the tower stays unavailable and Update never reaches the firing code. Each
 * frame FindTarget measures the player and sets the on-action flag, and only its success lets the
 * shot timer advance.
 */
#include "vehicles/weapons/qvVWAITower.h"

#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/Time.h"
#include "shell/toolkit/KVXVector.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"

using namespace engine;

namespace com::tarvel::games {

void qvVWAITower::Start() {
  qvHealthController::Start();
  tr = Ref<Transform>(transform());
  myTarget = GetComponentInChildren<qvTarget>();
  if (!rocketLauncher || !qvTargetManager::Instance()) {
    SetIsAvailable(false);
    return;
  }
  shootTimer = 0;
  rocketLauncher->SetEnable(tr, {}, true);
  SetIsAvailable(true);
}

// Does nothing until Start has made the tower available, which is why Start enables the launcher
// itself.
void qvVWAITower::OnEnable() {
  if (IsAvailable() && rocketLauncher) rocketLauncher->SetEnable(tr, {}, true);
}

void qvVWAITower::OnDisable() {
  if (rocketLauncher) rocketLauncher->SetEnable({}, {}, false);
}

void qvVWAITower::Update() {
  qvHealthController::Update();
  if (!IsAvailable() || isDead() || !FindTarget()) return;
  // shootFrequency acts as an interval: at 2, a rocket leaves after two seconds of valid target.
  // Time gathered before the target is lost is kept, not reset.
  shootTimer += Time::deltaTime();
  if (shootTimer < rocketLauncher->shootFrequency) return;
  shootTimer = 0;
  rocketLauncher->Shoot();
}

bool qvVWAITower::FindTarget() {
  auto manager = qvTargetManager::Instance();
  if (!manager || !manager->playerTransform) {
    targetDistance.current = targetAngle.current = 0;
    SetIsOnAction(false);
    return false;
  }
  const Ref<Transform>& player = manager->playerTransform;
  const Vector3 point = player->TransformPoint(manager->playerOffset);
  const Vector3 offset = myTarget ? myTarget->transform().localPosition() : Vector3::up;
  const bool inSight = KVXVector::IsInLineSight(tr, offset, player, manager->playerOffset, debugMode);
  targetDistance.current = Vector3::Distance(tr->position(), point);
  Vector3 flat = point - tr->position();
  flat.y = 0;
  // Height is ignored for the angle but counts in the distance. A player straight above or below
  // has no flat direction and counts as in front.
  targetAngle.current = flat.sqrMagnitude() > 1e-10f ? Vector3::Angle(tr->forward(), flat) : 0;
  // The angle is unsigned, so an origin of 90 admits the player up to 90 degrees to either side.
  const bool result = targetAngle.current <= targetAngle.origin && targetDistance.current >= targetDistance.min &&
                      targetDistance.current <= targetDistance.max && (inSight || !useObscured);
  SetIsOnAction(result);
  return result;
}

}  // namespace com::tarvel::games
