#pragma once
// The town's traffic. One System per scene drives every vehicle it spawned along the lane
// network: each vehicle follows its lane at the lane's speed, takes a random linked lane at the
// end, crosses a junction only while it holds that junction's box, and keeps a gap (6 m plus
// 1.5 s of its speed) to whatever a forward cast finds: other vehicles, the player, pedestrians
// and obstacles. Vehicles are dynamic bodies steered by their horizontal velocity and yaw, so a
// crash is a physical one. Every 0.5 s vehicles beyond the outer ring round the player go and,
// while fewer than numberOfVehicles drive, new ones are made from the templates on lane points
// in the spawn band, out of the main camera's sight. The same seed drives the same traffic.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "kits/traffic/LaneNetwork.h"

namespace engine {
class Rigidbody;
}

namespace kit::traffic {

class System;

// On each live vehicle root; its presence marks a live traffic vehicle.
class Vehicle : public engine::Behaviour {
  ENGINE_COMPONENT(Vehicle, engine::Behaviour)
 public:
  bool isDriving = true;
  float halfLength = 2.1f;  // bumper to centre, for stop lines and the forward cast
  float halfWidth = 0.9f;

  const engine::Ref<Lane>& lane() const { return lane_; }
  const engine::Ref<Lane>& nextLane() const { return next_; }
  float along() const { return along_; }
  float speed() const { return speed_; }  // m/s the kit last set
  // Metres from the front bumper to what the last forward cast found; negative for nothing.
  float obstacleDistance() const { return obstacle_; }
  bool holdsJunction() const { return static_cast<bool>(held_); }

 private:
  friend class System;
  engine::Ref<Lane> lane_, next_;
  engine::Ref<Junction> held_;
  float along_ = 0;
  float speed_ = 0;
  float obstacle_ = -1;
  double waitingSince_ = -1;  // when it first asked for the junction ahead
};

class System : public engine::Behaviour {
  ENGINE_COMPONENT(System, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> player;
  int numberOfVehicles = 20;
  float minDistanceToAdd = 60;  // inner edge of the spawn band
  float removalDistance = 90;   // its size sets the band's width (half) and the removal ring
  engine::Ref<LaneNetwork> lanes;  // the roads the vehicles drive on
  // Inactive vehicle objects, each with a rigid body on its root; copies are spawned.
  std::vector<engine::Ref<engine::GameObject>> templates;
  std::uint32_t seed = 0;  // 0: from the run's random seed

  // Layers the forward cast sees (the town's solids, props, the hero, enemies, walkers, traffic,
  // the player's vehicles) and those whose colliders keep a spawn point clear (the hero,
  // walkers, traffic and the player's vehicles; roads, kerbs and street furniture do not).
  int obstacleLayers = (1 << 0) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 12) | (1 << 17) | (1 << 30);
  int spawnBlockLayers = (1 << 8) | (1 << 10) | (1 << 17) | (1 << 30);
  // What hides a spawn point from the main camera (the town's solids); points in plain sight
  // are passed over, so cars appear out of view.
  int sightBlockLayers = 1 << 0;
  float spawnClearance = 8;
  float acceleration = 3;   // m/s^2
  float braking = 6;        // m/s^2 for a planned stop
  float spawnInterval = 0.5f;

  // Takes a live traffic vehicle out and destroys it; anything else is left alone. Never throws.
  bool RemoveVehicle(engine::GameObject& vehicle);
  // The vehicle leaves traffic control and keeps rolling as a plain dynamic body with its
  // velocity; it is destroyed later once beyond the removal ring.
  void StopDriving(engine::GameObject& vehicle);
  int removed() const { return removed_; }

  // The vehicles this system spawned that still exist, stopped ones included.
  std::vector<engine::Ref<Vehicle>> vehicles() const;
  int vehicleCount() const;
  int drivingCount() const;
  float spawnInner() const { return minDistanceToAdd; }
  float spawnOuter() const;
  float removalRing() const;
  // A copy of `source` driving on `lane`, `along` metres from its start (the rings' spawn,
  // tests and benchmarks).
  engine::Ref<Vehicle> SpawnAt(const engine::GameObject& source, const engine::Ref<Lane>& lane, float along);
  // Runs the ring check and spawns now instead of at the next 0.5 s tick.
  void Refresh();

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  struct JunctionState {
    engine::Ref<Vehicle> holder;
    engine::Ref<Vehicle> first;  // the longest-waiting asker of this step
    double firstSince = 0;
    engine::Ref<Vehicle> queued;  // that of the step before, whose turn it is next
  };

  void Drive(Vehicle& v, float dt);
  void ChooseNext(Vehicle& v);
  bool WantJunction(Vehicle& v, Junction& j);
  void Release(Vehicle& v);
  float CastAhead(Vehicle& v, const engine::Vector3& from, const engine::Vector3& dir, float length);
  bool SpawnOne();
  bool SpawnPointClear(const engine::Vector3& p) const;
  bool InPlainSight(const engine::Vector3& p) const;
  void Forget(Vehicle& v);
  void Seed();

  std::vector<engine::Ref<Vehicle>> vehicles_;
  std::unordered_map<const Junction*, JunctionState> junctions_;
  engine::Rng rng_;
  bool seeded_ = false;
  float untilTick_ = 0;
  int removed_ = 0;
  bool warnedNoTemplates_ = false;
};

}  // namespace kit::traffic
