#include "shell/toolkit/qvKVXCapsuleCast.h"

#include "engine/core/Transform.h"

namespace com::tarvel::games {

using engine::QueryTriggerInteraction;
using engine::Transform;
using engine::Vector3;
using Tags = std::vector<std::string>;

qvKVXCapsuleCast::qvKVXCapsuleCast(const Vector3& a, const Vector3& b, float r, float reach)
    : origin1(a), origin2(b), radius(r), maxDistance(reach) {}
qvKVXCapsuleCast::qvKVXCapsuleCast(const Vector3& a, const Vector3& b, float r, float reach, float back)
    : origin1(a), origin2(b), radius(r), maxDistance(reach) {
  backOff = back;
}

void qvKVXCapsuleCast::Cast(const Transform& t, const Vector3& d, int m, QueryTriggerInteraction q, IKVXColliderFilter* f,
                            bool) {
  Run(&t, d, nullptr, m, q, f);
}
void qvKVXCapsuleCast::Cast(const Transform& t, const Vector3& d, const Tags& tags, int m, QueryTriggerInteraction q,
                            IKVXColliderFilter* f, bool) {
  Run(&t, d, &tags, m, q, f);
}
void qvKVXCapsuleCast::Cast(const Vector3& d, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(nullptr, d, nullptr, m, q, f);
}
void qvKVXCapsuleCast::Cast(const Vector3& d, const Tags& tags, int m, QueryTriggerInteraction q, IKVXColliderFilter* f,
                            bool) {
  Run(nullptr, d, &tags, m, q, f);
}

void qvKVXCapsuleCast::Run(const Transform* t, const Vector3& dir, const Tags* tags, int mask, QueryTriggerInteraction q,
                           IKVXColliderFilter* filter) {
  Vector3 a = t ? t->TransformPoint(origin1) : origin1;
  Vector3 b = t ? t->TransformPoint(origin2) : origin2;
  if (!useCast) {
    isDetected = false;
    distance = 0;
    return;
  }
  a = a - dir * backOff;
  b = b - dir * backOff;
  const int n = engine::Physics::CapsuleCastNonAlloc(a, b, radius, dir, hits, maxDistance, mask, q);
  const int count = tags ? GetClosestHit(n, *tags, filter, hits, hit) : GetClosestHit(n, filter, hits, hit);
  SetResult(count, hit.distance + radius - backOff);
}

}  // namespace com::tarvel::games
