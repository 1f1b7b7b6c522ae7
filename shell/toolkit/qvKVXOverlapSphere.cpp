#include "shell/toolkit/qvKVXOverlapSphere.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

using engine::QueryTriggerInteraction;
using engine::Transform;
using engine::Vector3;
using Tags = std::vector<std::string>;

qvKVXOverlapSphere::qvKVXOverlapSphere() : results(kBufferSize) {}
qvKVXOverlapSphere::qvKVXOverlapSphere(float r, int count) : radius(r), results(static_cast<std::size_t>(std::max(count, 0))) {}
qvKVXOverlapSphere::qvKVXOverlapSphere(const Vector3& o, float r, int count)
    : origin(o), radius(r), results(static_cast<std::size_t>(std::max(count, 0))) {}
qvKVXOverlapSphere::qvKVXOverlapSphere(const Vector3& o, float r, int count, float back)
    : origin(o), radius(r), results(static_cast<std::size_t>(std::max(count, 0))) {
  backOff = back;
}

void qvKVXOverlapSphere::ClearResult() {
  isDetected = false;
  distance = 0;
  resultList.clear();
}

void qvKVXOverlapSphere::Overlap(const Transform& t, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(&t, nullptr, m, q, f);
}
void qvKVXOverlapSphere::Overlap(const Transform& t, const Tags& tags, int m, QueryTriggerInteraction q,
                                 IKVXColliderFilter* f, bool) {
  Run(&t, &tags, m, q, f);
}
void qvKVXOverlapSphere::Overlap(int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(nullptr, nullptr, m, q, f);
}
void qvKVXOverlapSphere::Overlap(const Tags& tags, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(nullptr, &tags, m, q, f);
}

void qvKVXOverlapSphere::Run(const Transform* t, const Tags* tags, int mask, QueryTriggerInteraction q,
                             IKVXColliderFilter* filter) {
  // The back-off plays no part in an overlap.
  const Vector3 centre = t ? t->TransformPoint(origin) : origin;
  if (!useCast) {
    isDetected = false;
    distance = 0;
    return;
  }
  const int n = engine::Physics::OverlapSphereNonAlloc(centre, radius, results, mask, q);
  const int count = tags ? GetOverlaps(n, *tags, filter, results, resultList) : GetOverlaps(n, filter, results, resultList);
  isDetected = count > 0;
  distance = 0;
}

}  // namespace com::tarvel::games
