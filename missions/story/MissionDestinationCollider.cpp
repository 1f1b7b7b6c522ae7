/*
 * Fires the wired event whenever a collider tagged Player or Vehicle enters, repeated entries
 * included.
 */
#include "missions/story/MissionDestinationCollider.h"

#include "engine/physics/Collider.h"

void MissionDestinationCollider::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& go = other.gameObject();
  if (go.CompareTag("Player") || go.CompareTag("Vehicle")) EventToInvoke.Invoke();
}
