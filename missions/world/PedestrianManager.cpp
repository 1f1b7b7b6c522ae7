/*
 * Reuses a pool of walkers by switching them off far from the player and on again at waypoints
 * near him. StartDelay builds the inactive pool and the flat waypoint list, then starts
 * CheckDistances, which runs one pass after another. BeginPass records the player's position and
 * the waypoints in reach; ContinuePass releases first and places second. Progress is kept in
 * pass_, so a pass can stop at its switch cap and resume on a later frame.
 */
#include "missions/world/PedestrianManager.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "abilities/ai/qvControlAI.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "kits/character/WaypointArea.h"

using namespace engine;

Ref<PedestrianManager> PedestrianManager::instance;

void PedestrianManager::Awake() { instance = Ref<PedestrianManager>(*this); }

void PedestrianManager::OnDestroy() {
  // A later manager may have taken over the instance in its Awake; that one must stay.
  if (instance.get() == this) instance = {};
}

void PedestrianManager::Start() { StartRoutine(StartDelay(60)); }

Routine PedestrianManager::StartDelay(float delay) {
  co_await WaitForSeconds{delay};
  if (pedestrianPrefabs.empty()) {
    Log::Error("PedestrianManager: no pedestrian templates, no pool built");
    co_return;
  }
  // Pass progress is an index into the pool, so it is dropped before the pool is rebuilt.
  pass_ = {};
  pooledPedestrians.clear();
  for (int i = 0; i < poolSize; ++i) {
    Ref<GameObject> prefab = GetRandomPrefab();
    // An empty prefab slot costs its turn, so the pool can end up smaller than poolSize.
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
  // Has to follow the filling of allWaypoints, because areaOf_ is matched to it index by index.
  IndexAreas();
  StartRoutine(CheckDistances());
}

// The next pass waits from the end of this one, so passes never overlap and the pause between
// two is the interval, as when a pass took no time.
Routine PedestrianManager::CheckDistances() {
  while (true) {
    BeginPass();
    while (!ContinuePass(switchesPerFrame)) co_await NextFrame{};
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

// Returns an empty pair when no waypoint is left to choose, and a waypoint with an empty area when
// no area lists it. Ties go to the earlier waypoint.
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

// Starts afresh, discarding any pass under way, and lifts the cap so that a single call finishes.
void PedestrianManager::Recycle() {
  BeginPass();
  ContinuePass(INT_MAX);
}

void PedestrianManager::IndexAreas() {
  // The first area listing a waypoint is its area, as GetNearestWaypointAndArea finds it.
  std::unordered_map<const Transform*, Ref<kit::chr::WaypointArea>> first;
  // emplace leaves an existing key alone, which is what makes the first area win.
  for (const auto& area : waypointAreas)
    if (area)
      for (const auto& w : area->waypoints) first.emplace(w.point.get(), area);
  areaOf_.clear();
  areaOf_.reserve(allWaypoints.size());
  for (const auto& w : allWaypoints) {
    auto it = first.find(w.get());
    areaOf_.push_back(it == first.end() ? Ref<kit::chr::WaypointArea>() : it->second);
  }
}

void PedestrianManager::BeginPass() {
  FrameProfile::Probe probe("PedestrianManager", "pass");
  pass_ = {};
  pass_.running = true;
  pass_.hasPlayer = static_cast<bool>(player);
  // The pass still counts as running, but with no spots and no release step the next ContinuePass
  // simply ends it.
  if (!pass_.hasPlayer) return;
  pass_.player = player->position();
  // The loop below reads areaOf_ with waypoint indices, so the two lists must have the same
  // length.
  if (areaOf_.size() != allWaypoints.size()) IndexAreas();
  // Squared distances save a square root per waypoint: a reach of 50 is compared as 2500.
  const float reach2 = activationDistance * activationDistance;
  for (std::size_t i = 0; i < allWaypoints.size(); ++i) {
    const Ref<Transform>& w = allWaypoints[i];
    if (!w) continue;
    const Vector3 at = w->position();
    const float d2 = (at - pass_.player).sqrMagnitude();
    if (d2 <= reach2) pass_.nearby.push_back({w, areaOf_[i], at, d2});
  }
  std::stable_sort(pass_.nearby.begin(), pass_.nearby.end(),
                   [](const Spot& a, const Spot& b) { return a.distance2 < b.distance2; });
}

// Returns true once the pass is finished and false when the cap stopped it; call again to go on.
// The cap must be at least 1, or a pass with anything to switch never ends.
bool PedestrianManager::ContinuePass(int switches) {
  if (!pass_.running) return true;
  FrameProfile::Probe probe("PedestrianManager", "pass");
  const std::size_t pool = pooledPedestrians.size();
  if (pass_.releasing) {
    if (pass_.hasPlayer) {
      const float reach2 = activationDistance * activationDistance;
      // Distances are taken to the player's position at the start of the pass, even if he has
      // moved since.
      for (; pass_.next < pool; ++pass_.next) {
        const Ref<GameObject>& ped = pooledPedestrians[pass_.next];
        if (!ped || !ped->activeSelf() || (ped->transform().position() - pass_.player).sqrMagnitude() <= reach2)
          continue;
        // Leaves pass_.next on this walker, so the next call looks at him again.
        if (switches <= 0) return false;
        ped->SetActive(false);
        --switches;
      }
    }
    // Placing scans the pool from the start again, so walkers released a moment ago can be reused
    // in the same pass.
    pass_.releasing = false;
    pass_.next = 0;
  }
  // Those standing now, for the occupied rule; each one placed joins them.
  std::vector<Vector3> standing;
  // Gathered anew on each call, since walkers may have moved between frames.
  for (const auto& p : pooledPedestrians)
    if (p && p->activeSelf()) standing.push_back(p->transform().position());
  const float taken2 = minSpawnDistance * minSpawnDistance;
  auto occupied = [&](const Vector3& at) {
    for (const Vector3& s : standing)
      if ((s - at).sqrMagnitude() < taken2) return true;
    return false;
  };
  auto& nearby = pass_.nearby;
  for (; pass_.next < pool; ++pass_.next) {
    while (pass_.nearest < nearby.size() && !nearby[pass_.nearest].point) ++pass_.nearest;  // gone since
    if (pass_.nearest == nearby.size()) break;
    const Ref<GameObject>& ped = pooledPedestrians[pass_.next];
    if (!ped || ped->activeSelf()) continue;
    const Spot& spot = nearby[pass_.nearest];
    // A nearest waypoint without an area, or with someone on it, stays the nearest for every
    // walker after this one: nobody more is placed this pass.
    if (!spot.area || occupied(spot.position)) break;
    // Checked before anything changes, so the next call resumes with the same walker and spot.
    if (switches <= 0) return false;
    // Moved while still inactive, so he wakes at the new spot and not where he was switched off.
    ped->transform().SetPosition(spot.position);
    ped->SetActive(true);
    --switches;
    if (auto control = ped->GetComponent<com::tarvel::games::qvControlAI>()) control->SetWaypointArea(spot.area);
    // With minSpawnDistance 2, a next spot 1 away from this walker counts as occupied and ends the
    // pass.
    standing.push_back(ped->transform().position());
    ++pass_.nearest;
  }
  pass_.running = false;
  return true;
}
