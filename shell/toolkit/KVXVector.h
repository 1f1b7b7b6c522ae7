#pragma once
// Sight tests and physics forces shared by abilities and vehicles.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace com::tarvel::games {

struct KVXVector {
  // A ray from my offset point towards the target hits the target or one of its children.
  static bool IsInSight(const engine::Ref<engine::Transform>& my, const engine::Vector3& myOffset,
                        const engine::Ref<engine::Transform>& target, int targetLayerMask);
  // A line from my offset point to the target's offset point hits the target's hierarchy.
  // A target with no collider on a ray-cast layer is never in line of sight.
  static bool IsInLineSight(const engine::Ref<engine::Transform>& my, const engine::Vector3& myOffset,
                            const engine::Ref<engine::Transform>& target, const engine::Vector3& targetOffset, bool debug);
  // Quadratic drag opposite to the motion.
  static engine::Vector3 GetAirResistance(const engine::Rigidbody& body, float radius, float airDensity, float dragCoefficient);
  // Zero when the sum of the components is not a number; infinite components pass.
  static engine::Vector3 VerifyForce(const engine::Vector3& force);
  // The direction turned up (about world x) by the angle in degrees.
  static engine::Vector3 UpAngleDirection(float angle, const engine::Vector3& direction);
};

}  // namespace com::tarvel::games
