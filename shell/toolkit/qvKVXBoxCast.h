#pragma once
// A box of `halfExtents` from `origin` (local to the transform given, or a world point) up to
// `maxDistance`, turned by the orientation given.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "shell/toolkit/qvKVXCast.h"

namespace com::tarvel::games {

class qvKVXBoxCast : public qvKVXCast {
 public:
  qvKVXBoxCast() = default;
  qvKVXBoxCast(const engine::Vector3& origin, const engine::Vector3& halfExtents, float maxDistance);
  qvKVXBoxCast(const engine::Vector3& origin, const engine::Vector3& halfExtents, float maxDistance, float backOff);

  engine::Vector3 origin;
  engine::Vector3 halfExtents{1, 0.1f, 0};
  float maxDistance = 2;

  // distance = round(hit distance - backOff, 2). The half extents are used as configured: the
  // lossy scale passed in does not grow them.
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, const engine::Quaternion& orientation,
            const engine::Vector3& lossyScale, int layerMask, engine::QueryTriggerInteraction trigger,
            IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, const engine::Quaternion& orientation,
            const engine::Vector3& lossyScale, const std::vector<std::string>& ignoreTags, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Vector3& direction, const engine::Quaternion& orientation, const engine::Vector3& lossyScale,
            int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Vector3& direction, const engine::Quaternion& orientation, const engine::Vector3& lossyScale,
            const std::vector<std::string>& ignoreTags, int layerMask, engine::QueryTriggerInteraction trigger,
            IKVXColliderFilter* filter, bool debug);

 private:
  void Run(const engine::Transform* transform, const engine::Vector3& direction, const engine::Quaternion& orientation,
           const std::vector<std::string>* tags, int layerMask, engine::QueryTriggerInteraction trigger,
           IKVXColliderFilter* filter);
};

}  // namespace com::tarvel::games
