/*
 * Moves items in and out of equip slots and tells listeners when the selected slot is affected,
 * and tracks whether the inventory is open. Invalid indices and unusable slots are ignored without
 * an event.
 */
#include "kits/character/Inventory.h"

namespace kit::chr {

ItemPtr EquipArea::currentEquippedItem() const {
  if (indexOfEquippedItem < 0 || indexOfEquippedItem >= static_cast<int>(equipSlots.size())) return nullptr;
  const auto& slot = equipSlots[static_cast<std::size_t>(indexOfEquippedItem)];
  return slot ? slot->item : nullptr;
}

void EquipArea::AddItemToEquipSlot(int slotIndex, const ItemPtr& item) {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(equipSlots.size())) return;
  EquipSlot* slot = equipSlots[static_cast<std::size_t>(slotIndex)].get();
  if (!slot || !slot->isValid) return;
  slot->item = item;
  // Raised after the item is stored, so handlers can already read it through currentEquippedItem.
  if (slotIndex == indexOfEquippedItem) onEquipItem.Invoke();
  if (onPickUpItemCallBack) onPickUpItemCallBack(*this, *slot);
}

void EquipArea::RemoveItemOfSlot(EquipSlot& slot) {
  if (!slot.item) return;
  // Must be worked out before the reset, because an emptied slot can no longer be matched.
  const bool equipped = currentEquippedItem() == slot.item;
  slot.item.reset();
  if (equipped) onUnequipItem.Invoke();
}

void Inventory::OpenInventory(bool open) {
  // Asking for the current state raises no event.
  if (open_ == open) return;
  open_ = open;
  onOpenCloseInventory.Invoke(open);
}

}  // namespace kit::chr
