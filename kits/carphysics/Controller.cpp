/*
 * Simulates the car in FixedUpdate from a control record that LateUpdate copied out of the public
 * inputs, so every physics step between two frames uses the same pedals. Each step reads speed and
 * ground contact, settles the gear, turns pedals into wheel torques, then adds down force, drag
 * and the roll-over reset. That order matters, because gear choice, limiter and steering lock all
 * use the speeds just read. Update only shows the result, posing the wheel models and pitching the
 * engine loop. A static reference names the one car the player's controls feed.
 */
#include "kits/carphysics/Controller.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "kits/carphysics/Settings.h"

namespace kit::car {

using namespace engine;

namespace {

Ref<Controller>& PlayerTargetRef() {
  static Ref<Controller> target;
  return target;
}

// Every car sounds alike; one clip serves them all.
std::shared_ptr<AudioClip> EngineClip() {
  // The weak pointer doesn't keep the clip alive: once the last holder lets go it is freed, and
  // the next car makes it anew.
  static std::weak_ptr<AudioClip> cached;
  auto clip = cached.lock();
  if (!clip) {
    clip = AudioSynth::Make("car_engine_loop", 44100);
    cached = clip;
  }
  return clip;
}

constexpr float kShiftPause = 0.35f; // seconds between two shifts
constexpr float kLockingBrake = 1500; // N·m: a wheel braked this hard stands still at parking speed
constexpr float kParkingSpeed = 1.0f; // m/s

}  // namespace

void Controller::Reflect(TypeBuilder<Controller>& t) {
  t.Op("StartEngine", &Controller::StartEngine).Op("KillEngine", &Controller::KillEngine);
  // After every writer of the record in the frame: game code wins over the player's copy.
  t.ExecutionOrder(1000);
}

// A copy takes over tuning, references, control and engine state, but starts with an empty control
// record, zero speeds and no running timers. A new tuning field must be added to this list, or
// copies silently fall back to its default.
Controller::Controller(const Controller& o)
    : Behaviour(o),
      rigidbody(o.rigidbody),
      wheels(o.wheels),
      maxSpeed(o.maxSpeed),
      maxReverseSpeed(o.maxReverseSpeed),
      steerAngle(o.steerAngle),
      highSpeedSteerAngle(o.highSpeedSteerAngle),
      steeringSpeed(o.steeringSpeed),
      engineTorque(o.engineTorque),
      minEngineRPM(o.minEngineRPM),
      maxEngineRPM(o.maxEngineRPM),
      peakTorqueRPM(o.peakTorqueRPM),
      gearRatios(o.gearRatios),
      reverseRatio(o.reverseRatio),
      finalDrive(o.finalDrive),
      shiftUpRPM(o.shiftUpRPM),
      shiftDownRPM(o.shiftDownRPM),
      brakeTorque(o.brakeTorque),
      handbrakeTorque(o.handbrakeTorque),
      engineBrakeTorque(o.engineBrakeTorque),
      downForce(o.downForce),
      airResistance(o.airResistance),
      useDamage(o.useDamage),
      engineSound(o.engineSound),
      minEnginePitch(o.minEnginePitch),
      maxEnginePitch(o.maxEnginePitch),
      canControl_(o.canControl_),
      engineRunning_(o.engineRunning_),
      gear_(o.gear_) {}

Ref<Controller> Controller::PlayerTarget() { return PlayerTargetRef(); }
void Controller::ClearPlayerTarget() { PlayerTargetRef().reset(); }

void Controller::SetCanControl(bool on, bool playerDriven) {
  canControl_ = on;
  // Taking control away, or giving it to an AI driver, leaves the player's target as it was. Code
  // that feeds the target therefore has to check canControl() itself.
  if (!on || !playerDriven) return;
  Ref<Controller>& target = PlayerTargetRef();
  if (target && target.get() != this) {
    // The car the player leaves keeps no pedal pressed.
    target->throttleInput = target->brakeInput = target->handbrakeInput = target->steerInput = 0;
  }
  target = Ref<Controller>(*this);
}

void Controller::StartEngine() {
  engineRunning_ = true;
  if (gear_ == 0) gear_ = 1;
}

void Controller::KillEngine() {
  engineRunning_ = false;
  gear_ = 0;
  engineRPM_ = 0;
}

// References set beforehand are kept. Only a missing body is looked up and only a missing engine
// sound is built.
void Controller::Awake() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
  if (!engineSound) {
    AudioSource& source = gameObject().AddComponent<AudioSource>();
    source.SetClip(EngineClip());
    source.SetLoop(true);
    source.SetPlayOnAwake(false);
    source.SetSpatialBlend(1);
    source.SetMinDistance(4);
    source.SetMaxDistance(60);
    source.SetVolume(0.5f);
    engineSound = Ref<AudioSource>(source);
  }
}

