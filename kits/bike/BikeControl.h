#pragma once
// An arcade two-wheeler on two engine wheel colliders: the rear wheel drives, the front one
// steers, and a stabiliser keeps the bike upright, leaning it into turns. While activeControl
// is set and its object is active it answers the player's controls (the "Horizontal" and
// "Vertical" axes that the stick, the keys and a game controller feed, and the motorcycle
// canvas's virtual buttons); otherwise it brakes to a stop and stands.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

class BikeControl : public engine::Behaviour {
  ENGINE_COMPONENT(BikeControl, engine::Behaviour)
 public:
  struct BikeSettings {
    engine::Ref<engine::Transform> riderHolder;  // child 0 the hero rider model, child 1 the gorilla rider model
    std::vector<engine::Ref<engine::Transform>> viewPoints;  // where BikeCamera may watch from
    engine::Ref<engine::Transform> riderTransform;            // the rider's seat
  };
  BikeSettings bikeSettings;
  engine::Ref<engine::Transform> exitPosition;  // where a rider steps off
  bool activeControl = true;

  engine::Ref<engine::Rigidbody> rigidbody;  // taken from the object when unset
  engine::Ref<engine::WheelCollider> frontWheel, rearWheel;
  engine::Ref<engine::Transform> frontWheelModel, rearWheelModel;

  float maxSpeed = 110;        // km/h
  float motorTorque = 420;     // N·m on the rear wheel
  float brakeTorque = 1400;    // N·m per wheel
  float maxSteer = 28;         // degrees at rest
  float highSpeedSteer = 7;    // degrees at maxSpeed
  float maxLean = 32;          // degrees into a full turn at speed
  float uprightRate = 8;       // 1/s: how fast the lean closes on the turn's balance

  // Virtual inputs read while in control.
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string throttleButton = "BikeAccel";
  std::string brakeButton = "BikeBrake";
  std::string leftButton = "BikeLeft";
  std::string rightButton = "BikeRight";

  // The control record, from the controls while in control, zero otherwise.
  float throttle = 0, brake = 0, steer = 0;

  float speed() const { return speed_; }  // km/h
  float lean() const { return lean_; }    // degrees, + to the right

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void ReadControls();
  float speed_ = 0;
  float lean_ = 0;
  float steerNow_ = 0;
};
