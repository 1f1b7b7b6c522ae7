/*
 * Passes a vehicle's destruction on to the hero's helicopter or boat mode, and restores its health
 * after a death. The callbacks are published by name in Reflect, and DeadReset also schedules the
 * revival by name, so a renamed method needs its strings changed too.
 */
#include "vehicles/game/TrafficCarSpawner.h"

#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;

void TrafficCarSpawner::Reflect(TypeBuilder<TrafficCarSpawner>& t) {
  t.Op("ResetWaitHealth", &TrafficCarSpawner::ResetWaitHealth)
      .Op("DeadReset", &TrafficCarSpawner::DeadReset)
      .Op("OnDestroyVehicle", &TrafficCarSpawner::OnDestroyVehicle)
      .Op("OnDestroyFish", &TrafficCarSpawner::OnDestroyFish)
      .Op("OndestroyDUmmycar", &TrafficCarSpawner::OndestroyDUmmycar);
}

void TrafficCarSpawner::Start() {
  if (!_qvHealthController) _qvHealthController = GetComponent<com::tarvel::games::qvHealthController>();
}

void TrafficCarSpawner::ResetWaitHealth() {
  if (_qvHealthController) {
    _qvHealthController->ResetHealth();
    _qvHealthController->SetIsDead(false);
  }
  if (auto fx = GetComponent<com::tarvel::games::qvVWDeadExplosion>()) fx->isTriggered = false;
}

void TrafficCarSpawner::DeadReset() {
  // The revival is only queued here, so the destruction below is reported before the health is
  // restored.
  Invoke("ResetWaitHealth", 1);
  OnDestroyVehicle();
}

void TrafficCarSpawner::OnDestroyVehicle() {
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  // A missing hero and a hero without this controller both end as null, and the event is then
  // dropped.
  RQ_HelicopterModeController* mode = hero ? hero->_HelicopterModeController.get() : nullptr;
  if (!mode) return;
  auto ui = RQ_HeroUIManager::instance;
  // Either flag counts as seated; without a UI manager the helicopter flag alone decides.
  const bool seated = hero->HelicopterSpawnBool || (ui && ui->EnterCarBool);
  if (seated && mode->isHelicopterModeActive) {
    mode->OnVehicleDestroyed(gameObject());
    Log::Info("destroy Vehicle", {this});
  } else {
    // Also reached when the hero is seated but helicopter mode is not active.
    mode->DestroyParticle(&gameObject());
  }
}

void TrafficCarSpawner::OnDestroyFish() {
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  if (hero && hero->BoatSpawnBool && hero->_BoatModeController) hero->_BoatModeController->OnBoatTriggered(gameObject());
}
