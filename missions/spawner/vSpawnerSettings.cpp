/*
 * Runs the spawner's cycle: decide whether members are wanted, hold that demand through a frame
 * delay and a countdown, then make or reuse members. Start prepares the chosen position mode and,
 * when pooling, makes the first batch at once. Update then calls Demand, which raises
 * ObjectDestroyed, and GateA or GateB, which start the countdown; UpdateTimer leads on to
 * spawnObjects, GetPooledObject and EndCycle. ControlUpdate is the lock between these steps: a
 * gate sets it to 2 and the end of the cycle puts it back to 1. With MultipleZones the work goes
 * to vZonePosition components and Update returns at once.
 */
#include "missions/spawner/vSpawnerSettings.h"

#include <algorithm>
#include <string>

#include "abilities/ai/qvControlAI.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/HealthController.h"
#include "missions/spawner/vManualPosition.h"
#include "missions/spawner/vObjectPooling.h"
#include "missions/spawner/vZonePosition.h"

using namespace engine;

namespace Corvalix {

// Walks down from the draw until a weight equals it, so a weight covers the draws from itself to
// just below the next larger one. With weights 20, 50 and 80 a draw of 60 gives index 1 and a draw
// of 85 gives index 2.
int WeightedIndex(const std::vector<int>& weights, int draw) {
  if (weights.empty()) return -1;
  for (int v = draw; v >= 1; --v)
    for (std::size_t i = 0; i < weights.size(); ++i)
      if (weights[i] == v) return static_cast<int>(i);
  // Reached when no positive weight is at or below the draw: weights 20, 50 and 80 with a draw of
  // 10 give index 0. Weights of 0 or less are passed over here as well.
  for (std::size_t i = 0; i < weights.size(); ++i)
    if (weights[i] > 0) return static_cast<int>(i);
  return 0;
}

// The random count ignores spawned: a limit of 5 gives 1 to 4, and a limit of 1 or less still
// gives 1. Otherwise a limit of 5 with 3 alive gives 2, and a negative result makes the callers'
// loops run zero times.
int CountToCreate(bool random, int limit, int spawned) {
  if (random) return limit <= 1 ? 1 : Random::Range(1, limit);
  return limit - spawned;
}

namespace {
// The list must not be empty, because WeightedIndex would return -1 and callers use the result
// directly as an index.
template <class T, class F>
int Weighted(const std::vector<T>& list, F weightOf) {
  std::vector<int> w;
  w.reserve(list.size());
  for (const T& e : list) w.push_back(weightOf(e));
  return WeightedIndex(w, Random::Range(0, 100));
}
int Rate(const vFsmAI& e) { return e.dropRate; }
int LootRate(const vLootType& e) { return e.dropRate; }

// Searches the nav mesh within 1000 of the point and returns the point unchanged when nothing is
// found.
Vector3 OnMesh(const Vector3& p) {
  NavMeshHit hit;
  if (NavMesh::SamplePosition(p, hit, 1000, NavMesh::AllAreas)) return hit.position;
  return p;
}
}  // namespace

// UpdateTimer is registered under the same string that Invoke and CancelInvoke are given, so a
// rename has to change all of them together.
void vSpawnerSettings::Reflect(TypeBuilder<vSpawnerSettings>& t) {
  t.Op("UpdateTimer", &vSpawnerSettings::UpdateTimer)
      .Op("spawnObjects", &vSpawnerSettings::spawnObjects)
      .Op("incrementObjectsDestroyed", &vSpawnerSettings::incrementObjectsDestroyed);
}

// An empty result covers both a missing handler and a hero not selected, so test it before use.
Ref<Transform> vSpawnerSettings::Hero() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins && skins->SelectedPlayer) return Ref<Transform>(skins->SelectedPlayer->transform());
  return {};
}

void vSpawnerSettings::LogNoHero() {
  Log::Error(
      "Ostrevan: Player Tag not found in the scene, the system will not work, select another in general "
      "configuration tab");
}

