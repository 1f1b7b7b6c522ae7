#pragma once
// Puts the vehicle the player picked next to whatever he controls: a car copied from its
// template, a bike copy moved into place. Keeps the placed vehicles in a bounded queue and
// removes those left far behind; never the one the player is in or on.
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class VehicleSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleSpawner, engine::Behaviour)
 public:
  static engine::Ref<VehicleSpawner> Instance;

  engine::Ref<engine::GameObject> vehiclePrefab;  // car template or bike copy, set before each call
  engine::Ref<engine::Transform> player;          // the body the player controls
  float maxDistance = 100;
  int maxVehicles = 4;
  float checkInterval = 1;
  float firstCheckDelay = 20;  // seconds after start before the far check begins
  float spawnDistance = 5;     // 0 becomes 5 at first use
  float sideOffset = 3;        // 0 becomes 2 at first use (cars)
  int obstacleLayer = 0;       // layer mask
  float drivingRemovalDelay = 10;  // a car placed while the hero drives goes after this
  engine::Ref<engine::GameObject> currSpawnVehicle;  // the last placed; missing once gone
  std::deque<engine::Ref<engine::GameObject>> vehicles;  // oldest first

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SpawnVehicle();
  void SpawnBike();
  engine::Vector3 GetClearSpawnPosition();
  engine::Vector3 GetClearSpawnPositionBike();
  bool IsPositionBlocked(const engine::Vector3& position) const;
  bool IsPositionBlockedSafe(const engine::Vector3& position) const;
  void CheckAndRemoveFarVehicles();
  // The player sits in it, rides it or is it.
  bool IsPlayersVehicle(const engine::GameObject& vehicle) const;

  static void Reflect(engine::TypeBuilder<VehicleSpawner>& t);

 private:
  void Place(const engine::Vector3& position, bool copy);
  void EvictOverflow();
  engine::Routine Manage();
  engine::Routine RemoveLater(engine::Ref<engine::GameObject> car);
};
