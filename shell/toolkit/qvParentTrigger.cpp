/*
 * Makes the player a child of this object on entering its trigger collider and releases it on
 * leaving; without a collider the component disables itself in Start.
 */
#include "shell/toolkit/qvParentTrigger.h"

#include "engine/core/GameObject.h"

namespace com::tarvel::games {

void qvParentTrigger::Start() {
  trigger = GetComponent<engine::Collider>();
  if (!trigger) {
    SetEnabled(false);
    return;
  }
  trigger->SetIsTrigger(true);
}

void qvParentTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!isActiveAndEnabled()) return;  // contacts reach disabled components too
  engine::Transform& t = other.transform();
  if (other.gameObject().CompareTag("Player") && t.parentRaw() != &transform()) t.SetParent(&transform(), true);
}

void qvParentTrigger::OnTriggerExit(engine::Collider& other) {
  if (!isActiveAndEnabled()) return;
  engine::Transform& t = other.transform();
  // Releases the player only while this object is still its parent, so another parent set in the
  // meantime is kept.
  if (other.gameObject().CompareTag("Player") && t.parentRaw() == &transform()) t.SetParent(nullptr, true);
}

}  // namespace com::tarvel::games
