#pragma once
// The record on a traffic car: the drivable copy that replaces it when the hero takes it, the
// wreck whose explosion it uses, its reward picture number, and the revive and destruction
// callbacks its health events are wired to.
#include "engine/core/GameObject.h"
#include "hero/qvHealthController.h"

class TrafficCarSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(TrafficCarSpawner, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> NewTrafficCar;  // the drivable copy the hero enters
  engine::Ref<engine::GameObject> DummyCar;       // the wreck copy a grabbed or blasted car becomes
  int CarCount = 0;                               // picture index in the reward panels
  engine::Ref<com::tarvel::games::qvHealthController> _qvHealthController;  // on this object, taken at start

  void Start() override;
  // Full health, not dead, explosion re-armed.
  void ResetWaitHealth();
  // The death event: revive in 1 s and report the destruction.
  void DeadReset();
  void OnDestroyVehicle();
  void OnDestroyFish();
  void OndestroyDUmmycar() {}

  static void Reflect(engine::TypeBuilder<TrafficCarSpawner>& t);
};
