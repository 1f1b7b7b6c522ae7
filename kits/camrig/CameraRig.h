#pragma once
// A camera rig: virtual cameras are poses with a priority, and the brain on a real camera puts
// it at the live one (the enabled virtual camera of highest priority; on a tie the one raised
// or enabled last), blending pose and field of view over defaultBlendSeconds (ease in-out, game
// time) whenever the live one changes. The brain drives its camera, in the late frame, only
// while some enabled virtual camera has a priority above 0; otherwise the camera stays with
// whatever else moves it (the third-person camera).
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace kit::rig {

class VirtualCamera : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "rig::VirtualCamera";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<VirtualCamera>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  int Priority = 10;
  float fieldOfView = 60;
  engine::Ref<engine::Transform> follow;  // when set, the pose sits at follow + its rotation x followOffset
  engine::Vector3 followOffset{0, 2, -6};
  engine::Ref<engine::Transform> lookAt;  // when set, the pose looks at it

  engine::Vector3 PosePosition() const;
  engine::Quaternion PoseRotation() const;

  // Enabled virtual cameras, in the order they came.
  static std::vector<VirtualCamera*> All();
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Brain;
  long raised_ = 0;  // when it was last enabled or its priority changed (brain's count)
  int seenPriority_ = 0;
  bool seen_ = false;
};

class Brain : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "rig::Brain";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Brain>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  static void Reflect(engine::TypeBuilder<Brain>& t);

  struct Blend {
    float duration = 0;
    float timeElapsed = 0;
  };

  float defaultBlendSeconds = 2;

  bool IsBlending() const { return blend_.has_value(); }
  std::optional<Blend> ActiveBlend() const { return blend_; }
  // The live virtual camera, missing while none has priority above 0.
  engine::Ref<VirtualCamera> Live() const { return live_; }

  void LateUpdate() override;

 private:
  VirtualCamera* Choose();
  engine::Ref<VirtualCamera> live_;
  std::optional<Blend> blend_;
  engine::Vector3 fromPosition_;
  engine::Quaternion fromRotation_;
  float fromFov_ = 60;
  long clock_ = 0;
};

}  // namespace kit::rig
