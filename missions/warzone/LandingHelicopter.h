#pragma once
// A landing helicopter: flies from its spawn point to its landing, puts its seated soldiers down
// unless the warzone is at capacity, waits, flies back and removes itself.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class LandingHelicopter : public engine::Behaviour {
  ENGINE_COMPONENT(LandingHelicopter, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::Transform>> soldierSeats;
  engine::Ref<engine::GameObject> soldierPrefab;
  float spawnRadius = 10;  // of the soldiers' landing points
  engine::Ref<engine::Transform> spawnPoint, destinationPoint;  // set by the spawner
  float moveSpeed = 15;         // also the turning factor
  float waitAtDestination = 8;  // seconds after unloading
  bool isMoving = false;
  engine::Ref<engine::GameObject> destroyedHelicopterPrefab;
  // Set by the spawner: frees the spawn point when the helicopter goes without finishing its cycle.
  std::function<void()> onDestroyedAtOnce;

  void Initialize(std::function<void()> onComplete);
  void SpawnSoldiersInSeats();
  engine::Routine MoveToPoint(engine::Ref<engine::Transform> target);
  void UnloadSoldiersFromSeats();
  engine::Vector3 GenerateRandomSpawnPointAroundHelicopter() const;
  void DestroyHelicopter();
  void DestroySoldiersInHelicopter();
  void PlayDestructionEffects();

  static void Reflect(engine::TypeBuilder<LandingHelicopter>& t);

 private:
  engine::Routine HelicopterRoutine(std::function<void()> onComplete);
  bool destroyed_ = false;
};
