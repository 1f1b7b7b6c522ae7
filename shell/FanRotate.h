#pragma once
// Turns the object about one of its own axes by a fixed step every frame (not scaled by the
// frame time: the fans were tuned that way).
#include "engine/core/Engine.h"

enum class Axis { X = 0, Y = 1, Z = 2 };

class FanRotate : public engine::Behaviour {
  ENGINE_COMPONENT(FanRotate, engine::Behaviour)
 public:
  float speed = 0;  // degrees per frame
  Axis RotateAxis = Axis::X;

  void Update() override;
};