void Controller::OnEnable() { ReadState(); }

void Controller::OnDisable() {
  // FixedUpdate no longer rewrites the torques once disabled, so the last ones are zeroed here.
  ReleaseWheels();
  if (engineSound && engineSound->isPlaying()) engineSound->Stop();
}

void Controller::ReleaseWheels() {
  for (Wheel& w : wheels) {
    if (!w.wheelCollider) continue;
    w.wheelCollider->SetMotorTorque(0);
    w.wheelCollider->SetBrakeTorque(0);
  }
}

// One enabled wheel on the ground is enough to count as grounded. Without a body the speeds keep
// their last values.
void Controller::ReadState() {
  grounded_ = false;
  for (const Wheel& w : wheels)
    if (w.wheelCollider && w.wheelCollider->enabled() && w.wheelCollider->isGrounded()) grounded_ = true;
  if (!rigidbody) return;
  const Vector3 v = rigidbody->velocity();
  speed_ = v.magnitude() * 3.6f;
  forwardSpeed_ = Vector3::Dot(v, transform().forward());
}

// Torque rises from 65% at idle to full at peakTorqueRPM, then falls towards 55% and cuts out at
// maxEngineRPM. With the defaults that is 169 N·m at 900 rpm, 260 at 4200 and nearly 143 just
// below 7000.
float Controller::EngineTorqueAt(float rpm) const {
  if (rpm >= maxEngineRPM) return 0;  // the rev limiter
  if (rpm <= peakTorqueRPM) {
    const float rise = Mathf::InverseLerp(minEngineRPM, peakTorqueRPM, rpm);
    return engineTorque * (0.65f + 0.35f * rise);
  }
  return engineTorque * (1 - 0.45f * Mathf::InverseLerp(peakTorqueRPM, maxEngineRPM, rpm));
}

void Controller::Shift(float drivenWheelRPM) {
  if (gear_ < 1 || gearRatios.empty()) return;
  // gearRatios can be changed to a shorter list while driving, so the gear is pulled back before
  // it is used as an index.
  if (gear_ > static_cast<int>(gearRatios.size())) gear_ = static_cast<int>(gearRatios.size());
  if (shiftCooldown_ > 0) return;
  // Uses wheel speed rather than engineRPM_, which the clutch model holds up. With the defaults,
  // 500 wheel rpm in first gives 5940 and shifts up; second then gives 3780, well above
  // shiftDownRPM, so the box doesn't shift straight back.
  const float rpm = drivenWheelRPM * gearRatios[gear_ - 1] * finalDrive;
  if (rpm > shiftUpRPM && gear_ < static_cast<int>(gearRatios.size())) {
    ++gear_;
    shiftCooldown_ = kShiftPause;
  } else if (rpm < shiftDownRPM && gear_ > 1) {
    --gear_;
    shiftCooldown_ = kShiftPause;
  }
}

