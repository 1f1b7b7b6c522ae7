#pragma once
// A ray from `origin` (local to the transform given, or a world point) up to `maxDistance`.
#include "engine/math/Vector3.h"
#include "shell/toolkit/qvKVXCast.h"

namespace com::tarvel::games {

class qvKVXRayCast : public qvKVXCast {
 public:
  qvKVXRayCast() = default;
  qvKVXRayCast(const engine::Vector3& origin, float maxDistance);
  qvKVXRayCast(const engine::Vector3& origin, float maxDistance, float backOff);

  engine::Vector3 origin;
  float maxDistance = 2;

  // distance = round(hit distance - backOff, 2).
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