void vSpawnerSettings::Start() {
  startingPosition = transform().position();
  switch (SpawnPosition) {
    case vPositionType::Manual:
    case vPositionType::Automatic: {
      // With no minutes the countdown is raised to at least 5 seconds, so 0:03 becomes 0:05. Where
      // minutes are set, startTimer still applies its own floor to the seconds.
      if (UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects && minutes <= 0 && seconds <= 4) seconds = 5;
      if (TextTime) TextTime->text.clear();
      if (TextWave) TextWave->text.clear();
      // Lets GateB accept a hero up to 5 beyond the detection radius: 80 gives 85. Update calls
      // GateB only when this flag is set, so the distance is not needed otherwise.
      if (GenerateAIOnRadiusAreaSpawner) DistplayertoRespanw = AIDetectPlayerRadius + 5;
      // Gives every existing hand-placed position a watcher that points back here.
      // UpdateManualArea later merges the watchers into one PlayerInArea and one PlayerDist.
      if (SpawnPosition == vPositionType::Manual)
        for (const auto& p : TransfornManualPositionSpawn) {
          if (!p) continue;
          auto& w = p->gameObject().AddComponent<vManualPosition>();
          w.AISpawner = Ref<vSpawnerSettings>(*this);
          w.AIDetectPlayerRadius = AIDetectPlayerRadius;
          w.TagPlayer = TagPlayer;
          watchers_.emplace_back(w);
        }
      if (UsePoolingsystem == vGenerationSystem::Object_Pooling) {
        // Pooling has a higher floor of 10 seconds, and its first batch is made now, before any
        // countdown.
        if (minutes <= 0 && seconds <= 9) seconds = 10;
        CreatePool();
      }
      break;
    }
    case vPositionType::MultipleZones:
      // Copies the settings to a component on each zone centre, so later changes to this spawner's
      // copied fields don't reach the zones. Entries without a centre are skipped.
      for (const vSpanerZone& z : ZoneToSpawn) {
        if (!z.TransfornZonePositionSpawn) continue;
        auto& zone = z.TransfornZonePositionSpawn->gameObject().AddComponent<vZonePosition>();
        zone.AISpawner = Ref<vSpawnerSettings>(*this);
        zone.AIDetectPlayerRadius = AIDetectPlayerRadius;
        zone.DisableAIOnRadiusDetection = DisableAIOnRadiusDetection;
        zone.GenerateAIOnRadiusAreaSpawner = GenerateAIOnRadiusAreaSpawner;
        zone.MaxSpawn = z.UseDifferentMaxSpawn ? z.ZoneMaxSpawn : MaxSpawn;
        zone.RandomMaxSpawner = RandomMaxSpawner;
        zone.minutes = minutes;
        zone.AutomaticPositionSpawnRadius = z.ZoneRadius;
        zone.AIPrefab = z.AIPrefab;
        zone.seconds = seconds;
        zone.TimeToFirtSpawn = TimeToFirtSpawn;
        zone.SecondsFistSpawn = SecondsFistSpawn;
        zone.Pool = Ref<Transform>(transform());
        zone.SpawnType = SpawnType;
        zone.TagPlayer = TagPlayer;
        zone.UsePoolingsystem = UsePoolingsystem;
        zone.DeactivateGeneratorKillingBoss = z.DeactivateGeneratorKillingBossZone;
        // Must stay last: InitZone reads the copied radius, flags and AISpawner, and may build the
        // zone's pool at once from its group, limit and position radius.
        zone.InitZone();
      }
      break;
    case vPositionType::TerrainBiome:
      // Terrain mode has no waves and no hero tracking, so PlayerInArea is set by hand here to
      // open the GateA call in Update.
      TypeSpawn = vSpawnerType::ContinuousSpawner;
      GenerateAIOnRadiusAreaSpawner = true;
      PlayerInArea = true;
      if (UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
        if (minutes <= 0 && seconds <= 4) seconds = 5;
      } else {
        if (minutes <= 0 && seconds <= 9) seconds = 10;
        CreatePool();
      }
      break;
  }
}

// The order matters: the hero's area is refreshed before the gates test it, and Demand runs before
// them so that a new demand starts its delay in the same frame.
void vSpawnerSettings::Update() {
  if (SpawnPosition == vPositionType::MultipleZones) return;
  if (SpawnPosition == vPositionType::Automatic) TrackAutomatic();
  RemoveDeadPooling();
  if (SpawnPosition == vPositionType::TerrainBiome) {
    TypeSpawn = vSpawnerType::ContinuousSpawner;
    Demand();
    if (PlayerInArea) GateA();
    return;
  }
  Demand();
  // Without the radius flag the cycle advances while PlayerInArea is false; with it, while
  // PlayerInArea is true. In the other case the gates are not called and their frame counters
  // stand still.
  if (!GenerateAIOnRadiusAreaSpawner && !PlayerInArea) GateA();
  if (GenerateAIOnRadiusAreaSpawner && PlayerInArea) GateB();
}

