#include "vehicles/game/TrafficCarSpawner.h"

#include "hero/RQ_HeroPlayerSkinsHandler.h"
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
  Invoke("ResetWaitHealth", 1);
  OnDestroyVehicle();
}

void TrafficCarSpawner::OnDestroyVehicle() {
  // The helicopter and car destruction modes count destroyed vehicles and clear their effects;
  // those modes are not in the game yet, so there is nobody to report to.
}

void TrafficCarSpawner::OnDestroyFish() {
  // The boat ride's shark catching hears about it; until that mode exists nothing listens.
}
