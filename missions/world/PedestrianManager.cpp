#include "missions/world/PedestrianManager.h"

#include <algorithm>

#include "abilities/ai/qvControlAI.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "kits/character/WaypointArea.h"

using namespace engine;

Ref<PedestrianManager> PedestrianManager::instance;

void PedestrianManager::Awake() { instance = Ref<PedestrianManager>(*this); }

void PedestrianManager::OnDestroy() {
  if (instance.get() == this) instance = {};
}

void PedestrianManager::Start() { StartRoutine(StartDelay(60)); }

Routine PedestrianManager::StartDelay(float delay) {
  co_await WaitForSeconds{delay};
  if (pedestrianPrefabs.empty()) {
    Log::Error("PedestrianManager: no pedestrian templates, no pool built");
    co_return;
  }
  pooledPedestrians.clear();
  for (int i = 0; i < poolSize; ++i) {
    Ref<GameObject> prefab = GetRandomPrefab();
    if (!prefab) continue;
    const Transform& t = prefab->transform();
    GameObject& copy = Instantiate(*prefab, t.position(), t.rotation());
    copy.SetActive(false);
    pooledPedestrians.emplace_back(copy);
  }
  allWaypoints.clear();
  for (const auto& area : waypointAreas)
    if (area)
      for (const auto& w : area->waypoints) allWaypoints.push_back(w.point);
  StartRoutine(CheckDistances());
}

Routine PedestrianManager::CheckDistances() {
  while (true) {
    Recycle();
    co_await WaitForSeconds{checkInterval};
  }
}

Ref<GameObject> PedestrianManager::GetRandomPrefab() const {
  if (pedestrianPrefabs.empty()) return {};
  return pedestrianPrefabs[Random::Range(0, static_cast<int>(pedestrianPrefabs.size()))];
}

std::vector<Ref<Transform>> PedestrianManager::GetNearbyWaypoints() const {
  std::vector<Ref<Transform>> nearby;
  if (!player || allWaypoints.empty()) return nearby;
  const Vector3 p = player->position();
  for (const auto& w : allWaypoints)
    if (w && Vector3::Distance(w->position(), p) <= activationDistance) nearby.push_back(w);
  return nearby;
}

std::pair<Ref<Transform>, Ref<kit::chr::WaypointArea>> PedestrianManager::GetNearestWaypointAndArea(
    const Vector3& position, const std::vector<Ref<Transform>>& waypoints) const {
  Ref<Transform> best;
  float bestDistance = 0;
  for (const auto& w : waypoints) {
    if (!w) continue;
    const float d = Vector3::Distance(w->position(), position);
    if (!best || d < bestDistance) {
      best = w;
      bestDistance = d;
    }
  }
  if (!best) return {};
  for (const auto& area : waypointAreas) {
    if (!area) continue;
    for (const auto& p : area->waypoints)
      if (p.point.get() == best.get()) return {best, area};
  }
  return {best, {}};
}

bool PedestrianManager::IsPositionOccupied(const Vector3& position) const {
  for (const auto& p : pooledPedestrians)
    if (p && p->activeSelf() && Vector3::Distance(p->transform().position(), position) < minSpawnDistance) return true;
  return false;
}

void PedestrianManager::Recycle() {
  std::vector<Ref<Transform>> nearby = GetNearbyWaypoints();
  if (player) {
    const Vector3 p = player->position();
    for (const auto& ped : pooledPedestrians)
      if (ped && ped->activeSelf() && Vector3::Distance(ped->transform().position(), p) > activationDistance)
        ped->SetActive(false);
  }
  for (const auto& ped : pooledPedestrians) {
    if (nearby.empty()) break;
    if (!ped || ped->activeSelf()) continue;
    auto [waypoint, area] = GetNearestWaypointAndArea(player ? player->position() : Vector3(), nearby);
    if (!waypoint || !area) continue;
    // Taken: it stays the nearest, so nobody more is placed this pass.
    if (IsPositionOccupied(waypoint->position())) continue;
    ped->transform().SetPosition(waypoint->position());
    ped->SetActive(true);
    if (auto control = ped->GetComponent<com::tarvel::games::qvControlAI>()) control->SetWaypointArea(area);
    nearby.erase(std::find_if(nearby.begin(), nearby.end(), [&](const Ref<Transform>& w) { return w.get() == waypoint.get(); }));
  }
}
