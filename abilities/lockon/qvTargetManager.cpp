/*
 * Keeps enemies and other targets in two lists and derives from the enemies, at each search, the
 * lock candidates and the markers to show. FindTarget drives this: it measures and sorts the
 * enemies, filters them, and then keeps or replaces the current target. UpdateIndicators works
 * from the lists of the last search but projects positions afresh, so it can run between searches.
 * Measured values and the lock flag live on the targets themselves, so the sorts, the filters and
 * the markers all share them.
 */
#include "abilities/lockon/qvTargetManager.h"

#include <algorithm>
#include <cmath>

#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "shell/toolkit/KVXEngine.h"
#include "shell/toolkit/KVXVector.h"

namespace com::tarvel::games {

using engine::Ref;
using engine::Vector3;
using List = std::vector<Ref<qvTarget>>;

namespace {
constexpr float kOffScreenBorder = 0.075f;

bool Contains(const List& list, const qvTarget& t) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<qvTarget>& r) { return r.get() == &t; });
}
bool Remove(List& list, const qvTarget& t) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Ref<qvTarget>& r) { return r.get() == &t; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
}  // namespace

Ref<qvTargetManager> qvTargetManager::Instance() {
  if (!instance) instance = engine::FindObjectOfType<qvTargetManager>();
  return instance;
}

void qvTargetManager::Awake() {
  if (!instance) instance = Ref<qvTargetManager>(this);
  if (!mainCamera) mainCamera = engine::Camera::main();
  isOnAction = true;
}

void qvTargetManager::OnEnable() {
  if (!mainCamera) mainCamera = engine::Camera::main();
}

// Turns the width of the rear zone into a limit measured from straight ahead: a backFacingAngle of
// 60 gives 120, so off-screen targets at 120 degrees or more count as behind. It is worked out
// only here, so a later change to backFacingAngle has no effect on it.
void qvTargetManager::Start() { halfBackFacingAngle = 180 - backFacingAngle; }

void qvTargetManager::SetAutoLockOn(bool on) {
  if (on == autoLockOn) return;
  autoLockOn = on;
  FindTarget();
  UpdateIndicators();
}

void qvTargetManager::SetPlayer(const Ref<engine::Transform>& player, const Vector3& eyeOffset) {
  playerTransform = player;
  playerOffset = eyeOffset;
}

// Registering twice is harmless, as a target already listed is skipped. An enemy becomes a
// candidate only at the next FindTarget.
void qvTargetManager::Register(qvTarget& target) {
  List& list = target.targetType == TargetType::Enemy ? enemyList : noneEnemyList;
  if (!Contains(list, target)) list.emplace_back(&target);
}

// The target's type must still be the one it was registered under, or the wrong list is searched.
void qvTargetManager::Deregister(qvTarget& target) {
  if (target.targetType == TargetType::Enemy && Contains(enemyList, target)) {
    if (autoLockOn && target.isLocked) target.isLocked = false;
    // Cleared before the search below, which would otherwise weigh the leaving target against the
    // new candidates.
    if (currentTarget.get() == &target) currentTarget = {};
    Remove(enemyList, target);
    // A gone target must not stay a candidate or keep a marker slot.
    Remove(targetList, target);
    // Done by hand because FindTarget returns before rebuilding these lists when the manager is
    // off action or has no player.
    Remove(targetIndicatorList, target);
    FindTarget();
    UpdateIndicators();
    return;
  }
  if (target.targetType == TargetType::NoneEnemy) Remove(noneEnemyList, target);
  FindTarget();
  UpdateIndicators();
}

