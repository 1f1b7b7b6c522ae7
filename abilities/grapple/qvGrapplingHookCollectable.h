#pragma once
// A hook pickup: the hero walks into its trigger, and its collect operation (bound in the scene
// to run after the touch) adds hooks up to the maximum and removes the pickup. A full supply
// leaves it standing.
#include "engine/core/Events.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Collider;
}

namespace com::tarvel::games {

class qvGrapplingHook;

class qvGrapplingHookCollectable : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingHookCollectable, kit::chr::Behaviour)
 public:
  int amount = 1;
  engine::Event<> onCollected, onReachedMaxAmount;
  engine::Ref<qvGrapplingHook> grapplingHook;  // the hero's, once he has touched the pickup

  void OnTriggerEnter(engine::Collider& other) override;
  void CollectGrapplingHook();

  static void Reflect(engine::TypeBuilder<qvGrapplingHookCollectable>& t);
};

}  // namespace com::tarvel::games
