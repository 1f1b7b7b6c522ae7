#pragma once
// The colliders inside a sphere of `radius` at `origin` (local to the transform given, or a
// world point). The one query object that makes a new list per query.
#include "engine/math/Vector3.h"
#include "shell/toolkit/qvKVXCast.h"

namespace com::tarvel::games {

class qvKVXOverlapSphere : public qvKVXCast {
 public:
  qvKVXOverlapSphere();
  qvKVXOverlapSphere(float radius, int resultCount);
  qvKVXOverlapSphere(const engine::Vector3& origin, float radius, int resultCount);
  qvKVXOverlapSphere(const engine::Vector3& origin, float radius, int resultCount, float backOff);

  engine::Vector3 origin;
  float radius = 0.1f;
  std::vector<engine::Ref<engine::Collider>> resultList;
  std::vector<engine::Ref<engine::Collider>> results;  // the engine's buffer; sized by resultCount

  // isDetected = anything left after the tags and the filter; distance stays 0.
  void Overlap(const engine::Transform& transform, int layerMask, engine::QueryTriggerInteraction trigger,
               IKVXColliderFilter* filter, bool debug);
  void Overlap(const engine::Transform& transform, const std::vector<std::string>& ignoreTags, int layerMask,
               engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Overlap(int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Overlap(const std::vector<std::string>& ignoreTags, int layerMask, engine::QueryTriggerInteraction trigger,
               IKVXColliderFilter* filter, bool debug);

  // Also empties resultList in place.
  void ClearResult() override;

 private:
  void Run(const engine::Transform* transform, const std::vector<std::string>* tags, int layerMask,
           engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter);
};

}  // namespace com::tarvel::games
