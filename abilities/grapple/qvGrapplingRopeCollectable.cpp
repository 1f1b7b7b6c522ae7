/*
 * Works in two steps: the trigger remembers the rope of the player who touched it, and the
 * separate collect call adds the amount through SetAmount. Collecting before a touch does nothing.
 */
#include "abilities/grapple/qvGrapplingRopeCollectable.h"

#include "abilities/grapple/qvGrapplingRope.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

void qvGrapplingRopeCollectable::Reflect(engine::TypeBuilder<qvGrapplingRopeCollectable>& t) {
  t.Op("CollectGrapplingRope", &qvGrapplingRopeCollectable::CollectGrapplingRope);
}

void qvGrapplingRopeCollectable::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // The rope is looked up among the entering collider's children.
  if (auto rope = other.GetComponentInChildren<qvGrapplingRope>()) grapplingRope = rope;
}

void qvGrapplingRopeCollectable::CollectGrapplingRope() {
  if (!grapplingRope) return;
  // All or nothing: with 9 of 10 ropes, an amount of 2 would make 11, so none is added.
  if (grapplingRope->ropeMaxAmount >= grapplingRope->ropeAmount + amount) {
    grapplingRope->SetAmount(amount);
    onCollected.Invoke();
    engine::Destroy(gameObject());
    return;
  }
  onReachedMaxAmount.Invoke();
}

}  // namespace com::tarvel::games
