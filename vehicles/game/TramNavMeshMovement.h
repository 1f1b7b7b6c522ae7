#pragma once
// The fairground tram: shuttles back and forth along its stops and halts while the hero stands in
// its trigger zone.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

class TramNavMeshMovement : public engine::Behaviour {
  ENGINE_COMPONENT(TramNavMeshMovement, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::Transform>> waypoints;
  float speed = 3.5f;
  int currentIndex = 0;
  int direction = 1;  // 1 or -1
  bool isMoving = true;
  engine::Ref<engine::NavMeshAgent> agent;

  void Start() override;
  void Update() override;
  void StopTram();
  void ResumeTram();
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  static void Reflect(engine::TypeBuilder<TramNavMeshMovement>& t);

 private:
  void GoToWaypoint();
  void Advance();
  bool started_ = false;
};
