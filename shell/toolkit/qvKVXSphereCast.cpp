#include "shell/toolkit/qvKVXSphereCast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "shell/toolkit/KVXEngine.h"

namespace com::tarvel::games {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Transform;
using engine::Vector3;
using Tags = std::vector<std::string>;

qvKVXSphereCast::qvKVXSphereCast(const Vector3& o, float r, float reach) : origin(o), radius(r), maxDistance(reach) {}
qvKVXSphereCast::qvKVXSphereCast(const Vector3& o, float r, float reach, float back) : origin(o), radius(r), maxDistance(reach) {
  backOff = back;
}

void qvKVXSphereCast::Cast(const Transform& t, const Vector3& d, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(&t, d, nullptr, m, q, f);
}
void qvKVXSphereCast::Cast(const Transform& t, const Vector3& d, const Tags& tags, int m, QueryTriggerInteraction q,
                           IKVXColliderFilter* f, bool) {
  Run(&t, d, &tags, m, q, f);
}
void qvKVXSphereCast::Cast(const Transform& t, const Vector3& d, int m, QueryTriggerInteraction q, IKVXColliderFilter* f,
                           float, bool, bool) {
  Run(&t, d, nullptr, m, q, f);
}
void qvKVXSphereCast::Cast(const Transform& t, const Vector3& d, const Tags& tags, int m, QueryTriggerInteraction q,
                           IKVXColliderFilter* f, float, bool, bool) {
  Run(&t, d, &tags, m, q, f);
}
void qvKVXSphereCast::Cast(const Vector3& d, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(nullptr, d, nullptr, m, q, f);
}
void qvKVXSphereCast::Cast(const Vector3& d, const Tags& tags, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, bool) {
  Run(nullptr, d, &tags, m, q, f);
}
void qvKVXSphereCast::Cast(const Vector3& d, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, float, bool, bool) {
  Run(nullptr, d, nullptr, m, q, f);
}
void qvKVXSphereCast::Cast(const Vector3& d, const Tags& tags, int m, QueryTriggerInteraction q, IKVXColliderFilter* f, float,
                           bool, bool) {
  Run(nullptr, d, &tags, m, q, f);
}

void qvKVXSphereCast::Run(const Transform* t, const Vector3& dir, const Tags* tags, int mask, QueryTriggerInteraction q,
                          IKVXColliderFilter* filter) {
  Vector3 start = t ? t->TransformPoint(origin) : origin;
  if (!useCast) {
    isDetected = false;
    distance = 0;
    return;
  }
  start = start - dir * backOff;
  const int n = Physics::SphereCastNonAlloc(start, radius, dir, hits, maxDistance, mask, q);
  const int count = tags ? GetClosestHit(n, *tags, filter, hits, hit) : GetClosestHit(n, filter, hits, hit);
  SetResult(count, hit.distance + radius - backOff);
}

void qvKVXSphereCast::CastOnly(const Transform& t, const Vector3& d, int target, bool) {
  RunOnly(t, d, nullptr, target, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal);
}
void qvKVXSphereCast::CastOnly(const Transform& t, const Vector3& d, const Tags& tags, int target, bool) {
  RunOnly(t, d, &tags, target, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal);
}
void qvKVXSphereCast::CastOnly(const Transform& t, const Vector3& d, int target, float, bool, bool) {
  RunOnly(t, d, nullptr, target, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal);
}
void qvKVXSphereCast::CastOnly(const Transform& t, const Vector3& d, const Tags& tags, int target, float, bool, bool) {
  RunOnly(t, d, &tags, target, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal);
}
void qvKVXSphereCast::CastOnlyExcept(const Transform& t, const Vector3& d, int target, int except, bool) {
  RunOnly(t, d, nullptr, target, ~except, QueryTriggerInteraction::Ignore);
}
void qvKVXSphereCast::CastOnlyExcept(const Transform& t, const Vector3& d, const Tags& tags, int target, int except, bool) {
  RunOnly(t, d, &tags, target, ~except, QueryTriggerInteraction::Ignore);
}
void qvKVXSphereCast::CastOnlyExcept(const Transform& t, const Vector3& d, int target, int except, float, bool, bool) {
  RunOnly(t, d, nullptr, target, ~except, QueryTriggerInteraction::Ignore);
}
void qvKVXSphereCast::CastOnlyExcept(const Transform& t, const Vector3& d, const Tags& tags, int target, int except, float,
                                     bool, bool) {
  RunOnly(t, d, &tags, target, ~except, QueryTriggerInteraction::Ignore);
}

void qvKVXSphereCast::RunOnly(const Transform& t, const Vector3& dir, const Tags* tags, int target, int castMask,
                              QueryTriggerInteraction q) {
  if (!useCast) {
    isDetected = false;
    distance = 0;
    return;
  }
  const Vector3 start = t.TransformPoint(origin) - dir * backOff;
  const bool any = Physics::SphereCast(start, radius, dir, hit, maxDistance, castMask, q);
  bool detected = false;
  if (any && hit.collider) {
    const engine::GameObject& go = hit.collider->gameObject();
    const bool ignored = tags && std::find(tags->begin(), tags->end(), go.tag()) != tags->end();
    detected = !ignored && KVXEngine::LayerMaskContains(target, go.layer());
  }
  SetResult(detected ? 1 : 0, hit.distance + radius - backOff);
}

}  // namespace com::tarvel::games
