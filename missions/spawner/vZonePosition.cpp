/*
 * Runs one spawn zone with its own countdown, member list, bosses and hero tracking. The main
 * spawner's Start fills in the settings and then calls InitZone, which may build the pool; after
 * that Update drives the zone by itself. A demand is raised once the zone is empty, passes GateA
 * or GateB, counts down in UpdateTimerZone and ends in GetPooledObject. The zone still reads the
 * pooling mode, loot table and waypoint area from AISpawner, and raises its spawn, enter and exit
 * events there.
 */
#include "missions/spawner/vZonePosition.h"

#include <algorithm>

#include "abilities/ai/qvControlAI.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "kits/character/HealthController.h"
#include "missions/spawner/vObjectPooling.h"
#include "missions/spawner/vSpawnerSettings.h"

using namespace engine;

namespace Corvalix {

namespace {
// Needs a list with at least one entry, since the -1 for an empty one would be used as an index.
template <class T, class F>
int Weighted(const std::vector<T>& list, F weightOf) {
  std::vector<int> w;
  for (const T& e : list) w.push_back(weightOf(e));
  return WeightedIndex(w, Random::Range(0, 100));
}
int Rate(const vFsmAI& e) { return e.dropRate; }
int LootRate(const vLootType& e) { return e.dropRate; }
}  // namespace

void vZonePosition::Reflect(TypeBuilder<vZonePosition>& t) {
  t.Op("UpdateTimerZone", &vZonePosition::UpdateTimerZone).Op("spawnObjects", &vZonePosition::spawnObjects);
}

// Expects the settings to be in place already. startingPosition is taken once, so moving the zone
// later does not move the spawn area.
void vZonePosition::InitZone() {
  startingPosition = transform().position();
  if (GenerateAIOnRadiusAreaSpawner) DistplayertoRespanw = AIDetectPlayerRadius + 5;
  if (AISpawner && AISpawner->UsePoolingsystem == vGenerationSystem::Object_Pooling) CreatePool();
}

// RemoveDeadPooling comes first because it refreshes PlayerInArea and PlayerDist for the gates.
// Demand needs an empty zone: with a limit of 5 and 2 alive nothing is asked for.
void vZonePosition::Update() {
  RemoveDeadPooling();
  if (spawned == 0) ObjectDestroyed = true;
  if (!GenerateAIOnRadiusAreaSpawner && !PlayerInArea) GateA();
  if (GenerateAIOnRadiusAreaSpawner && PlayerInArea) GateB();
}

// Used while the hero is outside and the radius flag is off. It takes ControlUpdate from 1 to 2 so
// that a running countdown is not started again on the next frame.
void vZonePosition::GateA() {
  if (!ObjectDestroyed) return;
  if (TimeToFirtSpawn) {
    Tick();
    if (respawnTime > 0) return;
    // The first test stops the counter at 0; the second lets through only the call that takes it
    // from 1 to 0.
    if (SecondsFistSpawn <= 0 || --SecondsFistSpawn != 0) return;
    if (ControlUpdate != 1) return;
    ControlUpdate = 2;
    startTimer();
    if (TimeToFirtSpawn) return;
  }
  Tick();
  if (respawnTime <= 0 && ControlUpdate == 1) {
    ControlUpdate = 2;
    startTimer();
  }
}

// The variant for a hero inside the area. It also asks for PlayerDist below DistplayertoRespanw,
// which InitZone sets to the detection radius plus 5.
void vZonePosition::GateB() {
  if (!ObjectDestroyed) return;
  if (TimeToFirtSpawn) {
    if (SecondsFistSpawn <= 0 || --SecondsFistSpawn != 0) return;
    Tick();
    if (respawnTime > 0) return;
    if (!(PlayerDist < DistplayertoRespanw) || ControlUpdate != 1) return;
    ControlUpdate = 2;
    startTimer();
    if (TimeToFirtSpawn) return;
  }
  Tick();
  if (respawnTime <= 0 && PlayerDist < DistplayertoRespanw && ControlUpdate == 1) {
    ControlUpdate = 2;
    startTimer();
  }
}

void vZonePosition::startTimer() {
  InitGame = true;
  // The first spawn happens at once, and InitGame is then turned off, so the call scheduled below
  // ends without counting.
  if (TimeToFirtSpawn) {
    TimeToFirtSpawn = false;
    ObjectDestroyed = false;
    respawnTime = SecondsToRespawn;
    GetPooledObject();
    InitGame = false;
  }
  m = minutes;
  s = std::max(seconds, 5);
  // Removes a call left over from the previous countdown, which would otherwise keep running
  // beside the new one and take off two steps a second.
  CancelInvoke("UpdateTimerZone");
  Invoke("UpdateTimerZone", 1);
}

void vZonePosition::UpdateTimerZone() {
  if (!InitGame) return;
  // With 0 minutes and 12 seconds the twelfth call spawns. With minutes left, reaching 0 takes one
  // off and carries on from 59.
  if (--s < 1) {
    if (m != 0) {
      --m;
      s = 59;
    } else {
      ObjectDestroyed = false;
      respawnTime = SecondsToRespawn;
      GetPooledObject();
      InitGame = false;
    }
  }
  Invoke("UpdateTimerZone", 1);
}

// Spawns without a countdown, but GetPooledObject still applies the zone's limit.
void vZonePosition::spawnObjects() {
  ObjectDestroyed = false;
  respawnTime = SecondsToRespawn;
  GetPooledObject();
}

GameObject* vZonePosition::Make(const GameObject& prefab, bool boss) {
  GameObject& g = Instantiate(prefab, objectPosition, Quaternion::identity);
  g.SetActive(true);
  // Every zone member, boss or not, becomes a child of the zone, because RemoveDeadPooling finds
  // the members to switch on or off by walking the children.
  g.transform().SetParent(&transform(), true);
  auto& member = g.AddComponent<vObjectPoolingZone>();
  member.AISpawner = Ref<vZonePosition>(*this);
  member.Pool = Ref<Transform>(transform());
  member.Boss = boss;
  _AIInst = Ref<GameObject>(g);
  return &g;
}

// Makes one member at objectPosition and counts it. It returns without counting when there is no
// group, table or usable prefab, so a batch can end up smaller than planned.
void vZonePosition::MakeMember(bool firstBatch) {
  GameObject* g = nullptr;
  int rate = 0;
  if (SpawnType == vTypeSpawner::FSM_AI) {
    if (!AIPrefab || AIPrefab->AIPrefab.empty()) return;
    if (AIPrefab->UseDropRate)
      _ai = PickLootDropFSMAIPrefabs();
    else
      PickNoFSMAIPrefabs();
    if (!_ai.AIPrefab) return;
    rate = _ai.dropRate;
    g = Make(*_ai.AIPrefab, false);
    if (AISpawner && AISpawner->WaypointArea)
      if (auto control = g->GetComponent<com::tarvel::games::qvControlAI>())
        control->SetWaypointArea(AISpawner->WaypointArea);
  } else {
    if (!AISpawner || AISpawner->table.empty()) return;
    const auto& table = AISpawner->table;
    _item = (!firstBatch && table.size() <= 1) ? table[Random::Range(0, static_cast<int>(table.size()))]
                                               : PickLootDropTable();
    if (!_item.item || !_item.item->dropObject) return;
    rate = _item.dropRate;
    g = Make(*_item.item->dropObject, false);
  }
  PoolingSpawnedListZone.emplace_back(Ref<GameObject>(*g), rate);
  ++spawned;
}

// Callers must have checked AIPrefab, which is used here without a test. Bosses are not added to
// the member list or to spawned.
void vZonePosition::MakeBosses() {
  for (int i = 0; i < AIPrefab->AIBoss.Amount; ++i) {
    NewPosition();
    if (AIPrefab->AIBoss.AIPrefab) Make(*AIPrefab->AIBoss.AIPrefab, true);
  }
  BossGenerate = true;
}

// Builds the first batch as if the zone were empty. Unlike the main spawner's version it raises no
// onSpawn and leaves ControlUpdate alone.
void vZonePosition::CreatePool() {
  objectsToCreate = CountToCreate(RandomMaxSpawner, MaxSpawn, 0);
  for (int i = 0; i < objectsToCreate; ++i) {
    NewPosition();
    MakeMember(true);
  }
  if (AISpawner && AISpawner->UsePoolingsystem == vGenerationSystem::Object_Pooling &&
      AISpawner->TypeSpawn == vSpawnerType::ContinuousSpawner && AIPrefab && AIPrefab->Boss && !BossGenerate)
    MakeBosses();
}

void vZonePosition::GetPooledObject() {
  if (spawned >= MaxSpawn) {
    ControlUpdate = 1;  // ready again, as the main spawner
    return;
  }
  // With a limit of 4 and 1 alive this gives 3; in random mode it gives 1 to 3, whatever is alive.
  objectsToCreate = CountToCreate(RandomMaxSpawner, MaxSpawn, spawned);
  const bool pooling = AISpawner && AISpawner->UsePoolingsystem == vGenerationSystem::Object_Pooling;
  for (int i = 0; i < objectsToCreate; ++i) {
    NewPosition();
    if (!pooling) {
      MakeMember(false);
      continue;
    }
    if (PoolingSpawnedListZone.empty()) continue;
    int pick = 0;
    if (SpawnType == vTypeSpawner::FSM_AI && AIPrefab && !AIPrefab->UseDropRate) {
      PickNoFSMAIPrefabsPooling();
      // The cursor already points past the member just taken, so one is subtracted to get its
      // index.
      pick = std::max(0, aiNoDrop - 1);
    } else if (SpawnType == vTypeSpawner::FSM_AI || PoolingSpawnedListZone.size() > 1) {
      pick = Weighted(PoolingSpawnedListZone, Rate);
    } else {
      pick = Random::Range(0, static_cast<int>(PoolingSpawnedListZone.size()));
    }
    auto freeAt = [&](int k) {
      const auto& g = PoolingSpawnedListZone[k].AIPrefab;
      auto member = g ? g->GetComponent<vObjectPoolingZone>() : Ref<vObjectPoolingZone>();
      return member && member->onDeadAI;
    };
    const int n = static_cast<int>(PoolingSpawnedListZone.size());
    // Takes the picked member if it is dead and so free, then a free one with the same rate, then
    // any free one. If all are in use, this round adds nobody.
    int use = freeAt(pick) ? pick : -1;
    for (int k = 0; k < n && use < 0; ++k)
      if (PoolingSpawnedListZone[k].dropRate == PoolingSpawnedListZone[pick].dropRate && freeAt(k)) use = k;
    for (int k = 0; k < n && use < 0; ++k)
      if (freeAt(k)) use = k;
    if (use < 0) continue;
    GameObject& g = *PoolingSpawnedListZone[use].AIPrefab;
    g.transform().SetPosition(objectPosition);
    g.SetActive(true);
    g.GetComponent<vObjectPoolingZone>()->EnableAI(true);
    ++spawned;
  }
  // Made here whatever the spawner type, while CreatePool makes bosses for a continuous spawner
  // only. BossGenerate keeps the two from both doing it.
  if (AIPrefab && AIPrefab->Boss && !BossGenerate) MakeBosses();
  ControlUpdate = 1;
  if (AISpawner) AISpawner->onSpawn.Invoke();
}

// Picks a point in a square around the zone centre, for a radius of 15 from -15 to 15 on both
// axes. The raw point is kept if no mesh lies within 1000.
void vZonePosition::NewPosition() {
  const float r = AutomaticPositionSpawnRadius;
  objectPosition = startingPosition + Vector3(Random::Range(-r, r), 0.2f, Random::Range(-r, r));
  NavMeshHit hit;
  if (NavMesh::SamplePosition(objectPosition, hit, 1000, NavMesh::AllAreas)) objectPosition = hit.position;
}

void vZonePosition::RemoveDeadPooling() {
  Ref<Transform> hero = vSpawnerSettings::Hero();
  if (hero) {
    PlayerDist = Vector3::Distance(transform().position(), hero->position());
    // Distance exactly equal to the radius changes nothing, so the events are raised on real
    // crossings only.
    if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
      PlayerInArea = false;
      if (AISpawner) AISpawner->onPlayerExitRadiusAreaSpawner.Invoke();
    } else if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
      PlayerInArea = true;
      if (AISpawner) AISpawner->onPlayerEnterRadiusAreaSpawner.Invoke();
    }
    if (DisableAIOnRadiusDetection)
      for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().GetChild(i).gameObject();
        auto member = child.GetComponent<vObjectPoolingZone>();
        // A dead member is left alone, since it waits for reuse and must not be switched on by
        // distance.
        if (!member || member->onDeadAI) continue;
        const float d = Vector3::Distance(child.transform().position(), hero->position());
        if (d > AIDetectPlayerRadius && child.activeSelf()) child.SetActive(false);
        else if (d <= AIDetectPlayerRadius && !child.activeSelf()) child.SetActive(true);
      }
  } else {
    vSpawnerSettings::LogNoHero();
  }
  // Runs even without a hero. Pooled members stay listed after death, because GetPooledObject
  // looks for them there.
  if (AISpawner && AISpawner->UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
    const bool ai = SpawnType == vTypeSpawner::FSM_AI;
    std::erase_if(PoolingSpawnedListZone, [&](const vFsmAI& r) {
      if (!r.AIPrefab) return true;
      if (!ai) return false;
      auto health = r.AIPrefab->GetComponent<kit::chr::HealthController>();
      return health && health->isDead();
    });
  }
}

