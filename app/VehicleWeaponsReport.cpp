/*
 * Logs one line on the hero's weapon car and the rocket tower, and stays silent when neither is
 * there. Rounds and rockets are both worked out from what is missing in the clips, so nothing has
 * to count shots.
 */
#include "app/VehicleWeaponsReport.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/ShooterWeapon.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/weapons/qvVWAITower.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/weapons/qvVWRocketWeapon.h"

namespace app {

namespace {

// The rounds the guns have fired from their clips.
int RoundsFired(const CarHandler& handler) {
  int rounds = 0;
  // A clip of 30 with 12 left adds 18. Empty gun slots and guns without a ShooterWeapon add
  // nothing.
  for (const auto& gun : handler.guns)
    if (gun)
      if (auto w = gun->GetComponent<kit::chr::ShooterWeapon>()) rounds += w->clipSize - w->ammo;
  return rounds;
}

}  // namespace

void ReportVehicleWeapons() {
  auto ui = RQ_HeroUIManager::instance;
  engine::Ref<CarHandler> car;
  // CurrentCpcCar alone is not enough, as it can still name a car the hero has left; EnterCarBool
  // must be set too.
  if (ui && ui->EnterCarBool && ui->CurrentCpcCar) car = ui->CurrentCpcCar->GetComponent<CarHandler>();
  const bool inWeaponCar = car && car->EnableWeapon && !car->guns.empty();
  auto tower = engine::FindObjectOfType<com::tarvel::games::qvVWAITower>(false);
  if (!inWeaponCar && !tower) return;
  int towerRockets = 0;
  if (tower && tower->rocketLauncher)
    for (const auto& w : tower->rocketLauncher->GetComponentsInChildren<com::tarvel::games::qvVWRocketWeapon>(true))
      towerRockets += w->clipSize - w->ammo;
  char line[200];
  // Either half may be absent: car is dereferenced only when inWeaponCar holds, and a missing
  // tower prints "none" with health 0.
  std::snprintf(line, sizeof line, "Vehicle weapons: weapon car %s, rounds %d, tower %s, health %.0f, rockets %d",
                inWeaponCar ? "driven" : "not driven", inWeaponCar ? RoundsFired(*car) : 0,
                tower ? (tower->isDead() ? "dead" : "standing") : "none", tower ? tower->currentHealth() : 0.0f,
                towerRockets);
  engine::Log::Info(line);
}

}  // namespace app
