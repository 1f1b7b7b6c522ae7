/*
 * Pure calculations on the values passed in, with no state kept between calls. One finds the
 * ground entry for a contact, one measures slip, and the rest write friction values into the
 * caller's references.
 */
#include "vehicles/wheels/qvWheelExtension.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

using engine::Mathf;

int qvWheelExtension::GetGroundIndex(const engine::Transform&, const engine::WheelHit& hit,
                                     const std::shared_ptr<qvGroundData>& groundData) {
  if (hit.point == engine::Vector3::zero || !hit.collider || !groundData) return 0;
  const auto& material = hit.collider->sharedMaterial();
  const auto& grounds = groundData->groundFrictions;
  // The first matching entry wins if several share a material.
  for (std::size_t i = 0; i < grounds.size(); ++i)
    if (grounds[i].physicsMaterial == material) return static_cast<int>(i);
  return 0;
}

float qvWheelExtension::GetRelativeSlipVelocity(const engine::Transform& wheel, const engine::Vector3& bodyVelocity,
                                                const engine::WheelHit& hit) {
  // Only the sideways part of the velocity counts, and squaring makes left and right equal. A
  // sideways speed of 3 with a forward slip of 0.5 gives 0.9 + 0.25 = 1.15.
  const float x = wheel.InverseTransformDirection(bodyVelocity).x;
  return 0.1f * x * x + std::fabs(hit.forwardSlip * hit.forwardSlip);
}

void qvWheelExtension::UpdateFrictionCurve(const qvGroundData::GroundFrictions&, bool isFrontWheel, bool handbrake,
                                           float maxForwardStiffness, float maxSidewaysStiffness,
                                           engine::WheelFrictionCurve& forward, engine::WheelFrictionCurve& sideways) {
  // Front wheels keep full stiffness even with the handbrake on.
  const float k = !isFrontWheel && handbrake ? 0.5f : 1.0f;
  forward.stiffness = k * maxForwardStiffness;
  sideways.stiffness = k * maxSidewaysStiffness;
}

void qvWheelExtension::GetDriftForwardFriction(const engine::Transform&, bool isFrontWheel, float s, float minStiffness,
                                               float maxStiffness, float& extremumValue, float& asymptoteValue) {
  // A front wheel loses grip as s grows, down to 0.5. For any s above zero a rear wheel sits at
  // its floors, 1.0 and 1.2. The extremum is capped by maxStiffness, the asymptote by
  // minStiffness.
  extremumValue = Mathf::Clamp(1 - s, isFrontWheel ? 0.5f : 1.0f, maxStiffness);
  asymptoteValue = Mathf::Clamp(0.75f - 0.5f * s, isFrontWheel ? 0.5f : 1.2f, minStiffness);
}

void qvWheelExtension::GetDriftSidewaysFriction(const engine::Transform&, bool isFrontWheel, float s, float minStiffness,
                                                float maxStiffness, float& extremumValue, float& asymptoteValue) {
  // Here the rear floor is the lower one: at s = 0.8 both results fall to 0.4 in front and 0.375
  // at the rear.
  extremumValue = Mathf::Clamp(1 - s, isFrontWheel ? 0.4f : 0.375f, maxStiffness);
  asymptoteValue = Mathf::Clamp(0.75f - 0.5f * s, isFrontWheel ? 0.4f : 0.375f, minStiffness);
}

}  // namespace com::tarvel::games
