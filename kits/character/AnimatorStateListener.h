#pragma once
// Watches an animator's layers and tells its listeners when a layer's current state changes.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Events.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

class AnimatorStateListener : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::AnimatorStateListener";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<AnimatorStateListener>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<engine::Animator> animator;
  // Layer and the short name hash of its new state.
  engine::Delegate<int, int> onStateChanged;

  // A listener once; registering again changes nothing.
  void Register(engine::Behaviour& owner);
  bool IsRegistered(const engine::Behaviour& owner) const;
  void LateUpdate() override;

 private:
  std::vector<engine::Ref<engine::Behaviour>> owners_;
  std::vector<int> states_;
};

}  // namespace kit::chr
