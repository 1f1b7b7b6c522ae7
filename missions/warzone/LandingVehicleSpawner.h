#pragma once
// Hands out the warzone jeeps' inland destinations, each to one jeep at a time.
#include <vector>

#include "engine/core/GameObject.h"

class LandingVehicleSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(LandingVehicleSpawner, engine::Behaviour)
 public:
  static engine::Ref<LandingVehicleSpawner> instance;

  std::vector<engine::Ref<engine::Transform>> vehicleDestinations;
  std::vector<engine::Ref<engine::Transform>> occupiedDestinations;

  engine::Ref<engine::Transform> GetRandomFreeDestination();
  void FreeDestination(engine::Transform* destination);

  void Awake() override;
  void OnDestroy() override;
};
