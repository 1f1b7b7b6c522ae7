/*
 * Answers sight questions with physics queries and works out drag, with a filter for forces that
 * are not numbers. Both sight tests start at an offset in the viewer's local space and judge the
 * first thing hit.
 */
#include "shell/toolkit/KVXVector.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace com::tarvel::games {

using engine::Vector3;

bool KVXVector::IsInSight(const engine::Ref<engine::Transform>& my, const Vector3& myOffset,
                          const engine::Ref<engine::Transform>& target, int targetLayerMask) {
  if (!target || !my) return false;
  Vector3 from = my->TransformPoint(myOffset);
  Vector3 direction = target->position() - from;
  engine::RaycastHit hit;
  // The ray has no length limit and sees just the masked layers, so an obstacle blocks the view
  // only if its layer is in the mask.
  if (!engine::Physics::Raycast(from, direction, hit, engine::Mathf::Infinity, targetLayerMask)) return false;
  return hit.transform && hit.transform->IsChildOf(*target);
}

bool KVXVector::IsInLineSight(const engine::Ref<engine::Transform>& my, const Vector3& myOffset,
                              const engine::Ref<engine::Transform>& target, const Vector3& targetOffset, bool) {
  if (!my || !target) return false;
  Vector3 from = my->TransformPoint(myOffset);
  Vector3 to = target->TransformPoint(targetOffset);
  engine::RaycastHit hit;
  // The line stops at the target's offset point, so the target's collider must be met before that
  // point; hitting nothing means false.
  if (!engine::Physics::Linecast(from, to, hit, engine::Physics::DefaultRaycastLayers)) return false;
  return hit.transform && hit.transform->IsChildOf(*target);
}

Vector3 KVXVector::GetAirResistance(const engine::Rigidbody& body, float radius, float airDensity, float dragCoefficient) {
  Vector3 v = body.velocity();
  float speed = v.magnitude();
  // Avoids dividing by zero for a body at rest, which then gets no drag.
  Vector3 direction = speed > 0.00001f ? v / speed : Vector3::zero;
  float area = engine::Mathf::PI * radius * radius;
  // Grows with the square of speed: radius, density and coefficient 1 at speed 2 give 0.5 * PI *
  // 4, about 6.28, against the motion.
  return direction * (-0.5f * airDensity * dragCoefficient * area * speed * speed);
}

Vector3 KVXVector::VerifyForce(const Vector3& force) {
  // Opposite infinities also sum to not-a-number, so (inf, -inf, 0) becomes zero while (inf, 0, 0)
  // passes.
  if (std::isnan(force.x + force.y + force.z)) return Vector3::zero;
  return force;
}

Vector3 KVXVector::UpAngleDirection(float angle, const Vector3& direction) {
  return engine::Quaternion::Euler(angle, 0, 0) * direction;
}

}  // namespace com::tarvel::games
