#pragma once
// A rope pickup: the hero walks into its trigger, and its collect operation (bound in the scene
// to run after the touch) adds ropes up to the maximum and removes the pickup. A full supply
// leaves it standing.
#include "engine/core/Events.h"
#include "kits/character/Behaviour.h"

namespace engine {
class Collider;
}

namespace com::tarvel::games {

class qvGrapplingRope;

class qvGrapplingRopeCollectable : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvGrapplingRopeCollectable, kit::chr::Behaviour)
 public:
  int amount = 1;
  engine::Event<> onCollected, onReachedMaxAmount;
  engine::Ref<qvGrapplingRope> grapplingRope;  // the hero's, once he has touched the pickup

  void OnTriggerEnter(engine::Collider& other) override;
  void CollectGrapplingRope();

  static void Reflect(engine::TypeBuilder<qvGrapplingRopeCollectable>& t);
};

}  // namespace com::tarvel::games
