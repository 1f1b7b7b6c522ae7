#pragma once
// An orbit camera round a target: drag with the primary mouse button to turn, scroll to zoom.
#include "engine/core/GameObject.h"

class CameraControll : public engine::Behaviour {
  ENGINE_COMPONENT(CameraControll, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> target;  // the orbit centre
  engine::Ref<engine::Transform> cam;     // must be set for the orbit to run
  float distance = 10;
  int cameraSpeed = 5;  // follow rate
  float xSpeed = 175, ySpeed = 75;
  int yMinLimit = 20, yMaxLimit = 80;    // pitch, degrees
  int minDistance = 5, maxDistance = 20;
  float x = 0, y = 0;  // yaw and pitch, degrees

  void Start() override;
  void Update() override;
  // Where the camera heads for: the target plus the turned offset.
  engine::Vector3 Goal() const;
};
