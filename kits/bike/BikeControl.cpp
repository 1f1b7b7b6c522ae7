/*
 * Turns the player's input into wheel torques, a steering angle and a corrected roll rate. Update
 * refreshes the throttle, brake and steer record and copies the wheel colliders' poses to the
 * models. FixedUpdate works from the last record, measures speed along the bike's nose, chooses
 * between driving and braking, and eases the front wheel round. It ends by setting the body's roll
 * from how hard the bike is turning.
 */
#include "kits/bike/BikeControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "kits/vin/VirtualInput.h"

using namespace engine;

namespace {
constexpr float kReverseSpeed = 8;  // km/h backing up with the brake held at rest
constexpr float kRest = 0.5f;       // m/s
}  // namespace

void BikeControl::Awake() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
}

void BikeControl::OnDisable() {
  // FixedUpdate sets these torques and does not run while disabled, so the last values would stay
  // on the wheels.
  for (auto* w : {&frontWheel, &rearWheel})
    if (*w) {
      (*w)->SetMotorTorque(0);
      (*w)->SetBrakeTorque(0);
    }
}

void BikeControl::ReadControls() {
  if (!activeControl || !gameObject().activeInHierarchy()) {
    throttle = brake = steer = 0;
    return;
  }
  const float vertical = Mathf::Clamp(kit::vin::GetAxis(verticalAxis), -1.0f, 1.0f);
  // Button and axis are not added; the stronger wins, so a half-pushed stick with the button held
  // gives 1.
  throttle = Mathf::Max(kit::vin::GetButton(throttleButton) ? 1.0f : 0.0f, Mathf::Max(0.0f, vertical));
  brake = Mathf::Max(kit::vin::GetButton(brakeButton) ? 1.0f : 0.0f, Mathf::Max(0.0f, -vertical));
  const float buttons = (kit::vin::GetButton(rightButton) ? 1.0f : 0.0f) - (kit::vin::GetButton(leftButton) ? 1.0f : 0.0f);
  steer = Mathf::Clamp(kit::vin::GetAxis(horizontalAxis) + buttons, -1.0f, 1.0f);
}

void BikeControl::Update() {
  ReadControls();
  auto pose = [](const Ref<WheelCollider>& c, const Ref<Transform>& model) {
    if (!c || !model) return;
    Vector3 p;
    Quaternion q;
    c->GetWorldPose(p, q);
    model->SetPositionAndRotation(p, q);
  };
  pose(frontWheel, frontWheelModel);
  pose(rearWheel, rearWheelModel);
}

void BikeControl::FixedUpdate() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
  if (!rigidbody) return;
  const float dt = Time::fixedDeltaTime();
  const Transform& t = transform();
  const Vector3 v = rigidbody->velocity();
  speed_ = v.magnitude() * 3.6f;
  const float forwardSpeed = Vector3::Dot(v, t.forward());
  const bool inControl = activeControl && gameObject().activeInHierarchy();

  float motor = 0, brakes = 0;
  if (!inControl) {
    brakes = brakeTorque;
  } else if (throttle > 0.05f) {
    // Throttle acts as a brake while the bike rolls back faster than 0.5 m/s. Going forward,
    // torque fades over the last 4 km/h: at 108 of 110 it is halved.
    if (forwardSpeed < -kRest) brakes = brakeTorque * throttle;
    else motor = motorTorque * throttle * Mathf::Clamp01((maxSpeed - forwardSpeed * 3.6f) / 4.0f);
  } else if (brake > 0.05f) {
    if (forwardSpeed > kRest || speed_ > kRest * 3.6f * 2) brakes = brakeTorque * brake;
    else motor = -motorTorque * 0.4f * brake * Mathf::Clamp01((kReverseSpeed + forwardSpeed * 3.6f) / 3.0f);
  }
  // Anti-lock: a wheel braked past its grip slides, and a sliding bike goes down.
  auto brakeFor = [&](const Ref<WheelCollider>& c) {
    WheelHit hit;
    if (!inControl || !c->GetGroundHit(hit)) return brakes;
    const WheelFrictionCurve& f = c->forwardFriction();
    // 90% of the tyre's peak grip torque, so the cap rises and falls with the load on that wheel.
    return Mathf::Min(brakes, f.extremumValue * f.stiffness * hit.force * c->radius() * 0.9f);
  };
  if (rearWheel) {
    rearWheel->SetMotorTorque(motor);
    rearWheel->SetBrakeTorque(brakeFor(rearWheel));
  }
  // The steering lock narrows with speed: at 55 of 110 km/h it is halfway from 28 to 7, 17.5
  // degrees.
  const float lock = Mathf::Lerp(maxSteer, highSpeedSteer, maxSpeed > 0 ? speed_ / maxSpeed : 0);
  steerNow_ += (steer * lock - steerNow_) * Mathf::Clamp01(8 * dt);
  if (frontWheel) {
    frontWheel->SetBrakeTorque(brakeFor(frontWheel));
    frontWheel->SetSteerAngle(steerNow_);
  }

  // The stabiliser: two wheels in line stand only with help. The bike is leant to the angle
  // that balances its turn, by steering its roll rate (a roll torque alone loses to the
  // tyres' pull at speed). Lean is + to the right.
  if (rigidbody->isKinematic()) return;
  const Vector3 forward = t.forward();
  lean_ = std::asin(Mathf::Clamp(-t.right().y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  const Vector3 w = rigidbody->angularVelocity();
  const float turning = Vector3::Dot(w, Vector3::up) * forwardSpeed;  // lateral acceleration, + to the right
  // Yawing at 0.5 rad/s while moving at 10 m/s needs 5 m/s² sideways, which a lean of about 27
  // degrees balances.
  const float wanted = Mathf::Clamp(std::atan2(turning, 9.81f) * Mathf::Rad2Deg, -maxLean, maxLean);
  const float rate = (wanted - lean_) * Mathf::Deg2Rad * uprightRate;
  // Swaps only the spin about the forward axis and keeps yaw and pitch. The minus is there because
  // a lean to the right is a negative turn about forward.
  rigidbody->SetAngularVelocity(w - forward * Vector3::Dot(w, forward) - forward * rate);
}
