#pragma once
// The town's pedestrians, kept round the body the player controls. A fixed pool is built a
// minute after the scene starts; then once per interval pedestrians far from the player are
// switched off and switched-off ones are put on free waypoints near him, walking that waypoint's
// area. Nothing is created or destroyed after the pool is built.
#include <limits>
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
  // Switching a walker on or off wakes its body, agent and collider: after a long jump a pass
  // has most of the pool to move. With a cap it does this many a frame and goes on the next
  // frames (5 keeps a pass near 0.3 ms a frame). The town still moves the whole pass in one
  // frame: three scripted drives through town are tuned to walkers placed at once.
  int switchesPerFrame = std::numeric_limits<int>::max();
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
  // One whole release-and-place pass at once.
  void Recycle();
  // A pass as CheckDistances runs it: begun, then carried on with at most `switches` walkers
  // switched on or off per call until it reports itself done.
  void BeginPass();
  bool ContinuePass(int switches);
  bool passRunning() const { return pass_.running; }

 private:
  struct Spot {
    engine::Ref<engine::Transform> point;
    engine::Ref<kit::chr::WaypointArea> area;  // the first area listing it
    engine::Vector3 position;
    float distance2 = 0;  // to the player when the pass began
  };
  struct Pass {
    bool running = false;
    bool hasPlayer = false;
    bool releasing = true;
    engine::Vector3 player;
    std::size_t next = 0;     // pool index the pass goes on from
    std::size_t nearest = 0;  // first spot of `nearby` not yet taken
    std::vector<Spot> nearby;  // nearest first; equal distances in waypoint order
  };
  void IndexAreas();

  Pass pass_;
  std::vector<engine::Ref<kit::chr::WaypointArea>> areaOf_;  // of each of allWaypoints
};
