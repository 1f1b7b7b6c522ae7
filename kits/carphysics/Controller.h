#pragma once
// A drivable car on the engine's wheel colliders: engine and automatic gearbox, brakes that
// become reverse once the car stands, a handbrake that locks the rear wheels, down force and an
// engine loop pitched by the revs. It reads a plain control record (throttle, brake, handbrake,
// steering) that whoever drives writes: the controls canvas for the player, an AIDriver, or
// game code. The car never reads the keyboard itself.
//
// Rules the game relies on:
// - Disabled, the car leaves its body alone (no torque, no brakes, no forces).
// - Without canControl the inputs are ignored and the parking brake holds the car.
// - With the engine off there is no drive torque; the brakes still work.
// - The player's controls reach only the car that most recently got SetCanControl(true), and
//   only while a controls canvas is shown. They are copied in at the start of the frame, so a
//   write by game code later in the same frame wins; the car takes its record at the end of
//   the frame (after every LateUpdate) and drives the next physics steps with it.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace kit::car {

struct Wheel {
  engine::Ref<engine::WheelCollider> wheelCollider;
  engine::Ref<engine::Transform> model;  // the visible wheel, posed from the collider each frame
  bool steer = false;                    // turned by the steering
  bool drive = false;                    // gets engine torque
  bool handbrake = false;                // locked by the handbrake (the rear pair)
};

class Controller : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "car::Controller";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Controller>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  static void Reflect(engine::TypeBuilder<Controller>& t);

  engine::Ref<engine::Rigidbody> rigidbody;  // the body on this object, taken at creation when unset
  std::vector<Wheel> wheels;

  // Tuning.
  float maxSpeed = 180;             // km/h; no drive torque at or above it
  float maxReverseSpeed = 30;       // km/h
  float steerAngle = 35;            // degrees of the steered wheels at full lock, at rest
  float highSpeedSteerAngle = 12;   // degrees at full lock at maxSpeed
  float steeringSpeed = 8;          // how fast the wheels follow the input (per second)
  float engineTorque = 260;         // N·m at the engine's peak
  float minEngineRPM = 900;         // idle
  float maxEngineRPM = 7000;
  float peakTorqueRPM = 4200;
  std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};
  float reverseRatio = 3.2f;
  float finalDrive = 3.6f;
  float shiftUpRPM = 5800;
  float shiftDownRPM = 2200;
  float brakeTorque = 2600;       // N·m per wheel at full brake
  float handbrakeTorque = 8000;   // N·m on each handbrake wheel
  float engineBrakeTorque = 40;   // N·m on each driven wheel off the throttle
  float downForce = 25;           // N per m/s of speed, along the car's down
  float airResistance = 0.35f;    // N per (m/s)^2
  bool useDamage = false;         // the game's crash-damage switch; the kit keeps it for it

  // The control record: throttle, brake and handbrake in [0, 1], steering in [-1, 1].
  float throttleInput = 0;
  float brakeInput = 0;
  float handbrakeInput = 0;
  float steerInput = 0;

  engine::Ref<engine::AudioSource> engineSound;  // looping engine clip; made at creation when unset
  float minEnginePitch = 0.6f, maxEnginePitch = 2.2f;

  Controller() = default;
  Controller(const Controller& other);

  bool canControl() const { return canControl_; }
  // True also makes this the car the player's controls drive, unless playerDriven is false
  // (an AI driver taking the wheel).
  void SetCanControl(bool on, bool playerDriven = true);
  bool engineRunning() const { return engineRunning_; }
  void StartEngine();
  void KillEngine();
  // -1 reverse, 0 neutral (engine off), 1..gears.
  int currentGear() const { return gear_; }
  float speed() const { return speed_; }             // km/h, whichever way the car moves
  float forwardSpeed() const { return forwardSpeed_; }  // m/s along the car, negative backwards
  float engineRPM() const { return engineRPM_; }
  bool isGrounded() const { return grounded_; }
  // The record the physics steps use, taken at the end of the last frame.
  float appliedThrottle() const { return applied_.throttle; }
  float appliedBrake() const { return applied_.brake; }

  // The car the player's controls drive: the last one given control, while it lives.
  static engine::Ref<Controller> PlayerTarget();
  static void ClearPlayerTarget();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct Record {
    float throttle = 0, brake = 0, handbrake = 0, steer = 0;
  };
  // Below this the car counts as standing: the brake pedal may select reverse.
  static constexpr float kRestSpeed = 0.4f;  // m/s

  void ReadState();
  void Shift(float drivenWheelRPM);
  float EngineTorqueAt(float rpm) const;
  void ApplyWheels(const Record& r, float dt);
  void HoldOnSlope(int lockedWheels);
  void AutoReset(float dt);
  void ReleaseWheels();

  bool canControl_ = false;
  bool engineRunning_ = false;
  int gear_ = 0;
  float speed_ = 0;
  float forwardSpeed_ = 0;
  float engineRPM_ = 0;
  bool grounded_ = false;
  float steerNow_ = 0;       // degrees on the steered wheels
  float shiftCooldown_ = 0;  // seconds before the gearbox may shift again
  float onSideFor_ = 0;
  Record applied_;
};

}  // namespace kit::car
