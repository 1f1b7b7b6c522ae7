#pragma once
// The warzone jeep: drives its soldiers to a free inland destination over the navigation mesh,
// lets them off, waits and drives back to the nearest return point, where it removes itself.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

class VehicleMovement : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleMovement, engine::Behaviour)
 public:
  float moveSpeed = 10;
  float rotationSpeed = 5;  // not read
  engine::Ref<engine::Transform> assignedDestination;
  bool useNavMesh = true;  // false: the jeep stands and does nothing each frame
  float stopDistance = 1;
  float waitTimeAtDestination = 5;
  std::vector<engine::Ref<engine::Transform>> tires;
  float tireRotationSpeed = 360;  // degrees per metre
  engine::Ref<engine::GameObject> soldierPrefab;
  std::vector<engine::Ref<engine::Transform>> seatPositions;
  float spawnRadius = 5;  // let-off circle and mesh search radius
  engine::Ref<engine::NavMeshAgent> navAgent;
  std::vector<engine::Ref<engine::GameObject>> soldiers;
  bool hasReachedDestination = false, isReturning = false;
  engine::Ref<engine::Transform> returnPoint;
  engine::Ref<engine::GameObject> destroyedBoatPrefab;  // wreck shown for 2 s

  void Start() override;
  void Update() override;
  void FetchReturnPointAndReturn();
  void DestroyJeep();
  static void Reflect(engine::TypeBuilder<VehicleMovement>& t);

 private:
  bool Arrived() const;
  void OnArrival();
  void OnReturnArrival();
  void LetSoldiersOff();
  void ReleaseDestination();
};
