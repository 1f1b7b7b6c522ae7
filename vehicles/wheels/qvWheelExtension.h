#pragma once
// Stateless wheel helpers: the ground type under a wheel, a slip measure, and the friction
// curve values of normal and drifting wheels.
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/wheels/qvGroundData.h"

namespace com::tarvel::games {

struct qvWheelExtension {
  // Index into the ground data whose material is the contact collider's; 0 without contact or match.
  static int GetGroundIndex(const engine::Transform& wheel, const engine::WheelHit& hit,
                            const std::shared_ptr<qvGroundData>& groundData);
  // 0.1·x² + |s·s|: x the body's sideways speed in the wheel's frame, s the forward slip.
  static float GetRelativeSlipVelocity(const engine::Transform& wheel, const engine::Vector3& bodyVelocity,
                                       const engine::WheelHit& hit);
  // The ground's stiffness limits; a rear wheel under the handbrake gets half.
  static void UpdateFrictionCurve(const qvGroundData::GroundFrictions& ground, bool isFrontWheel, bool handbrake,
                                  float maxForwardStiffness, float maxSidewaysStiffness,
                                  engine::WheelFrictionCurve& forward, engine::WheelFrictionCurve& sideways);
  // Clamps take the lower bound first, so a lower bound above the upper one wins.
  static void GetDriftForwardFriction(const engine::Transform& wheel, bool isFrontWheel, float relativeSlip,
                                      float minStiffness, float maxStiffness, float& extremumValue,
                                      float& asymptoteValue);
  static void GetDriftSidewaysFriction(const engine::Transform& wheel, bool isFrontWheel, float relativeSlip,
                                       float minStiffness, float maxStiffness, float& extremumValue,
                                       float& asymptoteValue);
};

}  // namespace com::tarvel::games
