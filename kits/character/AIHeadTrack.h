#pragma once
// An AI character's head turns toward its current target (or a set look point), within limits.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Transform;
}

namespace kit::chr {

class IAIControl;

class AIHeadTrack : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::AIHeadTrack";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<AIHeadTrack>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<engine::Transform> head;  // the avatar's head when unset
  engine::Vector2 horizontalAngleLimit{-70, 70};
  engine::Vector2 verticalAngleLimit{-40, 40};
  float smooth = 8;  // per second
  engine::Vector2 angles;  // yaw, pitch the head is turned by now

  void Start() override;
  void LateUpdate() override;
  // The clamped yaw and pitch toward a world point, relative to the body.
  engine::Vector2 LookAngles(const engine::Vector3& point) const;

 private:
  IAIControl* control_ = nullptr;
};

}  // namespace kit::chr