vFsmAI vZonePosition::PickLootDropFSMAIPrefabs() {
  if (!AIPrefab || AIPrefab->AIPrefab.empty()) return {};
  return AIPrefab->AIPrefab[Weighted(AIPrefab->AIPrefab, Rate)];
}
vFsmAI vZonePosition::PickLootDropFSMPooling() {
  if (PoolingSpawnedListZone.empty()) return {};
  return PoolingSpawnedListZone[Weighted(PoolingSpawnedListZone, Rate)];
}
vLootType vZonePosition::PickLootDropTable() {
  if (!AISpawner || AISpawner->table.empty()) return {};
  return AISpawner->table[Weighted(AISpawner->table, LootRate)];
}
// Returns the first entry with a positive rate, not the highest: rates 0, 30 and 60 give the 30.
// The first entry serves when none is positive.
vFsmAI vZonePosition::GetMaxIndexPrefabs() {
  if (AIPrefab)
    for (const auto& e : AIPrefab->AIPrefab)
      if (e.dropRate > 0) return e;
  return AIPrefab && !AIPrefab->AIPrefab.empty() ? AIPrefab->AIPrefab.front() : vFsmAI{};
}
vFsmAI vZonePosition::GetMaxIndexPooling() {
  for (const auto& e : PoolingSpawnedListZone)
    if (e.dropRate > 0) return e;
  return PoolingSpawnedListZone.empty() ? vFsmAI{} : PoolingSpawnedListZone.front();
}
vLootType vZonePosition::GetMaxIndexTable() { return AISpawner ? AISpawner->GetMaxIndexTable() : vLootType{}; }
// Takes entries in turn: with 2 kinds the order is 0, 1, 0. Without a group _ai keeps its earlier
// value.
void vZonePosition::PickNoFSMAIPrefabs() {
  if (!AIPrefab || AIPrefab->AIPrefab.empty()) return;
  if (aiNoDrop >= static_cast<int>(AIPrefab->AIPrefab.size())) aiNoDrop = 0;
  _ai = AIPrefab->AIPrefab[aiNoDrop++];
}
// Shares aiNoDrop with the group pick above, so the wrap check is also what keeps a cursor left by
// a longer list in range.
void vZonePosition::PickNoFSMAIPrefabsPooling() {
  if (PoolingSpawnedListZone.empty()) return;
  if (aiNoDrop >= static_cast<int>(PoolingSpawnedListZone.size())) aiNoDrop = 0;
  _ai = PoolingSpawnedListZone[aiNoDrop++];
}

}  // namespace Corvalix