// Raises the enter and exit events on a change only. Both comparisons are strict, so with a radius
// of 80 a hero at exactly 80 keeps the previous state.
void vSpawnerSettings::TrackAutomatic() {
  Ref<Transform> hero = Hero();
  if (!hero) {
    LogNoHero();
    return;
  }
  PlayerDist = Vector3::Distance(transform().position(), hero->position());
  if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
    PlayerInArea = false;
    onPlayerExitRadiusAreaSpawner.Invoke();
  } else if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
    PlayerInArea = true;
    onPlayerEnterRadiusAreaSpawner.Invoke();
  }
}

// One watcher with the hero inside is enough. With no live watcher left PlayerInArea becomes
// false, while PlayerDist keeps its last value because best is still -1.
void vSpawnerSettings::UpdateManualArea() {
  bool inside = false;
  for (const auto& w : watchers_)
    if (w && w->PlayerInArea) inside = true;
  PlayerInArea = inside;
  // The nearest watcher's distance serves the radius gate.
  float best = -1;
  for (const auto& w : watchers_)
    if (w && (best < 0 || w->PlayerDist < best)) best = w->PlayerDist;
  if (best >= 0) PlayerDist = best;
}

// Raises ObjectDestroyed but never clears it; spawnObjects does that. Calling it every frame is
// therefore harmless while a countdown is already running.
void vSpawnerSettings::Demand() {
  if (TypeSpawn == vSpawnerType::WavesSpawner) {
    if (spawned != 0) return;
    // ControlWave counts the cycles already done. With WavesSpawnerAmount 3 the values 0, 1 and 2
    // ask for another wave once the last one is gone, and 3 raises onWaveEnd, which Eject1 limits
    // to one time.
    if (ControlWave < WavesSpawnerAmount) {
      ObjectDestroyed = true;
    } else if (ControlWave == WavesSpawnerAmount && Eject1) {
      Eject1 = false;
      onWaveEnd.Invoke();
    }
    return;
  }
  // Topping up works on a fixed limit: with MaxSpawn 5 and 4 alive, one is wanted. A random count
  // takes no account of living members, so that mode waits until none are left.
  if (KeepMaxSpawn && !RandomMaxSpawner) {
    if (spawned < MaxSpawn) ObjectDestroyed = true;
  } else if (spawned == 0) {
    ObjectDestroyed = true;
  }
}

// Runs the delay in calls, not seconds: with SecondsToRespawn 10 the tenth call that finds a
// demand brings respawnTime to 0 and starts the countdown.
void vSpawnerSettings::GateA() {
  if (!ObjectDestroyed) return;
  if (TimeToFirtSpawn) {
    Tick();
    if (respawnTime > 0) return;
    if (SecondsFistSpawn <= 0) return;
    // Counts the first-spawn delay down by one per call and lets through just the call that
    // reaches 0. The check above keeps it from going negative.
    if (--SecondsFistSpawn != 0) return;
    if (ControlUpdate != 1) return;
    ControlUpdate = 2;
    startTimer();
    // startTimer has cleared the flag by now, so control falls through to the ordinary delay,
    // which that first spawn has just reset.
    if (TimeToFirtSpawn) return;
  }
  Tick();
  if (respawnTime <= 0 && ControlUpdate == 1) {
    ControlUpdate = 2;
    startTimer();
  }
}

