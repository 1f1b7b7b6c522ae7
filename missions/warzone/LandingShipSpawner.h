#pragma once
// Sends the warzone's landing craft in: every spawnInterval the next craft kind of the level takes
// a free spawn point of its kind (held until that craft has gone), unless the warzone is at its
// soldier capacity. Also tells a warzone jeep which return point to drive back to.
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class LandingShipSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(LandingShipSpawner, engine::Behaviour)
 public:
  enum class VehicleType { Ship = 0, Boat = 1, Helicopter = 2 };
  struct LevelShipConfig {
    int level = 0;
    int maxSoldiers = 0;  // not read: the capacity is the handler's
    std::vector<VehicleType> allowedVehicles;  // in turn order
  };

  static engine::Ref<LandingShipSpawner> instance;

  std::vector<engine::Ref<engine::GameObject>> landingShipPrefabs;  // one drawn for each ship
  engine::Ref<engine::GameObject> landingBoatPrefab, landingHelicopterPrefab;
  std::vector<engine::Ref<engine::Transform>> shipSpawnPoints, boatSpawnPoints, helicopterSpawnPoints;
  // Spawn point i of a kind lands at destination i of that kind.
  std::vector<engine::Ref<engine::Transform>> shipDestinationPoints, boatDestinationPoints, helicopterDestinationPoints;
  std::vector<engine::Ref<engine::Transform>> jeepReturnPoints;
  int level = 1;
  float spawnInterval = 5;
  std::vector<LevelShipConfig> levelConfigs;
  std::vector<VehicleType> allowedVehicleTypes;  // the current level's kinds
  int vehicleIndex = 0;                          // the next kind's place in allowedVehicleTypes
  std::set<int> reservedShipSpawnPoints, reservedBoatSpawnPoints, reservedHelicopterSpawnPoints;
  std::vector<engine::Ref<engine::GameObject>> activeVehicles;  // since last cleared, gone ones too

  void SetLevel(int newLevel);
  void StartLevel();
  // Stops the spawn routine; the warzone calls it on completion and exit.
  void StopSpawning();
  void InitializeLevel(int forLevel);
  void SpawnVehicle(VehicleType kind);
  void TrySpawnShip();
  void TrySpawnBoat();
  void TrySpawnHelicopter();
  static int GetAvailableSpawnPoint(const std::vector<engine::Ref<engine::Transform>>& points, const std::set<int>& reserved);
  void SpawnShip(engine::Transform& spawn, engine::Transform& destination, int index);
  void SpawnBoat(engine::Transform& spawn, engine::Transform& destination, int index);
  void SpawnHelicopter(engine::Transform& spawn, engine::Transform& destination, int index);
  static void ReleaseSpawnPoint(int index, std::set<int>& reserved) { reserved.erase(index); }
  void RemoveAllVehicles();
  bool isSpawning() const { return spawning_; }

  // The nearest return point; the earlier entry on a tie; none when there are none.
  engine::Ref<engine::Transform> GetJeepReturnPoint(const engine::Transform& jeep) const;
  int GetActiveBoatCount() const;
  int GetActiveShipCount() const;
  int GetActiveJeepCount() const;

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(engine::TypeBuilder<LandingShipSpawner>& t);

 private:
  engine::Routine SpawnRoutine();
  void StartSpawning();
  bool spawning_ = false;
};
