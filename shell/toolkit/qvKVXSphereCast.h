/*
 * Declares a sphere sweep whose shape sits in public fields, while direction, layers and tags to
 * ignore come with each call. The Cast overloads also let the caller choose the trigger handling
 * and a collider filter; the two target-layer families take neither. Within a family the overloads
 * differ in whether tags and debug drawing settings are given, and for Cast also in whether there
 * is a transform.
 */
#pragma once
// A sphere of `radius` from `origin` (local to the transform given, or a world point) up to
// `maxDistance`; also the target-layer forms CastOnly and CastOnlyExcept.
#include "engine/math/Vector3.h"
#include "shell/toolkit/qvKVXCast.h"

namespace com::tarvel::games {

class qvKVXSphereCast : public qvKVXCast {
 public:
  qvKVXSphereCast() = default;
  qvKVXSphereCast(const engine::Vector3& origin, float radius, float maxDistance);
  qvKVXSphereCast(const engine::Vector3& origin, float radius, float maxDistance, float backOff);

  // The meaning depends on the overload called: a local offset when a transform is given, a world
  // position when not. A value set for one kind of call is wrong for the other.
  engine::Vector3 origin;
  // Counts in the reported distance as well as in the shape: with the default 0.1, a back-off of 0
  // and a hit distance of 1.234, the sum 1.334 is rounded to 1.33.
  float radius = 0.1f;
  float maxDistance = 2;

  // distance = round(hit distance + radius - backOff, 2). Duration and depth test only concern
  // debug drawing.
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, const std::vector<std::string>& ignoreTags,
            int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, float duration, bool depthTest, bool debug);
  void Cast(const engine::Transform& transform, const engine::Vector3& direction, const std::vector<std::string>& ignoreTags,
            int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, float duration,
            bool depthTest, bool debug);
  // Without a transform, origin is read as a world point. Six, seven and eight arguments occur in
  // both kinds of Cast, so the type of the first argument is what separates them.
  void Cast(const engine::Vector3& direction, int layerMask, engine::QueryTriggerInteraction trigger,
            IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Vector3& direction, const std::vector<std::string>& ignoreTags, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, bool debug);
  void Cast(const engine::Vector3& direction, int layerMask, engine::QueryTriggerInteraction trigger,
            IKVXColliderFilter* filter, float duration, bool depthTest, bool debug);
  void Cast(const engine::Vector3& direction, const std::vector<std::string>& ignoreTags, int layerMask,
            engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter, float duration, bool depthTest,
            bool debug);

  // First hit against the default ray-cast layers: detected only when that hit is on a target
  // layer (anything else in front blocks it).
  void CastOnly(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask, bool debug);
  void CastOnly(const engine::Transform& transform, const engine::Vector3& direction,
                const std::vector<std::string>& ignoreTags, int targetLayerMask, bool debug);
  void CastOnly(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                float duration, bool depthTest, bool debug);
  void CastOnly(const engine::Transform& transform, const engine::Vector3& direction,
                const std::vector<std::string>& ignoreTags, int targetLayerMask, float duration, bool depthTest,
                bool debug);
  // As CastOnly, against every layer but `exceptLayerMask`, triggers left out.
  void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                      int exceptLayerMask, bool debug);
  // The two masks are neighbouring ints, so swapping them still compiles. With target 4 and except
  // 2, a first hit on bit 4 is detected, a collider on bit 1 in front of it blocks, and one on bit
  // 2 is passed through.
  void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction,
                      const std::vector<std::string>& ignoreTags, int targetLayerMask, int exceptLayerMask, bool debug);
  void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                      int exceptLayerMask, float duration, bool depthTest, bool debug);
  void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction,
                      const std::vector<std::string>& ignoreTags, int targetLayerMask, int exceptLayerMask,
                      float duration, bool depthTest, bool debug);

 private:
  // The transform is a pointer because the world-point overloads have none to pass, and the tags
  // are one because half of the overloads take no tags.
  void Run(const engine::Transform* transform, const engine::Vector3& direction, const std::vector<std::string>* tags,
           int layerMask, engine::QueryTriggerInteraction trigger, IKVXColliderFilter* filter);
  // castMask limits what the sphere can hit and targetLayerMask which hit counts. They are
  // separate so that a collider off the target layers can still block.
  void RunOnly(const engine::Transform& transform, const engine::Vector3& direction, const std::vector<std::string>* tags,
               int targetLayerMask, int castMask, engine::QueryTriggerInteraction trigger);
};

}  // namespace com::tarvel::games