void qvTargetManager::Measure(qvTarget& t, const engine::Transform& from, const engine::Transform& character) {
  const Vector3 at = t.tr ? t.tr->position() : t.transform().position();
  Vector3 d = at - from.position();
  Vector3 f = from.forward();
  // With heights flattened the angle is purely horizontal, so a target high above but straight
  // ahead still measures 0.
  d.y = 0;
  f.y = 0;
  const double lengths = static_cast<double>(f.magnitude()) * d.magnitude();
  // A target directly above or below the viewpoint has no horizontal direction; it counts as
  // straight ahead, which also avoids a division by zero.
  if (lengths < 1e-15) {
    t.angle = 0;
  } else {
    // Rounding can push the cosine just past 1, where acos would give NaN and upset the sort by
    // angle.
    const double cosine = std::clamp(static_cast<double>(Vector3::Dot(f, d)) / lengths, -1.0, 1.0);
    t.angle = static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
  }
  // Looking along +z, a target at (-1, 0, 1) gives 0 * 1 - 1 * (-1) = 1, so its 45 degrees stay
  // positive: it is on the left.
  t.signedAngle = f.x * d.z - f.z * d.x >= 0 ? t.angle : -t.angle;
  const Vector3 root = t.trRoot ? t.trRoot->position() : at;
  // Unlike the angle, this is a full 3D length, and it starts at the character rather than at the
  // camera.
  t.distance = (root - character.position()).magnitude();
  if (mainCamera) {
    t.screenPosition = mainCamera->WorldToScreenPoint(at);
    t.isOnScreen = KVXEngine::IsOnScreen(t.screenPosition);
  }
  // In mode None a target without useObscured keeps its old flag; FindTarget reads the flag only
  // together with useObscured.
  if (forceObscuredMode == ForceObscuredMode::Ignore) {
    t.isObscured = false;
  } else if (forceObscuredMode == ForceObscuredMode::Obscure || t.useObscured) {
    const Vector3 offset = t.tr ? t.tr->localPosition() : Vector3();
    t.isObscured = !KVXVector::IsInLineSight(Ref<engine::Transform>(const_cast<engine::Transform*>(&character)), playerOffset,
                                             t.trRoot, offset, debugMode);
  }
}

// Writes fresh measurements into each target as it goes, and FindTarget's later filters rely on
// them. Without a camera the angles are taken from the character. Empty references are left out,
// and equal angles keep their list order.
List qvTargetManager::SortByAngle(const Ref<engine::Transform>& character, const List& list, bool useCamera) {
  List out;
  if (!character) return out;
  const engine::Transform* from = useCamera && mainCamera ? &mainCamera->transform() : character.get();
  for (const auto& t : list)
    if (t) {
      Measure(*t, *from, *character);
      out.push_back(t);
    }
  std::stable_sort(out.begin(), out.end(), [](const Ref<qvTarget>& a, const Ref<qvTarget>& b) { return a->angle < b->angle; });
  return out;
}

// Takes no measurements: it orders by the distances that the last SortByAngle left on the targets.
List qvTargetManager::SortByDistance(const List& list) {
  List out = list;
  std::stable_sort(out.begin(), out.end(), [](const Ref<qvTarget>& a, const Ref<qvTarget>& b) { return a->distance < b->distance; });
  return out;
}

// Anything on screen is Front, whatever its angle. Off screen with a limit of 90, an angle of 100
// is Back and a signed angle of -60 is Right.
void qvTargetManager::AssignTargetDirectionByAngle(qvTarget& t) {
  if (t.isOnScreen) t.targetDirection = TargetDirection::Front;
  else if (t.angle >= halfBackFacingAngle) t.targetDirection = TargetDirection::Back;
  else if (t.signedAngle > 0) t.targetDirection = TargetDirection::Left;
  else if (t.signedAngle < 0) t.targetDirection = TargetDirection::Right;
}

void qvTargetManager::FindTarget() {
  if (!IsOnAction() || !playerTransform) return;
  // Destroyed targets are purged first, because the marker loop further down dereferences every
  // entry of this list.
  enemyList.erase(std::remove_if(enemyList.begin(), enemyList.end(), [](const Ref<qvTarget>& t) { return !t; }),
                  enemyList.end());
  targetList.clear();
  targetIndicatorList.clear();

  for (const auto& t : SortByAngle(playerTransform, enemyList, true)) {
    const bool inRange = maxDistance <= 0 || t->distance <= maxDistance;
    if (!t->gameObject().activeInHierarchy() || !inRange || (t->useObscured && t->isObscured)) continue;
    AssignTargetDirectionByAngle(*t);
    // Added before the angle test, so an enemy that can't be locked, such as one off screen, still
    // gets its marker.
    targetIndicatorList.push_back(t);
    const bool inAngle = maxHorizontalTargetAngle <= 0 || t->angle <= maxHorizontalTargetAngle;
    if (inAngle && t->targetDirection == TargetDirection::Front) targetList.push_back(t);
  }
  // Only markers that stay out are hidden: switching a shown one off and on again would stop
  // its trailing damage bar halfway.
  for (const auto& t : enemyList)
    if (t->indicator && !Contains(targetIndicatorList, *t)) t->indicator->gameObject().SetActive(false);
  if (useSortByDistance) targetList = SortByDistance(targetList);

  if (targetList.empty()) {
    if (currentTarget) currentTarget->isLocked = false;
    currentTarget = {};
    return;
  }
  const Ref<qvTarget>& first = targetList.front();
  if (currentTarget) {
    // A locked target is kept while any candidate remains. An unlocked one yields by angle: with a
    // threshold of 5 and the current target at 12 degrees, a first candidate at 8 changes nothing
    // (4 < 5), while one at 6 takes over.
    const bool keep = currentTarget->isLocked || currentTarget == first ||
                      std::fabs(currentTarget->angle - first->angle) < angleThreshold;
    if (keep) {
      currentTarget->SetDistance(minDisplayDistance);
      return;
    }
    currentTarget->isLocked = false;
  }
  currentTarget = first;
  if (autoLockOn) currentTarget->isLocked = true;
  currentTarget->SetDistance(minDisplayDistance);
}

