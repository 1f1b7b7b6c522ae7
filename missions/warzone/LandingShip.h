#pragma once
// A landing ship: glides to its landing, opens its gate, rolls out a tank or a jeep at each
// unloading point, closes the gate, glides back and removes itself.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

class LandingShip : public engine::Behaviour {
  ENGINE_COMPONENT(LandingShip, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::Transform>> vehicleSpawnPoints;  // unloading points
  engine::Ref<engine::GameObject> tankPrefab, jeepPrefab;
  engine::Ref<engine::Transform> spawnPoint, destinationPoint;  // set by the spawner
  float moveSpeed = 5;
  float waitAtDestination = 5;
  engine::Ref<engine::Animator> animator;  // the gate: triggers "OpenGate" and "CloseGate"
  bool isMoving = false;
  bool hasRotatedOnce = false;  // a ship makes one turning step in its life
  engine::Ref<engine::GameObject> destroyedBoatPrefab;
  // Set by the spawner: frees the spawn point when the ship goes without finishing its cycle.
  std::function<void()> onDestroyedAtOnce;

  void Initialize(std::function<void()> onComplete);
  engine::Routine ShipRoutine(std::function<void()> onComplete);
  engine::Routine MoveToPoint(engine::Ref<engine::Transform> target);
  void OpenGate();
  void CloseGate();
  void UnloadVehicles();
  void DestroyShip();
  void PlayDestructionEffects();

  static void Reflect(engine::TypeBuilder<LandingShip>& t);

 private:
  bool destroyed_ = false;
};
