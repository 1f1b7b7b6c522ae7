#pragma once
// A fairground prop that wanders about: it heads straight for a point drawn within
// `wanderRadius` of where it stands, and draws a new one on arriving.
#include "engine/core/GameObject.h"

class CircularMovement : public engine::Behaviour {
  ENGINE_COMPONENT(CircularMovement, engine::Behaviour)
 public:
  float wanderRadius = 10;
  float speed = 3;  // units per second
  float directionChangeInterval = 2;  // not read
  engine::Vector3 targetPosition;

  void Start() override;
  void Update() override;
  static void Reflect(engine::TypeBuilder<CircularMovement>& t);

 private:
  void NewTarget();
};
