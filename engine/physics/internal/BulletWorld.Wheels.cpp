#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {

// Below this ground speed (m/s) a tyre can hold the car up to its peak grip: parking on a slope.
constexpr float kParkingSpeed = 1.0f;

// Tyre force along one axis, solved against the slip it leaves at the end of the sub-step
// (slip = s0 + k * F), so a light wheel never overshoots: F = -sign(slip) f(|slip|) c. At
// parking speeds the tyre grips like static friction up to its peak.
float TyreForce(float s0, float k, const WheelFrictionCurve& curve, float load, bool parking) {
  const float c = curve.stiffness * load;
  if (c <= 0 || k <= 0) return 0;
  const float peak = std::max(curve.extremumValue, curve.asymptoteValue) * c;
  if (parking) return std::clamp(-s0 / k, -peak, peak);
  auto residual = [&](float f) {
    const float slip = s0 + k * f;
    return f + std::copysign(curve.Evaluate(slip), slip) * c;
  };
  float lo = -peak, hi = peak;
  for (int i = 0; i < 24; ++i) {
    const float mid = 0.5f * (lo + hi);
    if (residual(mid) > 0) hi = mid;
    else lo = mid;
  }
  return 0.5f * (lo + hi);
}

}  // namespace

void BulletWorld::StepWheels(float dt) {
  bool fresh = false;
  for (BodyNode* b : bodies) {
    if (b->wheels.empty()) continue;
    if (!fresh) {
      EnsureQueryTrees();  // the suspension casts see where bodies are now
      fresh = true;
    }
    for (ColliderNode* n : b->colliders)
      if (n->wheel) StepWheel(*static_cast<WheelCollider*>(n->collider), *n, dt);
  }
}

