#pragma once
// The character's items: a list of what exists (ItemListData), what the character carries, and
// what each equip area holds. Equipping a shooter item puts a copy of its model in the right
// hand, hands its gun to the shooter manager and switches the animator's move set.
#include <memory>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "kits/character/Inventory.h"

namespace kit::chr {

struct ItemListData {
  std::vector<ItemPtr> items;
  ItemPtr Find(int id) const;
};

class ItemManager : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::ItemManager";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ItemManager>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::shared_ptr<ItemListData> itemListData;
  std::vector<ItemPtr> items;  // carried
  engine::Ref<Inventory> inventory;
  engine::Ref<engine::Transform> rightHand;  // where an equipped item's model goes
  int shooterMoveSetID = 1;                  // animator "MoveSet_ID" while a gun is held
  int defaultMoveSetID = 0;
  engine::Event<> onEquipItem, onUnequipItem;

  // Carries the item (an unknown id is logged and ignored); autoEquip equips it in area 0.
  void AddItem(const ItemReference& reference, bool withAnimation);
  void UnequipCurrentEquipedItem(int area, bool withAnimation);
  ItemPtr GetCurrentEquippedItem(int area) const;
  // The model copy in the hand for the area's item; missing when nothing is equipped.
  engine::Ref<engine::GameObject> GetCurrentEquippedObject(int area) const;

 private:
  struct Equipped {
    ItemPtr item;
    engine::Ref<engine::GameObject> model;
  };
  void Equip(int area, const ItemPtr& item, bool withAnimation);
  void SetMoveSet(int id, bool equipping);
  std::vector<Equipped> equipped_;
};

// Keeps the weapon HUD in step with the item manager of the body the player controls.
class EquippedItemCheck : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::EquippedItemCheck";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<EquippedItemCheck>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  engine::Ref<ItemManager> itemManager;  // re-pointed by the game at the active body
  engine::Ref<engine::GameObject> weaponHud;  // shown while a gun is equipped
  int area = 0;

  void Update() override;
};

}  // namespace kit::chr