// Maps pedals to drive and brake by gear, picks the gear, derives engine speed and torque, then
// sets motor, brake and steering on each collider. Shift must come before the ratio is read, so
// that torque and revs belong to the new gear.
void Controller::ApplyWheels(const Record& r, float dt) {
  float drivePedal = 0, brakePedal = 0;
  if (gear_ >= 1) {
    drivePedal = r.throttle;
    brakePedal = r.brake;
  } else if (gear_ == -1) {
    drivePedal = r.brake;  // reverse: the brake pedal backs the car up
    brakePedal = r.throttle;
  } else {
    brakePedal = r.brake;
  }
  if (!engineRunning_) drivePedal = 0;

  int driven = 0;
  float drivenRPM = 0;
  for (const Wheel& w : wheels)
    if (w.drive && w.wheelCollider) {
      ++driven;
      // Absolute values, so that wheels turning backwards in reverse still give positive revs.
      drivenRPM += std::fabs(w.wheelCollider->rpm());
    }
  if (driven > 0) drivenRPM /= static_cast<float>(driven);
  shiftCooldown_ = Mathf::Max(0.0f, shiftCooldown_ - dt);
  Shift(drivenRPM);

  float ratio = 0;
  if (gear_ >= 1 && !gearRatios.empty()) ratio = gearRatios[gear_ - 1];
  else if (gear_ == -1) ratio = reverseRatio;
  if (engineRunning_) {
    // A slipping clutch keeps the engine above idle while the wheels catch up.
    const float fromWheels = drivenRPM * ratio * finalDrive;
    // Engine speed with the clutch slipping: 900 rpm off the pedal and 2550 at full pedal with the
    // defaults. The higher of this and the wheel-driven speed wins.
    const float free = minEngineRPM + drivePedal * (peakTorqueRPM - minEngineRPM) * 0.5f;
    engineRPM_ = Mathf::Clamp(Mathf::Max(fromWheels, free), minEngineRPM, maxEngineRPM);
  } else {
    engineRPM_ = 0;
  }

  // The limiter: torque fades over the last 4 km/h below the top speed of the gear's way.
  const float limit = gear_ == -1 ? maxReverseSpeed : maxSpeed;
  // Speed in the direction the gear drives, so rolling against the gear counts as negative and
  // leaves full torque. At 178 km/h with a limit of 180 the fade is 0.5.
  const float along = (gear_ == -1 ? -forwardSpeed_ : forwardSpeed_) * 3.6f;
  const float fade = Mathf::Clamp01((limit - along) / 4.0f);
  float torque = EngineTorqueAt(engineRPM_) * ratio * finalDrive * drivePedal * fade;
  if (gear_ == -1) torque = -torque;
  const float perDriven = driven > 0 ? torque / static_cast<float>(driven) : 0;

  // Full lock shrinks with speed: 35 degrees at rest, 23.5 at 90 km/h and 12 at 180 with the
  // defaults.
  const float maxLock = Mathf::Lerp(steerAngle, highSpeedSteerAngle, maxSpeed > 0 ? speed_ / maxSpeed : 0);
  steerNow_ += (r.steer * maxLock - steerNow_) * Mathf::Clamp01(steeringSpeed * dt);

  int locked = 0;
  for (Wheel& w : wheels) {
    if (!w.wheelCollider) continue;
    WheelCollider& c = *w.wheelCollider;
    float motor = w.drive ? perDriven : 0;
    WheelHit hit;
    if (motor != 0 && c.GetGroundHit(hit)) {
      // Traction control: no more torque than the tyre carries at its grip peak, so the
      // driven wheels never spin up past it.
      const WheelFrictionCurve& f = c.forwardFriction();
      float most = f.extremumValue * f.stiffness * hit.force * c.radius() * 0.95f;
      if (std::fabs(hit.forwardSlip) > f.extremumSlip) most *= 0.5f;  // already past it: let it catch up
      motor = Mathf::Clamp(motor, -most, most);
    }
    c.SetMotorTorque(motor);
    float brake = brakePedal * brakeTorque;
    if (w.drive && drivePedal < 0.05f && engineRunning_ && gear_ != 0) brake += engineBrakeTorque;
    // The stronger of the two brakes applies; they don't add up.
    if (w.handbrake) brake = Mathf::Max(brake, r.handbrake * handbrakeTorque);
    // Overrides pedals and handbrake on every wheel, not just the handbrake pair.
    if (!canControl_) brake = handbrakeTorque;  // parked
    c.SetBrakeTorque(brake);
    c.SetSteerAngle(w.steer ? steerNow_ : 0);
    // Counts the wheels that stand still on the ground, for HoldOnSlope. With the default
    // brakeTorque the foot brake gets there at about 58% pedal.
    if (brake >= kLockingBrake && c.isGrounded()) ++locked;
  }
  if (drivePedal < 0.05f) HoldOnSlope(locked);

}

