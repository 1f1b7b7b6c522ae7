/*
 * Routes both ways of taking a pickup, the button and the hero's touch, through the trigger's
 * onPressActionInput event, whose listener runs Collect.
 */
#include "kits/character/ItemCollection.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "kits/character/GenericAction.h"

namespace kit::chr {

void ItemCollection::Start() {
  engine::Behaviour::Start();
  if (!actionTrigger) actionTrigger = GetComponent<ActionTrigger>();
  if (actionTrigger) actionTrigger->onPressActionInput.AddListener([this] { Collect(); });
}

void ItemCollection::OnTriggerEnter(engine::Collider& other) {
  if (!actionTrigger || !actionTrigger->autoAction) return;
  const engine::Transform& root = other.transform().root();
  // The collider may sit on a child object, so the tag is read from the root.
  if (root.gameObject().tag() != "Player") return;
  actionTrigger->onPressActionInput.Invoke();
}

void ItemCollection::Collect() {
  for (const ItemReference& r : items) itemsTaken += r.amount;
  onCollectItems.Invoke(items);
  // Comes last, because listeners receive the items list by reference.
  if (destroyAfterUse) engine::Destroy(gameObject());
}

}  // namespace kit::chr