// Returns a target only when the lock moves on. The first press merely locks the current target
// and returns nothing, as does a press under auto lock-on or without candidates.
Ref<qvTarget> qvTargetManager::ChangeLockOnTarget() {
  if (!IsOnAction() || autoLockOn || targetList.empty() || !playerTransform) return {};
  if (!currentTarget) return {};
  if (!currentTarget->isLocked) {
    currentTarget->isLocked = true;
    return {};
  }
  const auto it = std::find(targetList.begin(), targetList.end(), currentTarget);
  // With three candidates and the last one current, next is 3 and wraps to 0. A current target no
  // longer among the candidates also leads to 0, and a single candidate is simply locked again.
  const std::size_t next = it == targetList.end() ? 0 : static_cast<std::size_t>(it - targetList.begin()) + 1;
  currentTarget->isLocked = false;
  currentTarget = targetList[next < targetList.size() ? next : 0];
  currentTarget->isLocked = true;
  currentTarget->SetDistance(minDisplayDistance);
  return currentTarget;
}

void qvTargetManager::UpdateIndicators() {
  UpdateIndicators(targetIndicatorList);
  UpdateIndicators(noneEnemyList);
}

void qvTargetManager::UpdateIndicators(TargetType type) {
  UpdateIndicators(type == TargetType::Enemy ? targetIndicatorList : noneEnemyList);
}

void qvTargetManager::UpdateIndicators(const List& targets) {
  if (!IsOnAction() || !useIndicator) return;
  if (!mainCamera) {
    mainCamera = engine::Camera::main();
    SetIndicatorVisible(static_cast<bool>(mainCamera));
    if (!mainCamera) return;
  }
  const List list = targets;  // a marker update never changes the lists, but stay safe
  for (const auto& t : list) {
    if (!t || !t->indicator) continue;
    qvIndicator& marker = *t->indicator;
    marker.gameObject().SetActive(true);
    const Vector3 at = t->tr ? t->tr->position() : t->transform().position();
    // Projected again here, since the camera or the target may have moved since the last search.
    t->screenPosition = mainCamera->WorldToScreenPoint(at);
    t->isOnScreen = KVXEngine::IsOnScreen(t->screenPosition);
    if (!t->isOnScreen) {
      // When the player does the locking, a target that leaves the screen loses its lock; under
      // auto lock-on the flag is left to FindTarget.
      if (!autoLockOn && t->isLocked) t->isLocked = false;
      if (!t->useOffScreenIndicator) {
        marker.gameObject().SetActive(false);
        continue;
      }
      float radians = 0;
      // Replaces the projected point with the border point and fills in radians, which then turns
      // the marker.
      t->screenPosition = KVXEngine::GetOffScreenPosition(t->screenPosition, radians, kOffScreenBorder);
      marker.SetOffScreenRotation(engine::Quaternion::Euler(0, 0, radians * engine::Mathf::Rad2Deg));
    }
    // Under manual locking the current target shows as selected even before it is locked.
    const bool selected = autoLockOn ? t->isLocked : t == currentTarget;
    t->ToggleIndicator(!t->isOnScreen ? IndicatorType::OffScreen : selected ? IndicatorType::Selected : IndicatorType::OnScreen);
    // Scales the distance so that 1 gives 0 and maxDistance gives 1: with a limit of 50, a target
    // at 25.5 gives 24.5 / 49 = 0.5.
    marker.SetPosition(t->screenPosition, (t->distance - 1) / (maxDistance - 1), nullptr);
  }
}

void qvTargetManager::ClearAllTargetList() {
  for (const auto& t : targetList)
    if (t) t->isLocked = false;
  targetList.clear();
}

void qvTargetManager::SetIndicatorVisible(bool visible) {
  useIndicator = visible;
  if (indicatorContainer) indicatorContainer->gameObject().SetActive(visible);
}

}  // namespace com::tarvel::games