// A braked wheel holds still only the share of the car it carries, so with only the rear
// pair on the handbrake a standing car would creep down a slope on its rolling front wheels.
// The rolling wheels' share of the slope's pull is taken off here.
void Controller::HoldOnSlope(int lockedWheels) {
  int grounded = 0;
  for (const Wheel& w : wheels)
    if (w.wheelCollider && w.wheelCollider->enabled() && w.wheelCollider->isGrounded()) ++grounded;
  // With no wheel locked the car is meant to roll, and with all grounded wheels locked the brakes
  // already hold it. The first two tests also rule out dividing by zero below.
  if (lockedWheels == 0 || lockedWheels >= grounded || !rigidbody || rigidbody->isKinematic()) return;
  const Vector3 normal = transform().up();
  const Vector3 v = rigidbody->velocity();
  // Measures only motion within the car's own plane, so bouncing on the springs doesn't count as
  // rolling.
  if ((v - normal * Vector3::Dot(v, normal)).magnitude() > kParkingSpeed) return;
  const Vector3 g = Physics::gravity();
  // The part of gravity that lies in the car's plane, as a force. With two of four grounded wheels
  // locked, half of it is cancelled.
  const Vector3 pull = (g - normal * Vector3::Dot(g, normal)) * rigidbody->mass();
  rigidbody->AddForce(-pull * (static_cast<float>(grounded - lockedWheels) / static_cast<float>(grounded)));
}

void Controller::AutoReset(float dt) {
  if (!Settings::autoReset || !rigidbody) {
    onSideFor_ = 0;
    return;
  }
  // An up component below 0.4 means a tilt of more than about 66 degrees. The time must be
  // unbroken: righting itself or reaching 5 km/h starts the count again.
  if (Vector3::Dot(transform().up(), Vector3::up) < 0.4f && speed_ < 5) {
    onSideFor_ += dt;
    if (onSideFor_ >= 3) {
      const float yaw = transform().eulerAngles().y;
      // Lifts the car by 1 m and keeps its yaw, so it drops on its wheels facing as before.
      // Clearing both velocities keeps it from tumbling on.
      rigidbody->SetPosition(rigidbody->position() + Vector3::up);
      rigidbody->SetRotation(Quaternion::Euler(0, yaw, 0));
      rigidbody->SetVelocity(Vector3::zero);
      rigidbody->SetAngularVelocity(Vector3::zero);
      onSideFor_ = 0;
    }
  } else {
    onSideFor_ = 0;
  }
}

void Controller::FixedUpdate() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody>();  // added after this component
  if (!rigidbody) return;
  const float dt = Time::fixedDeltaTime();
  ReadState();
  // Stays all zero without control, so whatever the inputs hold has no effect.
  Record r;
  if (canControl_) {
    r.throttle = Mathf::Clamp01(applied_.throttle);
    r.brake = Mathf::Clamp01(applied_.brake);
    r.handbrake = Mathf::Clamp01(applied_.handbrake);
    r.steer = Mathf::Clamp(applied_.steer, -1.0f, 1.0f);
  }
  if (!engineRunning_) gear_ = 0;
  else if (gear_ == 0) gear_ = 1;
  // Direction changes only near standstill. One pedal must be above 0.1 and the other below it, so
  // pressing both keeps the current gear.
  if (engineRunning_ && canControl_ && std::fabs(forwardSpeed_) < kRestSpeed) {
    if (gear_ >= 1 && r.brake > 0.1f && r.throttle < 0.1f) gear_ = -1;
    else if (gear_ == -1 && r.throttle > 0.1f && r.brake < 0.1f) gear_ = 1;
  }
  ApplyWheels(r, dt);
  if (!rigidbody->isKinematic()) {
    const Vector3 v = rigidbody->velocity();
    const float s = v.magnitude();
    if (grounded_) rigidbody->AddForce(-transform().up() * (downForce * s));
    // Multiplying the velocity by its own length makes drag grow with the square of speed: 875 N
    // at 50 m/s with the default.
    rigidbody->AddForce(-v * (airResistance * s));
  }
  AutoReset(dt);
}

void Controller::Update() {
  for (const Wheel& w : wheels) {
    if (!w.wheelCollider || !w.model) continue;
    Vector3 p;
    Quaternion q;
    w.wheelCollider->GetWorldPose(p, q);
    w.model->SetPositionAndRotation(p, q);
  }
  if (!engineSound) return;
  if (engineRunning_ && !engineSound->isPlaying()) engineSound->Play();
  if (!engineRunning_ && engineSound->isPlaying()) engineSound->Stop();
  if (engineRunning_) {
    const float revs = Mathf::InverseLerp(minEngineRPM, maxEngineRPM, engineRPM_);
    engineSound->SetPitch(Mathf::Lerp(minEnginePitch, maxEnginePitch, revs));
    engineSound->SetVolume(0.3f + 0.4f * applied_.throttle);
  }
}

// Writes made after this point in the frame count from the next copy on.
void Controller::LateUpdate() { applied_ = {throttleInput, brakeInput, handbrakeInput, steerInput}; }

}  // namespace kit::car
