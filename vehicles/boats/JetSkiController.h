#pragma once
// The jet ski: throttle ramped up over a few seconds, a speed cap, yaw torque and buoyancy at one
// point from the wave height of the WaterHeightCalculator on the same object.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class WaterHeightCalculator;

class JetSkiController : public engine::Behaviour {
  ENGINE_COMPONENT(JetSkiController, engine::Behaviour)
 public:
  float acceleration = 50;
  float maxSpeed = 20;
  float turnSpeed = 5;
  float dragOnWater = 3;      // linear damping given to the body at start
  float buoyancyForce = 10;   // upward acceleration per metre of depth
  engine::Ref<engine::Transform> buoyancyPoint;
  std::string throttleInput = "Vertical";
  std::string turnInput = "Horizontal";
  engine::Ref<engine::Rigidbody> rb;
  float accelerationRampUpTime = 5;
  float currentAcceleration = 0;
  float throttleTime = 0;  // seconds of continuous throttle

  float WaterHeightAtPosition(const engine::Vector3&) const { return 0; }  // unused

  void Start() override;
  void FixedUpdate() override;
  // One step of movement then buoyancy for these axis values.
  void Step(float throttle, float steer, float dt);

 private:
  engine::Ref<WaterHeightCalculator> water_;
};
