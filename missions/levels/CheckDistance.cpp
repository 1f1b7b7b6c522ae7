/*
 * Runs the distance culling as a routine. Start takes the selected hero's transform and, given
 * enough memory, waits six seconds before CheckVehicleDistances begins looping over CheckPass.
 * StartDelay and CheckDistanceAgain start the same loop for callers, with and without that wait
 * and without the memory test.
 */
#include "missions/levels/CheckDistance.h"

#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/levels/DummyRobots.h"
#include "shell/Ram3LevelToggle.h"

using namespace engine;

namespace {
constexpr float kFirstPassDelay = 6;
}

void CheckDistance::Reflect(TypeBuilder<CheckDistance>& t) {
  t.Op("StartDelay", &CheckDistance::StartDelay)
      .Op("CheckDistanceAgain", &CheckDistance::CheckDistanceAgain)
      .Op("EnableAllVehicle", &CheckDistance::EnableAllVehicle)
      .Op("DisableAllVehicle", &CheckDistance::DisableAllVehicle);
}

void CheckDistance::Awake() { Instance = Ref<CheckDistance>(*this); }

void CheckDistance::OnDestroy() {
  // Only the registered instance clears the reference, so destroying an older one does not erase
  // its successor.
  if (Instance.get() == this) Instance = {};
}

void CheckDistance::Start() {
  if (const auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->SelectedPlayer)
    player = Ref<Transform>(skins->SelectedPlayer->transform());
  if (Ram3LevelToggle::DetectedRamMB >= kMinRamMB)
    StartRoutine(StartCheckDistanceAgain(kFirstPassDelay));
  else
    Log::Info("ram less than 4 ", &gameObject());
}

void CheckDistance::StartDelay() { StartRoutine(StartCheckDistanceAgain(kFirstPassDelay)); }

Routine CheckDistance::StartCheckDistanceAgain(float wait) {
  co_await WaitForSeconds{wait};
  StartRoutine(CheckVehicleDistances());
}

void CheckDistance::CheckDistanceAgain() { StartRoutine(CheckVehicleDistances()); }

Routine CheckDistance::CheckVehicleDistances() {
  while (true) {
    CheckPass();
    // The wait follows the pass, so the first pass runs at once. The interval is read anew each
    // round, so a change counts from the next wait.
    co_await WaitForSeconds{checkInterval};
  }
}

void CheckDistance::CheckPass() {
  if (!player || vehicles.empty()) return;
  const Vector3 from = player->position();
  for (const Ref<GameObject>& vehicle : vehicles) {
    if (!vehicle) continue;
    // Exactly at the limit still counts as near: at 50 the marker decides, at 50.1 the object goes
    // off, marked or not.
    if (Vector3::Distance(from, vehicle->transform().position()) > activationDistance) {
      DisableVehicle(vehicle.get());
      continue;
    }
    // An unmarked object stays as it is; a taken one is the player's to show.
    const auto marker = vehicle->GetComponent<DummyRobots>();
    if (marker && !marker->PickedUp) EnableVehicle(vehicle.get());
  }
}

// Tests the object's own flag, so one that is already on gets no second SetActive.
void CheckDistance::EnableVehicle(GameObject* vehicle) {
  if (vehicle && !vehicle->activeSelf()) vehicle->SetActive(true);
}

void CheckDistance::DisableVehicle(GameObject* vehicle) {
  if (vehicle && vehicle->activeSelf()) vehicle->SetActive(false);
}

// Asks for neither marker nor distance, so taken objects come on too. A running loop switches the
// far ones off again at its next pass.
void CheckDistance::EnableAllVehicle() {
  for (const Ref<GameObject>& vehicle : vehicles) EnableVehicle(vehicle.get());
}

void CheckDistance::DisableAllVehicle() {
  for (const Ref<GameObject>& vehicle : vehicles) DisableVehicle(vehicle.get());
}
