/*
 * Hands a mission's time, task count and vehicle over to the rest of the game. Enabling it copies
 * the numbers into MissionsManager; StartMission then shows the vehicle, and two delayed calls
 * first pin it to PlayerDetection's spawn spot and then let it go.
 */
#include "missions/story/MissionContentDescription.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "hero/PlayerDetection.h"
#include "missions/story/MissionsManager.h"

using namespace engine;

void MissionContentDescription::Reflect(TypeBuilder<MissionContentDescription>& t) {
  t.Op("StartMission", &MissionContentDescription::StartMission)
      .Op("AssignTransform", &MissionContentDescription::AssignTransform)
      .Op("DisableKinematic", &MissionContentDescription::DisableKinematic);
}

void MissionContentDescription::OnEnable() {
  if (!MissionsManager::instance) return;
  MissionsManager::instance->missionTime = missionTime;
  MissionsManager::instance->totalTask = totalTask;
}

void MissionContentDescription::StartMission() {
  if (MissionsManager::instance) MissionsManager::instance->StartMission();
  if (!missionVehicle) return;
  missionVehicle->SetActive(true);
  // Both delays count from here, so the vehicle is held still from 0.5 s to 2 s, about 1.5 s; the
  // strings match the names given in Reflect.
  Invoke("AssignTransform", 0.5f);
  Invoke("DisableKinematic", 2);
}

void MissionContentDescription::AssignTransform() {
  if (!missionVehicle) return;
  if (auto body = missionVehicle->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  Ref<PlayerDetection> detection = FindObjectOfType<PlayerDetection>(true);
  if (!detection || !detection->objectSpawnPosition) return;
  Transform& vehicle = missionVehicle->transform();
  vehicle.SetParent(detection->objectSpawnPosition.get(), true);
  // Zero is the spawn spot itself because the parent was set first.
  vehicle.SetLocalPosition(Vector3::zero);
  vehicle.SetLocalRotation(Quaternion::identity);
}

void MissionContentDescription::DisableKinematic() {
  if (!missionVehicle) return;
  missionVehicle->transform().SetParent(&transform(), true);
  if (auto body = missionVehicle->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
}
