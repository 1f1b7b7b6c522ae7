#pragma once
// Removes its object a while after it appears (effects, spent shells).
#include "engine/core/Engine.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

class DestroyAfterTime : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::DestroyAfterTime";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<DestroyAfterTime>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float delay = 3;
  void Start() override {
    engine::Behaviour::Start();
    engine::Destroy(gameObject(), delay);
  }
};

}  // namespace kit::chr
