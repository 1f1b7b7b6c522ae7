#pragma once
// The wave spawner's enumerations and records: AI kinds with their selection weights, bosses,
// loot entries, waves, groups of AI kinds and spawn zones.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/character/Inventory.h"

namespace kit::chr {
class WaypointArea;
}

namespace Corvalix {

enum class vPositionType : int { Manual = 0, Automatic = 1, MultipleZones = 2, TerrainBiome = 3 };
enum class vSpawnerType : int { ContinuousSpawner = 0, WavesSpawner = 1 };
enum class vTypeSpawner : int { FSM_AI = 0, Pickup_Item = 1 };
enum class vGenerationSystem : int { Object_Pooling = 0, Instantiate_All_Objects = 1 };
enum class vPlacingSetting : int { UseMinimumThresholdOnly = 0, UseMaximumThresholdOnly = 1, UseAllMapHeight = 2 };

// In a group the template of one AI kind; in a member list the live instance.
struct vFsmAI {
  engine::Ref<engine::GameObject> AIPrefab;
  int dropRate = 0;  // selection weight, 0 to 100
  vFsmAI() = default;
  vFsmAI(engine::Ref<engine::GameObject> prefab, int rate) : AIPrefab(std::move(prefab)), dropRate(rate) {}
};

struct vBoss {
  engine::Ref<engine::GameObject> AIPrefab;
  int Amount = 0;  // bosses per spawn
  vBoss() = default;
  vBoss(engine::Ref<engine::GameObject> prefab, int amount) : AIPrefab(std::move(prefab)), Amount(amount) {}
};

struct vLootType {
  kit::chr::ItemPtr item;  // id, stackable flag and drop object are read
  int min = 1, max = 1;
  int dropRate = 100;  // chance in 100
  vLootType() = default;
  explicit vLootType(kit::chr::ItemPtr i) : item(std::move(i)) {}
};

// A data asset shared by spawners and waves.
struct vGroupAI {
  bool UseDropRate = true;
  bool Boss = false;
  vBoss AIBoss;
  std::string NameGroup;
  std::vector<vFsmAI> AIPrefab;
};
using vGroupAIPtr = std::shared_ptr<vGroupAI>;

struct vWave {
  int NumWave = 0;
  std::string Name;
  bool UseDifferentMaxSpawn = false;
  bool KillAllAiByKillingTheBoss = false;
  int ZoneMaxSpawn = 1;
  vGroupAIPtr AIPrefab;
  vWave() = default;
  vWave(int number, std::string name, bool useDifferent, int count, vGroupAIPtr group)
      : NumWave(number), Name(std::move(name)), UseDifferentMaxSpawn(useDifferent), ZoneMaxSpawn(count),
        AIPrefab(std::move(group)) {}
};

struct vSpanerZone {
  std::string NameArea;
  engine::Ref<engine::Transform> TransfornZonePositionSpawn;  // the zone centre
  float ZoneRadius = 15;
  bool UseDifferentMaxSpawn = false;
  int ZoneMaxSpawn = 1;
  vGroupAIPtr AIPrefab;
  bool DeactivateGeneratorKillingBossZone = false;
  vSpanerZone() = default;
  vSpanerZone(std::string name, engine::Ref<engine::Transform> centre, float radius, bool useDifferent, int max,
              vGroupAIPtr group, bool bossStops)
      : NameArea(std::move(name)), TransfornZonePositionSpawn(std::move(centre)), ZoneRadius(radius),
        UseDifferentMaxSpawn(useDifferent), ZoneMaxSpawn(max), AIPrefab(std::move(group)),
        DeactivateGeneratorKillingBossZone(bossStops) {}
};

// The weighted pick: the entry with the largest weight not above the draw (0 to 99), the
// earlier on a tie; failing that the first positive weight, else the first. -1 for none.
int WeightedIndex(const std::vector<int>& weights, int draw);
// Members to make in one cycle: 1 up to (not including) the limit when random, else what is missing.
int CountToCreate(bool random, int limit, int spawned);

}  // namespace Corvalix