// Like GateA, but the hero must also be nearer than DistplayertoRespanw. The first-spawn counter
// runs before the respawn delay here, and counts only calls made while the hero is in the area.
void vSpawnerSettings::GateB() {
  if (!ObjectDestroyed) return;
  if (TimeToFirtSpawn) {
    if (SecondsFistSpawn <= 0) return;
    if (--SecondsFistSpawn != 0) return;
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

void vSpawnerSettings::startTimer() {
  InitGame = true;
  // The first spawn skips the countdown and happens here. Turning InitGame off afterwards makes
  // the UpdateTimer call scheduled below return without counting.
  if (TimeToFirtSpawn) {
    TimeToFirtSpawn = false;
    spawnObjects();
    InitGame = false;
  }
  m = minutes;
  // The seconds part is never below 5, even with minutes set: 1 minute and 0 seconds runs as 1:05.
  s = std::max(seconds, 5);
  const bool shows = SpawnPosition == vPositionType::Manual || SpawnPosition == vPositionType::Automatic;
  // Draws the starting time at once; otherwise the text would change only at the first tick, a
  // second later.
  if (TypeSpawn == vSpawnerType::WavesSpawner && shows) WriteTimer(m, s);
  // One chain at a time: an earlier chain still due would count twice as fast.
  CancelInvoke("UpdateTimer");
  Invoke("UpdateTimer", 1);
}

void vSpawnerSettings::UpdateTimer() {
  if (!InitGame) return;
  // Counts one step per call. From 1:05 the fifth call brings s to 0, which turns into 0:59, and
  // 59 calls later the spawn follows: 64 steps in all.
  if (--s < 1) {
    if (m != 0) {
      --m;
      s = 59;
    } else {
      spawnObjects();
      InitGame = false;
    }
  }
  if (TypeSpawn == vSpawnerType::WavesSpawner && SpawnPosition != vPositionType::TerrainBiome) WriteTimer(m, s);
  // Also scheduled after the spawn, but that last call finds InitGame false and ends the chain,
  // unless a new countdown has cancelled it first.
  Invoke("UpdateTimer", 1);
}

void vSpawnerSettings::WriteTimer(int minutesLeft, int secondsLeft) {
  if (!TextTime) return;
  TextTime->text = std::to_string(minutesLeft) + (secondsLeft < 10 ? ":0" : ":") + std::to_string(secondsLeft);
}

// Demand and delay are reset before members are made, so the next cycle always waits the full
// SecondsToRespawn again.
void vSpawnerSettings::spawnObjects() {
  if (SpawnPosition == vPositionType::MultipleZones) return;
  ObjectDestroyed = false;
  respawnTime = SecondsToRespawn;
  GetPooledObject();
}

// Raises the demand without touching spawned, so the next GetPooledObject still measures against
// the members counted as alive.
void vSpawnerSettings::incrementObjectsDestroyed() {
  if (SpawnPosition != vPositionType::MultipleZones && !ObjectDestroyed) ObjectDestroyed = true;
}

// A wave's own limit counts only while ControlWave is a valid index into Waves; past the end it
// falls back to MaxSpawn.
int vSpawnerSettings::Limit() const {
  if (TypeSpawn == vSpawnerType::WavesSpawner && ControlWave >= 0 && ControlWave < static_cast<int>(Waves.size()) &&
      Waves[ControlWave].UseDifferentMaxSpawn)
    return Waves[ControlWave].ZoneMaxSpawn;
  return MaxSpawn;
}

// Places the new object at objectPosition, so NewPosition has to run first. It neither parents the
// object nor counts it; the callers do that where it is wanted.
GameObject* vSpawnerSettings::Make(const GameObject& prefab, bool boss) {
  GameObject& g = Instantiate(prefab, objectPosition, Quaternion::identity);
  g.SetActive(true);
  auto& member = g.AddComponent<vObjectPooling>();
  member.AISpawner = Ref<vSpawnerSettings>(*this);
  member.Pool = Ref<Transform>(transform());
  member.Boss = boss;
  _AIInst = Ref<GameObject>(g);
  return &g;
}

// Bosses stay out of PoolingSpawnedList and spawned, so they are not picked for reuse and do not
// hold back the next demand.
void vSpawnerSettings::MakeBosses(const vBoss& boss, int wave) {
  for (int i = 0; i < boss.Amount; ++i) {
    NewPosition();
    if (!boss.AIPrefab) continue;
    GameObject* g = Make(*boss.AIPrefab, true);
    g->transform().SetParent(&transform(), true);
    g->GetComponent<vObjectPooling>()->ControlWave = wave;
  }
}

// One new member from a group or the loot table; the first batch parents it here at once.
void vSpawnerSettings::MakeMember(bool firstBatch) {
  GameObject* g = nullptr;
  int rate = 0;
  if (SpawnType == vTypeSpawner::FSM_AI) {
    // The first batch is drawn from the spawner's own group even in wave mode; later cycles use
    // the group of the current wave.
    const bool wave = !firstBatch && TypeSpawn == vSpawnerType::WavesSpawner;
    const vGroupAIPtr group = wave && ControlWave < static_cast<int>(Waves.size()) ? Waves[ControlWave].AIPrefab : AIPrefab;
    if (!group || group->AIPrefab.empty()) return;
    if (group->UseDropRate) {
      _ai = wave ? PickLootDropFSMAIPrefabsWave() : PickLootDropFSMAIPrefabs();
    } else {
      wave ? PickNoFSMAIPrefabsWave() : PickNoFSMAIPrefabs();
    }
    if (!_ai.AIPrefab) return;
    rate = _ai.dropRate;
    g = Make(*_ai.AIPrefab, false);
    if (WaypointArea)
      if (auto control = g->GetComponent<com::tarvel::games::qvControlAI>()) control->SetWaypointArea(WaypointArea);
  } else {
    if (table.empty()) return;
    _item = (!firstBatch && table.size() <= 1) ? table[Random::Range(0, static_cast<int>(table.size()))]
                                               : PickLootDropTable();
    if (!_item.item || !_item.item->dropObject) return;
    rate = _item.dropRate;
    g = Make(*_item.item->dropObject, false);
  }
  // The rate is stored with the instance so that a pooled member can later be drawn by the same
  // weight as its template.
  PoolingSpawnedList.emplace_back(Ref<GameObject>(*g), rate);
  if (firstBatch) g->transform().SetParent(&transform(), true);
  ++spawned;
}

// Reuse: the pick if it is free, else the first free member of its weight, else any free one.
void vSpawnerSettings::ReuseMember(int index) {
  if (index < 0 || index >= static_cast<int>(PoolingSpawnedList.size())) return;
  auto freeAt = [&](int i) {
    const auto& g = PoolingSpawnedList[i].AIPrefab;
    if (!g) return false;
    auto member = g->GetComponent<vObjectPooling>();
    // onDeadAI marks a member as free. One that is alive but switched off for distance is not free
    // and must not be moved.
    return member && member->onDeadAI;
  };
  int pick = index;
  if (!freeAt(pick)) {
    pick = -1;
    for (int i = 0; i < static_cast<int>(PoolingSpawnedList.size()) && pick < 0; ++i)
      if (PoolingSpawnedList[i].dropRate == PoolingSpawnedList[index].dropRate && freeAt(i)) pick = i;
    for (int i = 0; i < static_cast<int>(PoolingSpawnedList.size()) && pick < 0; ++i)
      if (freeAt(i)) pick = i;
  }
  // With nobody free the call does nothing, and spawned stays as it is.
  if (pick < 0) return;
  GameObject& g = *PoolingSpawnedList[pick].AIPrefab;
  g.transform().SetPosition(objectPosition);
  g.SetActive(true);
  g.GetComponent<vObjectPooling>()->EnableAI(true);
  ++spawned;
}

void vSpawnerSettings::CreatePool() {
  if (SpawnPosition == vPositionType::MultipleZones) return;
  objectsToCreate = CountToCreate(RandomMaxSpawner, Limit(), spawned);
  for (int i = 0; i < objectsToCreate; ++i) {
    NewPosition();
    MakeMember(true);
  }
  if (UsePoolingsystem == vGenerationSystem::Object_Pooling && TypeSpawn == vSpawnerType::ContinuousSpawner &&
      AIPrefab && AIPrefab->Boss && !BossGenerate) {
    MakeBosses(AIPrefab->AIBoss, 0);
    BossGenerate = true;
  }
  // In wave mode the pool counts as the first wave: ControlWave moves from 0 to 1, so the next
  // cycle reads Waves[1]. Passing false leaves wave bosses out of this batch.
  EndCycle(false);
}

void vSpawnerSettings::GetPooledObject() {
  if (spawned >= MaxSpawn) {
    // Nothing to make: ready again, or the spawner would never start another countdown.
    ControlUpdate = 1;
    return;
  }
  if (SpawnPosition == vPositionType::MultipleZones) return;
  objectsToCreate = CountToCreate(RandomMaxSpawner, Limit(), spawned);
  const bool pooling = UsePoolingsystem == vGenerationSystem::Object_Pooling;
  for (int i = 0; i < objectsToCreate; ++i) {
    NewPosition();
    if (!pooling) {
      MakeMember(false);
      continue;
    }
    // Pooling reuses members and makes no new ordinary ones here, so the size of the first batch
    // caps the population.
    if (PoolingSpawnedList.empty()) continue;
    int pick = 0;
    if (SpawnType == vTypeSpawner::FSM_AI) {
      if (!AIPrefab || AIPrefab->UseDropRate) {
        pick = Weighted(PoolingSpawnedList, Rate);
      } else {
        PickNoFSMAIPrefabsPooling();
        // The sequential pick has already moved the cursor on, so the member it took is one back:
        // in a list of 3 the cursor goes from 3 to 0, takes index 0 and stands at 1.
        pick = std::max(0, aiNoDrop - 1);
      }
    } else {
      pick = PoolingSpawnedList.size() > 1 ? Weighted(PoolingSpawnedList, Rate)
                                           : Random::Range(0, static_cast<int>(PoolingSpawnedList.size()));
    }
    ReuseMember(pick);
  }
  EndCycle(true);
}

void vSpawnerSettings::EndCycle(bool waveBoss) {
  if (TypeSpawn == vSpawnerType::ContinuousSpawner) {
    // BossGenerate makes this a single event for a continuous spawner, whereas a wave brings its
    // bosses each time.
    if (waveBoss && AIPrefab && AIPrefab->Boss && !BossGenerate) {
      MakeBosses(AIPrefab->AIBoss, 0);
      BossGenerate = true;
    }
  } else {
    if (waveBoss && ControlWave < static_cast<int>(Waves.size())) {
      const vGroupAIPtr& group = Waves[ControlWave].AIPrefab;
      // Must come before ControlWave is raised, since the bosses carry the index of the wave they
      // belong to.
      if (group && group->Boss) MakeBosses(group->AIBoss, ControlWave);
    }
    ++ControlWave;
    onWaveStart.Invoke();
    // Uses the raised counter, so the wave at index 0 is shown as "Wave 1".
    if (TextWave) TextWave->text = "Wave " + std::to_string(ControlWave);
  }
  ControlUpdate = 1;
  onSpawn.Invoke();
}

// Leaves its result in objectPosition. Where a case finds no usable place, the previous position
// stays and the next member is put there.
void vSpawnerSettings::NewPosition() {
  switch (SpawnPosition) {
    case vPositionType::Manual: {
      const int n = static_cast<int>(TransfornManualPositionSpawn.size());
      if (n == 0) return;
      // The draw starts at -1 and is clamped, so the first position gets two of the draws: with 3
      // positions, -1 and 0 both give index 0.
      const int index = std::clamp(Random::Range(-1, n), 0, n - 1);
      indexOfDestination = index;
      const auto& at = TransfornManualPositionSpawn[index];
      if (!at) return;
      startingPosition = at->position();
      objectPosition = startingPosition + Vector3(Random::Range(0.0f, 3.0f), 0.2f, Random::Range(0.0f, 3.0f));
      break;
    }
    case vPositionType::Automatic: {
      const float r = AutomaticPositionSpawnRadius;
      // The area is a square, not a circle: with a radius of 50 a corner lies about 71 from the
      // centre before the move onto the mesh.
      objectPosition = OnMesh(startingPosition + Vector3(Random::Range(-r, r), 0.2f, Random::Range(-r, r)));
      break;
    }
    case vPositionType::TerrainBiome: {
      if (possibleTreeSites.empty()) return;
      treeSite = OnMesh(possibleTreeSites[Random::Range(0, static_cast<int>(possibleTreeSites.size()))]);
      if (TerrainData) objectPositionTerrain = TerrainData->SampleHeight(treeSite);
      treeSite.y = objectPositionTerrain;
      // The thresholds are strict: with a minimum of 10, a site at height 10 is refused and one at
      // 10.1 is taken.
      const bool fits = placing == vPlacingSetting::UseAllMapHeight ||
                        (placing == vPlacingSetting::UseMaximumThresholdOnly && objectPositionTerrain < AttitudeToStopPlacing) ||
                        (placing == vPlacingSetting::UseMinimumThresholdOnly && objectPositionTerrain > AttitudeToStartPlacing);
      if (fits) objectPosition = treeSite;
      break;
    }
    case vPositionType::MultipleZones:
      break;
  }
}

void vSpawnerSettings::RemoveDeadPooling() {
  if (UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
    const bool ai = SpawnType == vTypeSpawner::FSM_AI;
    // Drops vanished members and dead AI from the list. Pooling skips this because its dead
    // members are the ones to be reused.
    std::erase_if(PoolingSpawnedList, [&](const vFsmAI& r) {
      if (!r.AIPrefab) return true;
      if (!ai) return false;
      auto health = r.AIPrefab->GetComponent<kit::chr::HealthController>();
      return health && health->isDead();
    });
  }
  Ref<Transform> hero = Hero();
  if (!hero) {
    LogNoHero();
    return;
  }
  if (!DisableAIOnRadiusDetection) return;
  const Vector3 h = hero->position();
  // Walks the children, bosses included, and measures from the hero to each member rather than to
  // the spawner. Dead members are passed over, or coming near would switch them back on.
  for (int i = 0; i < transform().childCount(); ++i) {
    GameObject& child = transform().GetChild(i).gameObject();
    auto member = child.GetComponent<vObjectPooling>();
    if (!member || member->onDeadAI) continue;
    const float d = Vector3::Distance(child.transform().position(), h);
    if (d > AIDetectPlayerRadius && child.activeSelf()) child.SetActive(false);
    else if (d <= AIDetectPlayerRadius && !child.activeSelf()) child.SetActive(true);
  }
}

vFsmAI vSpawnerSettings::PickLootDropFSMAIPrefabs() {
  if (!AIPrefab || AIPrefab->AIPrefab.empty()) return {};
  return AIPrefab->AIPrefab[Weighted(AIPrefab->AIPrefab, Rate)];
}

vFsmAI vSpawnerSettings::PickLootDropFSMAIPrefabsWave() {
  if (ControlWave >= static_cast<int>(Waves.size())) return {};
  const vGroupAIPtr& g = Waves[ControlWave].AIPrefab;
  if (!g || g->AIPrefab.empty()) return {};
  return g->AIPrefab[Weighted(g->AIPrefab, Rate)];
}

// The returned record holds a live instance from the pool, not a template to instantiate.
vFsmAI vSpawnerSettings::PickLootDropFSMPooling() {
  if (PoolingSpawnedList.empty()) return {};
  return PoolingSpawnedList[Weighted(PoolingSpawnedList, Rate)];
}

vLootType vSpawnerSettings::PickLootDropTable() {
  if (table.empty()) return {};
  return table[Weighted(table, LootRate)];
}

namespace {
// List order decides, not size: rates 0, 10 and 90 give the entry with 10. With no positive rate
// the first entry is returned, and an empty list gives an empty record.
template <class T, class F>
T FirstPositive(const std::vector<T>& list, F rate) {
  for (const T& e : list)
    if (rate(e) > 0) return e;
  return list.empty() ? T{} : list.front();
}
}  // namespace

vFsmAI vSpawnerSettings::GetMaxIndexPrefabs() { return AIPrefab ? FirstPositive(AIPrefab->AIPrefab, Rate) : vFsmAI{}; }
vFsmAI vSpawnerSettings::GetMaxIndexWave() {
  if (ControlWave >= static_cast<int>(Waves.size()) || !Waves[ControlWave].AIPrefab) return {};
  return FirstPositive(Waves[ControlWave].AIPrefab->AIPrefab, Rate);
}
vFsmAI vSpawnerSettings::GetMaxIndexPooling() { return FirstPositive(PoolingSpawnedList, Rate); }
vLootType vSpawnerSettings::GetMaxIndexTable() { return FirstPositive(table, LootRate); }

namespace {
// The cursor is checked before use, so it wraps after the last entry and also restarts when a
// shorter list follows a longer one. An empty list leaves both cursor and out as they were.
void Sequential(const std::vector<vFsmAI>& list, int& cursor, vFsmAI& out) {
  if (list.empty()) return;
  if (cursor >= static_cast<int>(list.size())) cursor = 0;
  out = list[cursor++];
}
}  // namespace

void vSpawnerSettings::PickNoFSMAIPrefabs() {
  if (AIPrefab) Sequential(AIPrefab->AIPrefab, aiNoDrop, _ai);
}
void vSpawnerSettings::PickNoFSMAIPrefabsPooling() { Sequential(PoolingSpawnedList, aiNoDrop, _ai); }
void vSpawnerSettings::PickNoFSMAIPrefabsWave() {
  if (ControlWave < static_cast<int>(Waves.size()) && Waves[ControlWave].AIPrefab)
    Sequential(Waves[ControlWave].AIPrefab->AIPrefab, aiNoDrop, _ai);
}

}  // namespace Corvalix
