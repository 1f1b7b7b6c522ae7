/*
 * Declares the item data and the slot, area and inventory components that ItemManager and
 * ItemCollection work with. A pickup names items by ItemReference; ItemManager turns a known
 * reference into a carried ItemDefinition and mirrors what it equips into the slot of the matching
 * area. Items travel as shared pointers, so the carried list and a slot can refer to the same
 * object.
 */
#pragma once
// Items and the equip areas of an inventory: an area is a row of slots (hands, holsters), one
// of which holds the equipped item.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

// Serves both as a list entry and as a carried item: ItemManager::AddItem copies the entry, and in
// the copy amount is what the character holds.
struct ItemDefinition {
  int id = 0;
  std::string name;
  int type = 0;
  bool stackable = false;
  int maxStack = 1;
  int amount = 1;
  engine::Ref<engine::GameObject> dropObject;
  // ItemManager::Equip instantiates this as the held model; when it is null, no model is made.
  engine::Ref<engine::GameObject> originalObject;
};
using ItemPtr = std::shared_ptr<ItemDefinition>;

struct ItemReference {
  int id = 0;
  int amount = 1;
  bool autoEquip = false;
};

class EquipSlot : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::EquipSlot";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<EquipSlot>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  ItemPtr item;
  bool isValid = true;
};

class EquipArea : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::EquipArea";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<EquipArea>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::vector<engine::Ref<EquipSlot>> equipSlots;
  int indexOfEquippedItem = 0;
  std::function<void(EquipArea&, EquipSlot&)> onPickUpItemCallBack;
  engine::Event<> onEquipItem, onUnequipItem;

  ItemPtr currentEquippedItem() const;
  // Puts the item in the slot and reports the pick.
  void AddItemToEquipSlot(int slotIndex, const ItemPtr& item);
  void RemoveItemOfSlot(EquipSlot& slot);
};

class Inventory : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::Inventory";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Inventory>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  // Indexed by the same area number that ItemManager uses.
  std::vector<engine::Ref<EquipArea>> equipAreas;
  engine::Event<bool> onOpenCloseInventory;
  bool isOpen() const { return open_; }
  void OpenInventory(bool open);

 private:
  bool open_ = false;
};

}  // namespace kit::chr
