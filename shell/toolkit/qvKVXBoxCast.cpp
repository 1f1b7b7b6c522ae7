#include "shell/toolkit/qvKVXBoxCast.h"

#include "engine/core/Transform.h"

namespace com::tarvel::games {

using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::Transform;
using engine::Vector3;
using Tags = std::vector<std::string>;

qvKVXBoxCast::qvKVXBoxCast(const Vector3& o, const Vector3& h, float reach) : origin(o), halfExtents(h), maxDistance(reach) {}
qvKVXBoxCast::qvKVXBoxCast(const Vector3& o, const Vector3& h, float reach, float back)
    : origin(o), halfExtents(h), maxDistance(reach) {
  backOff = back;
}

void qvKVXBoxCast::Cast(const Transform& t, const Vector3& d, const Quaternion& r, const Vector3&, int m,
                        QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(&t, d, r, nullptr, m, q, f);
}
void qvKVXBoxCast::Cast(const Transform& t, const Vector3& d, const Quaternion& r, const Vector3&, const Tags& tags, int m,
                        QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(&t, d, r, &tags, m, q, f);
}
void qvKVXBoxCast::Cast(const Vector3& d, const Quaternion& r, const Vector3&, int m, QueryTriggerInteraction q,
                        IKVXColliderFilter* f, bool) {
  Run(nullptr, d, r, nullptr, m, q, f);
}
void qvKVXBoxCast::Cast(const Vector3& d, const Quaternion& r, const Vector3&, const Tags& tags, int m,
                        QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(nullptr, d, r, &tags, m, q, f);
}

void qvKVXBoxCast::Run(const Transform* t, const Vector3& dir, const Quaternion& orientation, const Tags* tags, int mask,
                       QueryTriggerInteraction q, IKVXColliderFilter* filter) {
  Vector3 start = t ? t->TransformPoint(origin) : origin;
  if (!useCast) {
    isDetected = false;
    distance = 0;
    return;
  }
  start = start - dir * backOff;
  const int n = engine::Physics::BoxCastNonAlloc(start, halfExtents, dir, hits, orientation, maxDistance, mask, q);
  const int count = tags ? GetClosestHit(n, *tags, filter, hits, hit) : GetClosestHit(n, filter, hits, hit);
  SetResult(count, hit.distance - backOff);
}

}  // namespace com::tarvel::games
