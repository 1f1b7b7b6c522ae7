#pragma once
// One zone of a multiple-zone spawner: a small spawner of its own on the zone's centre, with its
// members, count, countdown and gates, placing members within the zone radius and sharing the
// main spawner's loot table, waypoint area and events. Refills only once it is empty.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "missions/spawner/vSpawnerTypes.h"

namespace Corvalix {

class vSpawnerSettings;

class vZonePosition : public engine::Behaviour {
  ENGINE_COMPONENT(vZonePosition, engine::Behaviour)
 public:
  bool DeactivateGeneratorKillingBoss = false;
  engine::Ref<vSpawnerSettings> AISpawner;  // the main spawner
  vGroupAIPtr AIPrefab;                     // the zone's group
  vTypeSpawner SpawnType = vTypeSpawner::FSM_AI;
  vGenerationSystem UsePoolingsystem = vGenerationSystem::Instantiate_All_Objects;
  bool PlayerInArea = false;
  float PlayerDist = 0;
  float AIDetectPlayerRadius = 50;
  bool DisableAIOnRadiusDetection = true;
  bool GenerateAIOnRadiusAreaSpawner = false;
  int MaxSpawn = 1;
  float AutomaticPositionSpawnRadius = 50;  // the zone radius
  bool RandomMaxSpawner = false;
  int minutes = 1, seconds = 0;
  bool TimeToFirtSpawn = false;
  int SecondsFistSpawn = 100;  // frames
  std::vector<vFsmAI> PoolingSpawnedListZone;
  int spawned = 0;
  int m = 0, s = 0;
  float DistplayertoRespanw = 0;
  bool ObjectDestroyed = false;
  float SecondsToRespawn = 10;  // frames
  float respawnTime = 0;
  int ControlUpdate = 1;
  bool InitGame = false;
  engine::Vector3 startingPosition;
  int objectsToCreate = 0;
  engine::Vector3 objectPosition;
  engine::Ref<engine::Transform> Pool;  // the main spawner; members use the zone as theirs
  vFsmAI _ai;
  vLootType _item;
  engine::Ref<engine::GameObject> _AIInst;
  bool BossGenerate = false;
  std::string TagPlayer = "Player";
  int aiNoDrop = 0;

  void Update() override;
  void InitZone();
  void CreatePool();
  void GetPooledObject();
  void spawnObjects();
  void startTimer();
  void UpdateTimerZone();
  void NewPosition();
  void RemoveDeadPooling();
  void incrementObjectsDestroyed() { ObjectDestroyed = true; }

  vFsmAI PickLootDropFSMAIPrefabs();
  vFsmAI PickLootDropFSMPooling();
  vLootType PickLootDropTable();
  vFsmAI GetMaxIndexPrefabs();
  vFsmAI GetMaxIndexPooling();
  vLootType GetMaxIndexTable();
  void PickNoFSMAIPrefabs();
  void PickNoFSMAIPrefabsPooling();

  static void Reflect(engine::TypeBuilder<vZonePosition>& t);

 private:
  void GateA();
  void GateB();
  void Tick() {
    if (respawnTime > 0) respawnTime -= 1;
  }
  engine::GameObject* Make(const engine::GameObject& prefab, bool boss);
  void MakeMember(bool firstBatch);
  void MakeBosses();
};

}  // namespace Corvalix
