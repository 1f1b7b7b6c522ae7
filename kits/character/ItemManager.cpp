/*
 * Turns item references into carried items and keeps one equipped item per area. AddItem looks the
 * id up, merges it into the carried list and may call Equip, which first unequips the area and
 * then sets the model, gun, inventory slot and move set. EquippedItemCheck polls the result in its
 * Update to switch the HUD.
 */
#include "kits/character/ItemManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/character/ShooterManager.h"

namespace kit::chr {

ItemPtr ItemListData::Find(int id) const {
  for (const ItemPtr& item : items)
    if (item && item->id == id) return item;
  return nullptr;
}

void ItemManager::AddItem(const ItemReference& reference, bool withAnimation) {
  ItemPtr definition = itemListData ? itemListData->Find(reference.id) : nullptr;
  if (!definition) {
    engine::Log::Warning("[kit:chr] ItemManager '" + gameObject().name() + "': no item " + std::to_string(reference.id));
    return;
  }
  // A carried copy is looked for first, so a second pickup of the same id updates that copy
  // instead of making another entry.
  ItemPtr carried;
  for (const ItemPtr& item : items)
    if (item && item->id == reference.id) carried = item;
  if (!carried) {
    carried = std::make_shared<ItemDefinition>(*definition);
    // The copy brings the list entry's own amount; it is zeroed so that only the reference's
    // amount counts.
    carried->amount = 0;
    items.push_back(carried);
  }
  // With 8 carried, 5 picked up and maxStack 10, a stackable item ends at 10 and the surplus is
  // lost. Other items take the reference's amount, at least 1, in place of the old one.
  carried->amount = carried->stackable ? std::min(carried->amount + reference.amount, carried->maxStack)
                                       : std::max(1, reference.amount);
  if (reference.autoEquip) Equip(0, carried, withAnimation);
}

void ItemManager::Equip(int area, const ItemPtr& item, bool withAnimation) {
  if (area < 0) return;
  if (static_cast<std::size_t>(area) >= equipped_.size()) equipped_.resize(static_cast<std::size_t>(area) + 1);
  // Clears the old model, gun and slot before the new ones go in. The reference below is taken
  // only after the resize, which may move the elements.
  UnequipCurrentEquipedItem(area, false);
  Equipped& slot = equipped_[static_cast<std::size_t>(area)];
  slot.item = item;
  if (item->originalObject) {
    engine::Transform* hand = rightHand ? rightHand.get() : &transform();
    engine::GameObject& model = engine::Instantiate(*item->originalObject, hand, false);
    model.transform().SetLocalPosition({});
    model.transform().SetLocalRotation(engine::Quaternion::identity);
    model.SetActive(true);
    slot.model = engine::Ref<engine::GameObject>(model);
    if (auto gun = model.GetComponentInChildren<ShooterWeapon>(true))
      if (auto shooter = GetComponent<ShooterManager>()) shooter->rWeapon = gun;
  }
  if (inventory && area < static_cast<int>(inventory->equipAreas.size()))
    if (auto equipArea = inventory->equipAreas[static_cast<std::size_t>(area)])
      equipArea->AddItemToEquipSlot(equipArea->indexOfEquippedItem, item);
  SetMoveSet(shooterMoveSetID, withAnimation);
  onEquipItem.Invoke();
}

void ItemManager::UnequipCurrentEquipedItem(int area, bool withAnimation) {
  if (area < 0 || static_cast<std::size_t>(area) >= equipped_.size()) return;
  Equipped& slot = equipped_[static_cast<std::size_t>(area)];
  if (!slot.item) return;
  if (slot.model) {
    // Compared before the model is destroyed; a gun that belongs to another object stays with the
    // shooter manager.
    if (auto shooter = GetComponent<ShooterManager>())
      if (shooter->rWeapon && &shooter->rWeapon->gameObject() == slot.model.get()) shooter->rWeapon = {};
    engine::Destroy(*slot.model);
  }
  // Slots are matched by shared pointer, not by id, so just the slots holding this very item are
  // passed on for removal.
  if (inventory && area < static_cast<int>(inventory->equipAreas.size()))
    if (auto equipArea = inventory->equipAreas[static_cast<std::size_t>(area)])
      for (auto& s : equipArea->equipSlots)
        if (s && s->item == slot.item) equipArea->RemoveItemOfSlot(*s);
  slot = {};
  SetMoveSet(defaultMoveSetID, withAnimation);
  onUnequipItem.Invoke();
}

ItemPtr ItemManager::GetCurrentEquippedItem(int area) const {
  if (area < 0 || static_cast<std::size_t>(area) >= equipped_.size()) return nullptr;
  return equipped_[static_cast<std::size_t>(area)].item;
}

engine::Ref<engine::GameObject> ItemManager::GetCurrentEquippedObject(int area) const {
  if (area < 0 || static_cast<std::size_t>(area) >= equipped_.size()) return {};
  return equipped_[static_cast<std::size_t>(area)].model;
}

void ItemManager::SetMoveSet(int id, bool) {
  // The kit has no equip clip of its own: with or without the animation the move set switches now.
  if (auto animator = GetComponent<engine::Animator>()) animator->SetInteger("MoveSet_ID", id);
}

void EquippedItemCheck::Update() {
  if (!weaponHud) return;
  const bool armed = itemManager && itemManager->GetCurrentEquippedItem(area);
  // SetActive is called on a change only, not each frame.
  if (weaponHud->activeSelf() != armed) weaponHud->SetActive(armed);
}

}  // namespace kit::chr
