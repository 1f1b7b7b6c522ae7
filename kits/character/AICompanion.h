#pragma once
// Keeps an AI character near its leader: when the leader gets farther than the follow distance,
// it walks (or runs, when far behind) back to it on the mesh.
#include "engine/core/Transform.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

class IAIControl;

class AICompanion : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::AICompanion";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<AICompanion>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<engine::Transform> leader;
  float followDistance = 3;
  float runDistance = 8;

  void Start() override;
  void Update() override;

 private:
  IAIControl* control_ = nullptr;
};

}  // namespace kit::chr
