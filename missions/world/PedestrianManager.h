#pragma once
// The town's pedestrians, kept round the body the player controls. A fixed pool is built a
// minute after the scene starts; then once per interval pedestrians far from the player are
// switched off and switched-off ones are put on free waypoints near him, walking that waypoint's
// area. Nothing is created or destroyed after the pool is built.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace kit::chr {
class WaypointArea;
}

class PedestrianManager : public engine::Behaviour {
  ENGINE_COMPONENT(PedestrianManager, engine::Behaviour)
 public:
  static engine::Ref<PedestrianManager> instance;  // the last manager created

  std::vector<engine::Ref<engine::GameObject>> pedestrianPrefabs;  // at least one
  int poolSize = 50;
  std::vector<engine::Ref<kit::chr::WaypointArea>> waypointAreas;
  engine::Ref<engine::Transform> player;  // the hero, the driven car or the ride
  float activationDistance = 50;          // waypoints used and pedestrians kept within this
  float checkInterval = 1;                // seconds between passes
  float minSpawnDistance = 2;             // a waypoint with a pedestrian closer than this is taken
  std::vector<engine::Ref<engine::GameObject>> pooledPedestrians;
  std::vector<engine::Ref<engine::Transform>> allWaypoints;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Routine StartDelay(float delay);
  engine::Routine CheckDistances();
  engine::Ref<engine::GameObject> GetRandomPrefab() const;
  std::vector<engine::Ref<engine::Transform>> GetNearbyWaypoints() const;
  std::pair<engine::Ref<engine::Transform>, engine::Ref<kit::chr::WaypointArea>> GetNearestWaypointAndArea(
      const engine::Vector3& position, const std::vector<engine::Ref<engine::Transform>>& waypoints) const;
  bool IsPositionOccupied(const engine::Vector3& position) const;
  // One release-and-place pass (the body of CheckDistances).
  void Recycle();

};
