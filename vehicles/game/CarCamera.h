#pragma once
// A chase camera behind a car along its smoothed direction of travel; it widens its view with
// speed and is pulled in front of obstacles on the layers it does not ignore.
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

class CarCamera : public engine::Behaviour {
  ENGINE_COMPONENT(CarCamera, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> target;  // the car; its root carries the rigid body
  float height = 1;
  float positionDamping = 13;  // not read
  float velocityDamping = 13;
  float distance = 20;         // not read: the distance follows from speed
  int ignoreLayers = -1;       // layer mask the obstacle ray ignores
  engine::RaycastHit hit;
  engine::Vector3 prevVelocity, currentVelocity;
  int raycastLayers = -1;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> Body() const;
};
