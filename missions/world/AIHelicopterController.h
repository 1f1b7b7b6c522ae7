#pragma once
// A helicopter that wanders in random horizontal directions between two heights, nudging
// sideways when something on its obstacle layers is ahead.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

class AIHelicopterController : public engine::Behaviour {
  ENGINE_COMPONENT(AIHelicopterController, engine::Behaviour)
 public:
  float moveSpeed = 5;
  float rotationSpeed = 2;
  float verticalSpeed = 2;
  float maxHeight = 10;
  float minHeight = 2;
  float avoidanceDistance = 5;
  int obstacleLayers = 0;                 // layer mask
  std::string obstacleTag = "Obstacle";  // unused
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 randomDirection;
  float changeDirectionTimer = 0;
  float changeDirectionInterval = 3;  // seconds

  void Start() override;
  void Update() override;
  void ChooseRandomDirection();
  void MoveHelicopter();
};
