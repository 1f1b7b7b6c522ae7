#pragma once
// Debug drawing of the query shapes. The game builds without debug drawing: these draw nothing
// and change nothing, so owners may call them unconditionally.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace com::tarvel::games {

class qvKVXRayCast;
class qvKVXSphereCast;
class qvKVXBoxCast;
class qvKVXCapsuleCast;
class qvKVXOverlapSphere;

struct qvKVXCastExtension {
  static void DrawGizmosRayCast(const qvKVXRayCast&, const engine::Transform*, const engine::Vector3&) {}
  static void DrawSphereCast(const engine::Vector3&, float, const engine::Vector3&, float, float, bool) {}
  static void DrawGizmosSphereCast(const qvKVXSphereCast&, const engine::Transform*, const engine::Vector3&) {}
  static void DrawGizmosBoxCast(const qvKVXBoxCast&, const engine::Transform*, const engine::Vector3&,
                                const engine::Quaternion&) {}
  static void DrawGizmosCapsuleCast(const qvKVXCapsuleCast&, const engine::Transform*, const engine::Vector3&) {}
  static void DrawGizmosWireCapsule(const engine::Vector3&, const engine::Vector3&, float) {}
  static void DrawGizmosOverlapSphere(const qvKVXOverlapSphere&, const engine::Transform*) {}
};

}  // namespace com::tarvel::games
