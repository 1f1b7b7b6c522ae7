#pragma once
// Small settings records shared by joints and wheels.

namespace engine {

struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;  // degrees for hinges, 0..1 of the travel for wheel suspensions
};

struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;           // largest torque the motor may use
  bool freeSpin = false;     // only drives, never brakes
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
  float bounciness = 0;
};

struct SoftJointLimit {
  float limit = 0;  // degrees
  float bounciness = 0;
  float contactDistance = 0;
};

}  // namespace engine
