#pragma once
// A landing boat: glides from its spawn point to its landing, puts its seated soldiers ashore
// unless the warzone is at capacity, waits, glides back and removes itself.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class LandingBoat : public engine::Behaviour {
  ENGINE_COMPONENT(LandingBoat, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::Transform>> soldierSeats;
  engine::Ref<engine::GameObject> soldierPrefab;
  engine::Ref<engine::Transform> spawnPoint, destinationPoint;  // set by the spawner
  float moveSpeed = 5;           // also the turning factor
  float waitAtDestination = 5;   // seconds after unloading
  float spawnRadius = 5;         // of the soldiers' landing points
  bool isMoving = false;
  engine::Ref<engine::GameObject> destroyedBoatPrefab;
  // Set by the spawner: frees the spawn point when the boat goes without finishing its cycle.
  std::function<void()> onDestroyedAtOnce;

  void Initialize(std::function<void()> onComplete);
  void SpawnSoldiersInSeats();
  engine::Routine MoveToPoint(engine::Ref<engine::Transform> target);
  void UnloadSoldiersFromSeats();
  engine::Vector3 GenerateRandomSpawnPointAroundBoat() const;
  void DestroyBoat();
  void DestroySoldiersInBoat();
  void PlayDestructionEffects();

  static void Reflect(engine::TypeBuilder<LandingBoat>& t);

 private:
  engine::Routine BoatRoutine(std::function<void()> onComplete);
  bool destroyed_ = false;
};
