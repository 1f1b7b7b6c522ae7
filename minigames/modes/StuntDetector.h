#pragma once
// On a stunt car: notices its first take-off, keeps the flight's records (rotation at take-off,
// highest point, time in the air) and gives the car one random spin about its own right, up or
// forward axis. Nothing ends a flight: once airborne the detector stays so, its records grow over
// later flights and the spin comes once. Landings are not judged, so RegisterStunt has no caller.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "kits/carphysics/Controller.h"

class StuntDetector : public engine::Behaviour {
  ENGINE_COMPONENT(StuntDetector, engine::Behaviour)
 public:
  engine::Ref<kit::car::Controller> car;  // its grounded state is used
  engine::Ref<engine::Transform> carTransform;
  float minHeight = 1;          // a stunt's height, not judged
  float minRotationAngle = 30;  // a stunt's turn in degrees, not judged
  engine::Quaternion startRotation;
  float maxHeight = 0;
  bool isAirborne = false;
  float airTime = 0;
  int stuntCount = 0;
  engine::Ref<engine::Rigidbody> carRigidbody;  // takes the spin
  bool enableAutoStunt = true;
  float autoTorque = 7;  // the spin, as an instant change of angular velocity
  bool hasAutoStunted = false;

  void Update() override;
  void RegisterStunt();

  static void Reflect(engine::TypeBuilder<StuntDetector>& t);

 private:
  bool Flying() const;
};
