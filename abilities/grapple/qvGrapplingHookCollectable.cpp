/*
 * Works in two steps: entering the trigger remembers the hook component of an object tagged
 * Player, and a separate collect call adds the hooks or reports a full supply.
 */
#include "abilities/grapple/qvGrapplingHookCollectable.h"

#include "abilities/grapple/qvGrapplingHook.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

void qvGrapplingHookCollectable::Reflect(engine::TypeBuilder<qvGrapplingHookCollectable>& t) {
  t.Op("CollectGrapplingHook", &qvGrapplingHookCollectable::CollectGrapplingHook);
}

void qvGrapplingHookCollectable::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  grapplingHook = other.gameObject().GetComponent<qvGrapplingHook>();
}

void qvGrapplingHookCollectable::CollectGrapplingHook() {
  if (!grapplingHook) return;
  // All or nothing: with 9 hooks of 10 and an amount of 2, 10 >= 11 fails and none are added.
  if (grapplingHook->hookMaxAmount >= grapplingHook->hookAmount + amount) {
    grapplingHook->SetAmount(amount);
    onCollected.Invoke();
    engine::Destroy(gameObject());
    return;
  }
  onReachedMaxAmount.Invoke();
}

}  // namespace com::tarvel::games
