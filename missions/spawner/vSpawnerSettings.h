#pragma once
// Keeps a population of AI characters, or of item pickups, alive round one place: at hand-placed
// positions, within a radius, in several zones or at terrain sites; continuously or in waves;
// after a minutes:seconds countdown; with bosses and loot; instantiating new members or reusing
// dead ones. Members far from the hero are switched off until he comes near. The hero is the
// skins handler's selected player.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "missions/spawner/vSpawnerTypes.h"

namespace engine {
class Text;
class TerrainCollider;
}  // namespace engine

namespace Corvalix {

class vSpawnerSettings;
class vManualPosition;

// Organises spawners in the editor; nothing at run time.
class vFsmAISpawner : public engine::Behaviour {
  ENGINE_COMPONENT(vFsmAISpawner, engine::Behaviour)
 public:
  std::string GroupName;
  int GroupToEdit = 0;
  std::vector<engine::Ref<vSpawnerSettings>> ClickHereSpawnerSettingsList;
  std::vector<vGroupAIPtr> GroupAIs;
};

class vSpawnerSettings : public engine::Behaviour {
  ENGINE_COMPONENT(vSpawnerSettings, engine::Behaviour)
 public:
  int IDPositionList = 0;  // editor
  bool DeactivateGeneratorKillingBoss = false;
  vGenerationSystem UsePoolingsystem = vGenerationSystem::Instantiate_All_Objects;
  vTypeSpawner SpawnType = vTypeSpawner::FSM_AI;
  vPositionType SpawnPosition = vPositionType::Manual;
  vSpawnerType TypeSpawn = vSpawnerType::ContinuousSpawner;
  vGroupAIPtr AIPrefab;
  engine::Ref<vFsmAISpawner> AISpawner;  // editor
  float AIDetectPlayerRadius = 80;
  engine::Color AIDetectPlayerGizmoColor{0, 0, 1, 1};
  bool DisableAIOnRadiusDetection = true;
  bool GenerateAIOnRadiusAreaSpawner = false;  // spawn only while the hero is inside
  int MaxSpawn = 1;
  bool KeepMaxSpawn = false;
  bool RandomMaxSpawner = false;
  int minutes = 1, seconds = 0;
  bool TimeToFirtSpawn = false;
  int SecondsFistSpawn = 100;  // frames before that first spawn
  int WavesSpawnerAmount = 0;
  std::vector<vWave> Waves;
  engine::Ref<engine::Text> TextTime, TextWave;
  std::vector<engine::Ref<engine::Transform>> TransfornManualPositionSpawn;
  float AutomaticPositionSpawnRadius = 50;
  engine::Color RadiusGizmoColor{0, 0, 1, 1}, ZoneGizmoColor{0, 0, 0, 1};
  std::vector<vSpanerZone> ZoneToSpawn;
  engine::Ref<kit::chr::WaypointArea> WaypointArea;
  std::vector<vFsmAI> PoolingSpawnedList;
  int spawned = 0;  // live ordinary members, bosses excluded
  int m = 0, s = 0;
  bool PlayerInArea = false;
  int ControlWave = 0;  // the next wave
  engine::Event<> onSpawn, onWaveStart, onWaveEnd, onPlayerEnterRadiusAreaSpawner, onPlayerExitRadiusAreaSpawner;
  float SecondsToRespawn = 10;  // frames of demand after a spawn before a new countdown
  int indexOfDestination = 0;
  float respawnTime = 0;
  float DistplayertoRespanw = 0;
  bool ObjectDestroyed = false;  // a spawn is wanted
  int ControlUpdate = 1;         // 1 ready, 2 countdown started
  bool InitGame = false;         // countdown running
  bool Eject1 = true;            // the end-of-waves event is still due
  float PlayerDist = 0;
  engine::Vector3 startingPosition;
  int objectsToCreate = 0;
  engine::Vector3 objectPosition;
  float objectPositionTerrain = 0;
  engine::Vector3 treeSite;
  engine::Ref<engine::TerrainCollider> TerrainData;
  std::vector<engine::Vector3> possibleTreeSites;
  vPlacingSetting placing = vPlacingSetting::UseMinimumThresholdOnly;
  float AttitudeToStartPlacing = 0, AttitudeToStopPlacing = 0;
  bool EnableLootsystem = false;
  std::vector<vLootType> table;
  engine::Ref<engine::GameObject> collectionObject;  // the loot container
  engine::Event<> onCreate;                          // a loot container was made
  vFsmAI _ai;
  vLootType _item;
  engine::Ref<engine::GameObject> _AIInst;
  std::string TagPlayer = "Player";  // copied on; the hero is found through the skins handler
  bool DestroyGameObject = false;
  bool BossGenerate = false;
  int aiNoDrop = 0;

  void Start() override;
  void Update() override;

  void CreatePool();
  void GetPooledObject();
  void spawnObjects();
  void startTimer();
  void UpdateTimer();
  void WriteTimer(int minutes, int seconds);
  void NewPosition();
  void RemoveDeadPooling();
  void incrementObjectsDestroyed();

  vFsmAI PickLootDropFSMAIPrefabs();
  vFsmAI PickLootDropFSMAIPrefabsWave();
  vFsmAI PickLootDropFSMPooling();
  vLootType PickLootDropTable();
  vFsmAI GetMaxIndexPrefabs();
  vFsmAI GetMaxIndexWave();
  vFsmAI GetMaxIndexPooling();
  vLootType GetMaxIndexTable();
  void PickNoFSMAIPrefabs();
  void PickNoFSMAIPrefabsPooling();
  void PickNoFSMAIPrefabsWave();

  // The hero, or missing (the failure text is logged).
  static engine::Ref<engine::Transform> Hero();
  static void LogNoHero();
  // The spawner's PlayerInArea from its manual watchers: inside any of them.
  void UpdateManualArea();

  static void Reflect(engine::TypeBuilder<vSpawnerSettings>& t);

 private:
  int Limit() const;
  void TrackAutomatic();
  void Demand();
  void GateA();
  void GateB();
  void Tick() {
    if (respawnTime > 0) respawnTime -= 1;
  }
  engine::GameObject* Make(const engine::GameObject& prefab, bool boss);
  void MakeBosses(const vBoss& boss, int wave);
  void MakeMember(bool firstBatch);
  void ReuseMember(int index);
  void EndCycle(bool waveBoss);
  std::vector<engine::Ref<vManualPosition>> watchers_;
};

}  // namespace Corvalix
