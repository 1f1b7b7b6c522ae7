#include "shell/toolkit/qvKVXRayCast.h"

#include "engine/core/Transform.h"

namespace com::tarvel::games {

using engine::QueryTriggerInteraction;
using engine::Transform;
using engine::Vector3;

qvKVXRayCast::qvKVXRayCast(const Vector3& o, float reach) : origin(o), maxDistance(reach) {}
qvKVXRayCast::qvKVXRayCast(const Vector3& o, float reach, float back) : origin(o), maxDistance(reach) { backOff = back; }

void qvKVXRayCast::Cast(const Transform& t, const Vector3& dir, int mask, QueryTriggerInteraction q,
                        IKVXColliderFilter* filter, bool) {
  Run(&t, dir, nullptr, mask, q, filter);
}
void qvKVXRayCast::Cast(const Transform& t, const Vector3& dir, const std::vector<std::string>& tags, int mask,
                        QueryTriggerInteraction q, IKVXColliderFilter* filter, bool) {
  Run(&t, dir, &tags, mask, q, filter);
}
void qvKVXRayCast::Cast(const Vector3& dir, int mask, QueryTriggerInteraction q, IKVXColliderFilter* filter, bool) {
  Run(nullptr, dir, nullptr, mask, q, filter);
}
void qvKVXRayCast::Cast(const Vector3& dir, const std::vector<std::string>& tags, int mask, QueryTriggerInteraction q,
                        IKVXColliderFilter* filter, bool) {
  Run(nullptr, dir, &tags, mask, q, filter);
}

void qvKVXRayCast::Run(const Transform* t, const Vector3& dir, const std::vector<std::string>* tags, int mask,
                       QueryTriggerInteraction q, IKVXColliderFilter* filter) {
  Vector3 start = t ? t->TransformPoint(origin) : origin;
  if (!useCast) {
    isDetected = false;
    distance = 0;
    return;
  }
  // The direction is not normalised: the step back is backOff times its length.
  start = start - dir * backOff;
  const int n = engine::Physics::RaycastNonAlloc(start, dir, hits, maxDistance, mask, q);
  const int count = tags ? GetClosestHit(n, *tags, filter, hits, hit) : GetClosestHit(n, filter, hits, hit);
  SetResult(count, hit.distance - backOff);
}

}  // namespace com::tarvel::games
