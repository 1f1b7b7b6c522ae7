/*
 * Fits weapon records to the shared selection screen and passes the shown weapon to the turntable.
 * View, Fill and Target must agree on which stat has which number, because the base class handles
 * stats only as 0 to 3.
 */
#include "shell/ui/WeaponSelectionManager.h"

void WeaponSelectionManager::Reflect(engine::TypeBuilder<WeaponSelectionManager>& t) {
  t.Op("DisableAllWeapons", &WeaponSelectionManager::DisableAllWeapons)
      .Op("LoadWeapon", &WeaponSelectionManager::LoadWeapon)
      .Op("NextWeapon", &WeaponSelectionManager::NextWeapon)
      .Op("PreviousWeapon", &WeaponSelectionManager::PreviousWeapon)
      .Op("UnlockWeapon", &WeaponSelectionManager::UnlockWeapon)
      .Op("SelectWeapon", &WeaponSelectionManager::SelectWeapon)
      .Op("BuyNow", &WeaponSelectionManager::BuyNow)
      .Op("WatchAdToUnlock", &WeaponSelectionManager::WatchAdToUnlock)
      .Op("GiveReward", &WeaponSelectionManager::GiveReward)
      .Op("AnimateStats", &WeaponSelectionManager::AnimateStats);
}

SelectionScreen::ItemView WeaponSelectionManager::View(const Weapon& item) {
  ItemView v;
  v.id = &item.weaponId;
  v.object = item.weaponObject.get();
  // Stat 0 is fireRate and stat 3 is range, as in the two tables below; a new order has to be made
  // in all three.
  v.stats = {item.fireRate, item.reloadTime, item.damage, item.range};
  v.isFree = item.isFree;
  v.price = item.price;
  return v;
}

engine::Ref<engine::Image>& WeaponSelectionManager::Fill(int stat) {
  engine::Ref<engine::Image>* fills[4] = {&fireRateFill, &reloadTimeFill, &damageFill, &rangeFill};
  return *fills[stat];
}

float& WeaponSelectionManager::Target(int stat) {
  float* targets[4] = {&targetFireRate, &targetReloadTime, &targetDamage, &targetRange};
  return *targets[stat];
}

const SelectionScreen::Texts& WeaponSelectionManager::texts() const {
  // Built once on the first call and shared by all instances; it refers to the saved keys instead
  // of copying them.
  static const Texts kTexts{SavedKeys::WeaponOwned, SavedKeys::SelectedWeapon, "Buy Weapon: ", "Weapon Selected: "};
  return kTexts;
}

// ShowItem calls this after switching the object on. A weapon without an object leaves the
// turntable with the root it was last given.
void WeaponSelectionManager::OnItemShown(const ItemView& item) {
  if (item.object && gunDisplayRotate) gunDisplayRotate->SetGunRoot(&item.object->transform());
}
