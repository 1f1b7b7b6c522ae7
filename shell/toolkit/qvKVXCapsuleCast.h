#pragma once
// A capsule between the sphere centres `origin1` and `origin2` (local to the transform given, or
// world points) with `radius`, up to `maxDistance`.
#include "engine/math/Vector3.h"
#include "shell/toolkit/qvKVXCast.h"

namespace com::tarvel::games {

class qvKVXCapsuleCast : public qvKVXCast {
 public:
  qvKVXCapsuleCast() = default;
  qvKVXCapsuleCast(const engine::Vector3& origin1, const engine::Vector3& origin2, float radius, float maxDistance);
  qvKVXCapsuleCast(const engine::Vector3& origin1, const engine::Vector3& origin2, float radius, float maxDistance,
                   float backOff);

  engine::Vector3 origin1;
  engine::Vector3 origin2;
  float radius = 0.1f;
  float maxDistance = 2;

  // distance = round(hit distance + radius - backOff, 2).
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, const std::vector<std::string>& ignoreTags,
            int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Vector3& direction, int layerMask, engine::QueryTriggerInteraction trigger,
            IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Vector3& direction, const std::vector<std::string>& ignoreTags, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);

 private:
  void Run(const engine::Transform* transform, const engine::Vector3& direction, const std::vector<std::string>* tags,
           int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter);
};

}  // namespace com::tarvel::games
