#pragma once
// Switches the parked vehicles, creatures and mode entrances far from the player off and the near
// ones back on, one pass every `checkInterval` seconds, on devices with at least 4000 MB. Only an
// object with a DummyRobots marker the hero has not taken comes back on; EnableAllVehicle brings
// every one back.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class CheckDistance : public engine::Behaviour {
  ENGINE_COMPONENT(CheckDistance, engine::Behaviour)
 public:
  static inline engine::Ref<CheckDistance> Instance;
  static constexpr int kMinRamMB = 4000;

  std::vector<engine::Ref<engine::GameObject>> vehicles;  // the objects to cull
  engine::Ref<engine::Transform> player;  // the hero, the driven car or the ride
  float activationDistance = 50;          // kept on up to this far
  float checkInterval = 10;               // seconds between passes

  void Awake() override;
  void OnDestroy() override;
  void Start() override;

  void StartDelay();
  engine::Routine StartCheckDistanceAgain(float checkInterval);
  engine::Routine CheckVehicleDistances();
  void CheckDistanceAgain();
  void EnableVehicle(engine::GameObject* vehicle);
  void DisableVehicle(engine::GameObject* vehicle);
  void EnableAllVehicle();
  void DisableAllVehicle();
  // One culling pass (the body of CheckVehicleDistances).
  void CheckPass();

  static void Reflect(engine::TypeBuilder<CheckDistance>& t);
};
