#pragma once
// The hero's own trigger for the gameplay UI handler's prepared vehicles: near a "DummyCar" or a
// "MotorCycle" it shows the handler's enter button and remembers the car or the bike.
#include "engine/core/GameObject.h"

namespace kit::car {
class Controller;
}

class PlayerDetection : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerDetection, engine::Behaviour)
 public:
  static engine::Ref<PlayerDetection> instance;  // the first one
  engine::Ref<kit::car::Controller> detectedCar;
  engine::Ref<engine::GameObject> detectedBike;  // the placeholder bike's object
  engine::Ref<engine::Transform> exitPosition, objectSpawnPosition;

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
