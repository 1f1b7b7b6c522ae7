#pragma once
// Spins a rotor about one of its local axes, keeping the other two angles it started with.
#include "engine/core/GameObject.h"

class HeliRotorController : public engine::Behaviour {
  ENGINE_COMPONENT(HeliRotorController, engine::Behaviour)
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  Axis RotateAxis = Axis::Y;
  float _rotarSpeed = 0;  // degrees per second; the helicopter writes it directly
  float rotateDegree = 0;
  engine::Vector3 OriginalRotate;

  float RotarSpeed() const { return _rotarSpeed; }
  void SetRotarSpeed(float v);  // clamped to 0..3000

  void Start() override;
  void Update() override;
};
