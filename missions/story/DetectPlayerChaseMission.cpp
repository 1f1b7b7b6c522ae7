/*
 * Turns a stream of trigger callbacks into single hits. OnTriggerStay records the player's
 * colliders and lets a hit through only while isTriggerExit is true; OnTriggerExit sets it again
 * once the list is empty and restores the speed.
 */
#include "missions/story/DetectPlayerChaseMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "kits/carphysics/AIDriver.h"
#include "missions/story/ChaseCar.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/StoryMissionSteps.h"

using engine::Collider;
using engine::Log;

void DetectPlayerChaseMission::OnTriggerStay(Collider& other) {
  const engine::Transform& t = other.transform();
  const int playerLayer = engine::LayerMask::NameToLayer("Player");
  const bool own = (t.CompareTag("Player") && other.gameObject().layer() == playerLayer) || story::IsDrivenVehicle(other.transform());
  const bool child = !own && t.parent() && t.parent()->CompareTag("Player");
  // Recorded before the early return below, because colliders that join during a running hit must
  // also leave before the next one counts.
  if ((own || child) && std::find(inside_.begin(), inside_.end(), engine::Ref<Collider>(other)) == inside_.end())
    inside_.emplace_back(other);
  if (!isTriggerExit) return;
  if (own) {
    Log::Error("Car Chased " + other.gameObject().name());
  } else if (child) {
    Log::Info("Else if" + other.gameObject().name());
  } else {
    if (currentHealt <= 0 && chaseCar) chaseCar->CarIsChased();
    return;
  }
  isTriggerExit = false;
  if (MissionUiManager::instance) MissionUiManager::instance->FillHealthBar(damageValue);
  // With the default values, health goes 0.75, 0.5, 0.25, 0, so the fourth hit catches the thief.
  currentHealt -= damageValue;
  if (carController) carController->maximumSpeed = afterHitSpeed;
  if (currentHealt <= 0 && chaseCar) chaseCar->CarIsChased();
}

void DetectPlayerChaseMission::OnTriggerExit(Collider& other) {
  // Empty references are dropped too, since one left in the list would keep the contact open.
  std::erase_if(inside_, [&](const engine::Ref<Collider>& c) { return !c || c.get() == &other; });
  if (!inside_.empty()) return;
  isTriggerExit = true;
  if (carController) carController->maximumSpeed = originalSpeed;
}
