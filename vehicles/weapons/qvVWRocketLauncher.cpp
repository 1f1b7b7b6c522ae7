/*
 * Turns a request to fire into a volley from the tubes that GetWeaponList picks. Shoot is held
 * back by ReadyToShoot and handles the dummy rockets; RepeatShoot fires on a timer without either.
 * Both then recount the ammunition, stamp the time and raise OnLaunch.
 */
#include "vehicles/weapons/qvVWRocketLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "vehicles/weapons/qvVWRocketDetector.h"
#include "vehicles/weapons/qvVWRocketWeapon.h"

namespace com::tarvel::games {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

void qvVWRocketLauncher::Reflect(engine::TypeBuilder<qvVWRocketLauncher>& t) {
  // The cast selects the overload without arguments, since Shoot also exists with a target.
  t.Op("Shoot", static_cast<void (qvVWLauncher::*)()>(&qvVWLauncher::Shoot));
}

void qvVWRocketLauncher::OnCreate() {
  if (isPlayer) notifyLaunch = false;
  CollectHolders<qvVWRocketWeapon>();
  for (auto& h : weaponHolderList)
    for (auto& w : h.weaponList)
      if (auto* tube = dynamic_cast<qvVWRocketWeapon*>(w.get())) {
        // The launcher's delays replace the ones set on each tube.
        tube->launchDelay = launchDelay;
        tube->reloadFakeRocketDelay = reloadFakeRocketDelay;
      }
}

bool qvVWRocketLauncher::IsInTargetAngle() const {
  const float angle = TargetAimAngle();
  return angle >= 0 && angle <= maxTargetAimAngle;
}

// A limit of 0 turns aimed fire off, even for a target dead ahead. Reading CurrentTarget without a
// check relies on TargetAimAngle being negative when there is no target. When the angle is too
// wide, aim is filled in but the result is false.
bool qvVWRocketLauncher::GetAimPosition(Vector3& aim) const {
  const float angle = TargetAimAngle();
  aim = Vector3::zero;
  if (angle < 0 || maxTargetAimAngle == 0) return false;
  aim = CurrentTarget()->position();
  return angle <= maxTargetAimAngle;
}

void qvVWRocketLauncher::Volley(const std::vector<kit::chr::ShooterWeapon*>& tubes, const Ref<Transform>& target,
                                bool withDummies) {
  const float senderSpeed = senderRb ? senderRb->velocity().magnitude() : 0;
  Vector3 aim;
  const bool aimed = GetAimPosition(aim);
  for (kit::chr::ShooterWeapon* w : tubes) {
    auto* tube = dynamic_cast<qvVWRocketWeapon*>(w);
    if (!tube) continue;
    // The aim point comes from CurrentTarget, while the target to home on is the one passed in.
    // Outside the aim angle the rocket leaves straight ahead but still carries its target.
    if (aimed) tube->Shoot(aim, senderSpeed, sender, target);
    else tube->Shoot(senderSpeed, sender, target);
    if (!withDummies) continue;
    if (tube->dummyRocket) tube->dummyRocket->SetActive(false);
    StartRoutine(ReloadFakeWeapon(Ref<qvVWRocketWeapon>(*tube)));
    if (notifyLaunch && target)
      if (auto detector = target->GetComponent<qvVWRocketDetector>()) detector->OnDetectedRocketLaunch(sender);
    if (debugMode) {
      const int holder = weaponHolderIndex;
      const int weapon = holder < static_cast<int>(weaponHolderList.size())
                             ? weaponHolderList[static_cast<std::size_t>(holder)].weaponIndex
                             : 0;
      engine::Log::Info(engine::Format("[{0}] Weapon Holder[{1}], Weapon[{2}]", weaponName, holder, weapon));
    }
  }
}

void qvVWRocketLauncher::Shoot(Ref<Transform> target) {
  if (!ReadyToShoot(target)) return;
  std::vector<kit::chr::ShooterWeapon*> tubes;
  // Leaves before the timestamp is set, so a try that finds no loaded tube does not start the wait
  // again.
  if (!GetWeaponList(tubes)) return;
  Volley(tubes, target, true);
  UpdateTotalRemainAmmo();
  shootTimestamp = engine::Time::timeAsDouble();
  OnLaunch.Invoke();
}

// With a count of 3 and an interval of 0.5, volleys leave at 0, 0.5 and 1 second, and the handle
// is cleared at 1.5. The target is read again for each volley, so the series can change targets
// midway.
engine::Routine qvVWRocketLauncher::RepeatShoot(int count, float interval) {
  for (int j = 0; j < count; ++j) {
    std::vector<kit::chr::ShooterWeapon*> tubes;
    if (GetWeaponList(tubes)) Volley(tubes, CurrentTarget(), false);
    UpdateTotalRemainAmmo();
    shootTimestamp = engine::Time::timeAsDouble();
    OnLaunch.Invoke();
    co_await engine::WaitForSeconds{interval};
  }
  repeatShootCoroutine = {};
}

void qvVWRocketLauncher::StartRepeatShoot(int count, float interval) {
  // A request during a running series is dropped, not queued.
  if (repeatShootCoroutine && !repeatShootCoroutine.done()) return;
  repeatShootCoroutine = StartRoutine(RepeatShoot(count, interval));
}

engine::Routine qvVWRocketLauncher::ReloadFakeWeapon(Ref<qvVWRocketWeapon> tube) {
  co_await engine::WaitForSeconds{tube ? tube->reloadFakeRocketDelay : 0};
  // The tube or its dummy may have gone during the wait, so both are checked again. An empty tube
  // stays visibly empty.
  if (!tube || !tube->dummyRocket) co_return;
  if (tube->isInfinityAmmo || tube->ammo > 0) tube->dummyRocket->SetActive(true);
}

}  // namespace com::tarvel::games