void BulletWorld::StepWheel(WheelCollider& w, ColliderNode& n, float dt) {
  BodyNode& b = *n.body;
  const Rigidbody& rb = *b.rb;
  const btTransform bodyFrame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
  const btTransform wheelFrame = bodyFrame * n.rel;
  const Vector3 up = FromBt(bodyFrame.getBasis().getColumn(1));
  const Vector3 down = -up;
  const Quaternion wheelRot = FromBt(wheelFrame.getRotation());
  const Vector3 top = FromBt(wheelFrame * ToBt(Vector3::Scale(w.center_, w.transform().lossyScale())));
  const float r = std::max(w.radius_, 1e-3f);
  const float travelMax = std::max(w.suspensionDistance_, 0.0f);
  const float inertia = std::max(0.5f * w.mass_ * r * r, 1e-4f);
  const float sprung = w.sprungMass();
  const float g = gravity.magnitude();

  // Suspension: the wheel's sphere cast down the body's -up, past triggers and the car itself.
  QueryShape sphere;
  sphere.family = ShapeFamily::Sphere;
  sphere.center = top;
  sphere.radius = r;
  SweepAll(sphere, down, travelMax, static_cast<int>(matrix[n.layer]), QueryTriggerInteraction::Ignore, hitScratch, &b,
           SweepMode::Nearest);
  const bool grounded = !hitScratch.empty();
  const float prevCompression = w.compression_;

  auto spinDown = [&](float h, float motor) {
    w.omega_ += h / inertia * motor;
    const float slow = h / inertia * (w.brakeTorque_ + w.damping_ * std::fabs(w.omega_));
    w.omega_ = std::fabs(w.omega_) <= slow ? 0.0f : w.omega_ - std::copysign(slow, w.omega_);
  };

  if (!grounded) {
    w.grounded_ = false;
    w.hit_ = WheelHit();
    w.travel_ = travelMax;
    w.compression_ = 0;
    spinDown(dt, w.motorTorque_);
    w.spinAngle_ = std::fmod(w.spinAngle_ + w.omega_ * dt * Mathf::Rad2Deg, 360.0f);
    return;
  }
  const QueryHit hit = hitScratch.front();
  const Vector3 normal = hit.startOverlap ? up : hit.normal;
  const float travel = hit.startOverlap ? 0.0f : std::min(hit.distance, travelMax);
  const Vector3 wheelCentre = top + down * travel;
  const Vector3 contact = hit.startOverlap ? wheelCentre + down * r : hit.point;
  const float compression = travelMax - travel;
  const float compressionSpeed = (compression - prevCompression) / dt;
  const JointSpring& spring = w.suspensionSpring_;
  const float load = std::max(0.0f, sprung * g + spring.spring * (compression - spring.targetPosition * travelMax) +
                                        spring.damper * compressionSpeed);

  // Contact frame with the wheel steered.
  const Vector3 steered = wheelRot * (Quaternion::AngleAxis(w.steerAngle_, Vector3::up) * Vector3::forward);
  Vector3 side = Vector3::Cross(normal, steered).normalized();
  if (side == Vector3::zero) side = wheelRot * Vector3::right;
  const Vector3 forward = Vector3::Cross(side, normal).normalized();

  BodyNode* ground = hit.node->body;
  Vector3 v = PointVelocity(b, contact);
  if (ground) v -= PointVelocity(*ground, contact);
  // Gravity acts in this step too: the tyre works against the speed the step would end with.
  if (rb.useGravity()) v += gravity * dt;
  float vLong = Vector3::Dot(v, forward);
  float vLat = Vector3::Dot(v, side);

  const int steps = std::fabs(vLong) < w.substepThreshold_ ? w.stepsBelow_ : w.stepsAbove_;
  const float h = dt / static_cast<float>(steps);
  const float massShare = std::max(sprung, 1e-3f);
  // Mass the road feels along the tyre while the wheel is free to turn.
  const float massLong = 1.0f / (1.0f / massShare + r * r / inertia);
  float sumLong = 0, sumLat = 0, slipLong = 0, slipLat = 0;
  for (int s = 0; s < steps; ++s) {
    const float scale = std::max(std::fabs(vLong), 1.0f);
    const bool parking = std::fabs(vLong) < kParkingSpeed;
    slipLong = (vLong - w.omega_ * r) / scale;
    slipLat = vLat / scale;
    float fLong = 0;
    bool locked = false;
    if (w.brakeTorque_ > 0 && std::fabs(w.omega_) <= h / inertia * w.brakeTorque_) {
      // The brake can hold the wheel: only the car moves against the road.
      const float held = TyreForce(vLong / scale, h / massShare / scale, w.forwardFriction_, load, parking);
      if (std::fabs(w.motorTorque_ - held * r) <= w.brakeTorque_) {
        locked = true;
        fLong = held;
        w.omega_ = 0;
      }
    }
    if (!locked) {
      const float slow = w.damping_ * w.omega_ + (w.omega_ != 0 ? std::copysign(w.brakeTorque_, w.omega_) : 0.0f);
      const float spun = w.omega_ + h / inertia * (w.motorTorque_ - slow);
      fLong = TyreForce((vLong - spun * r) / scale, h / massLong / scale, w.forwardFriction_, load, parking);
      // The road's push on the tyre turns the wheel back towards rolling.
      spinDown(h, w.motorTorque_ - fLong * r);
    }
    const float fLat = TyreForce(vLat / scale, h / massShare / scale, w.sidewaysFriction_, load, parking);
    vLong += fLong / massShare * h;
    vLat += fLat / massShare * h;
    sumLong += fLong;
    sumLat += fLat;
  }
  const float fLong = sumLong / static_cast<float>(steps);
  const float fLat = sumLat / static_cast<float>(steps);
  const Vector3 force = up * load + forward * fLong + side * fLat;
  const Vector3 at = contact + up * w.forceAppPointDistance_;
  AddForceAt(b, force, at);
  if (ground) AddForceAt(*ground, -force, contact);

  w.grounded_ = true;
  w.travel_ = travel;
  w.compression_ = compression;
  w.spinAngle_ = std::fmod(w.spinAngle_ + w.omega_ * dt * Mathf::Rad2Deg, 360.0f);
  w.hit_.point = contact;
  w.hit_.normal = normal;
  w.hit_.forwardDir = forward;
  w.hit_.sidewaysDir = side;
  w.hit_.force = load;
  w.hit_.forwardSlip = slipLong;
  w.hit_.sidewaysSlip = slipLat;
  w.hit_.collider = Ref<Collider>(hit.node->collider);
  (void)rb;
}

}  // namespace engine
