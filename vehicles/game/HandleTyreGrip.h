#pragma once
// Pushes a car against its sideways drift and presses it down in proportion to its forward speed.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class HandleTyreGrip : public engine::Behaviour {
  ENGINE_COMPONENT(HandleTyreGrip, engine::Behaviour)
 public:
  float xVel = 0, zVel = 0;  // sideways and forward speed in the car's frame
  float tireGrip = 1000;
  float downforce = 55000;   // per unit of forward speed
  float unstableTime = 0, airTime = 0;
  int tiresOnGround = 0;     // not used

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> body_;
};
