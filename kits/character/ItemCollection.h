#pragma once
// A pickup: an action trigger with items. The hero's touch (an automatic action) or the action
// button presses it; the items are counted as taken and, unless it is reused, it is removed.
#include <vector>

#include "kits/character/Behaviour.h"
#include "kits/character/Inventory.h"

namespace engine {
class Collider;
}

namespace kit::chr {

class ActionTrigger;

class ItemCollection : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::ItemCollection";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ItemCollection>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::vector<ItemReference> items;
  bool destroyAfterUse = true;
  engine::Ref<ActionTrigger> actionTrigger;  // found on the object at start
  engine::Event<const std::vector<ItemReference>&> onCollectItems;  // the items taken
  static inline int itemsTaken = 0;  // item amounts taken from every pickup, for reports

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // The pickup's action: the items are taken.
  void Collect();
};

}  // namespace kit::chr
