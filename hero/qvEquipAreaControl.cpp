/*
 * Hooks into the equip area's pick-up callback and, on each pick-up, clears other slots that hold
 * an item with the same id. Start must have run for this to work.
 */
#include "hero/qvEquipAreaControl.h"

namespace com::tarvel::games {

void qvEquipAreaControl::Start() {
  engine::Behaviour::Start();
  if (!area) area = GetComponent<kit::chr::EquipArea>();
  if (area) {
    // The callback can outlive this component, so it holds a Ref and tests it before calling.
    engine::Ref<qvEquipAreaControl> self(*this);
    // Assigned, not added: this replaces a callback the area already had.
    area->onPickUpItemCallBack = [self](kit::chr::EquipArea& a, kit::chr::EquipSlot& s) {
      if (self) self->OnPickUpItemCallBack(a, s);
    };
  }
  if (auto inventory = GetComponentInParent<kit::chr::Inventory>(true)) {
    engine::Ref<qvEquipAreaControl> self(*this);
    inventory->onOpenCloseInventory.AddListener([self](bool open) {
      if (self) self->OnOpen(open);
    });
  }
}

void qvEquipAreaControl::OnPickUpItemCallBack(kit::chr::EquipArea& equipArea, kit::chr::EquipSlot& slot) {
  if (!slot.item) return;
  for (const auto& other : equipArea.equipSlots) {
    if (!other || other.get() == &slot || !other->item) continue;
    // Compared by id, not by object: putting item 7 in slot 2 empties slot 0 if that holds another
    // 7.
    if (other->item->id == slot.item->id) equipArea.RemoveItemOfSlot(*other);
  }
}

}  // namespace com::tarvel::games
