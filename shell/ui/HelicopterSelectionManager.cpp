/*
 * Adapts the helicopter list to the shared selection screen. View turns a list entry into the form
 * the base class works with, Fill and Target map a stat number to the matching bar and target
 * field, and texts supplies the saved keys and messages. The stat order has to agree in all three
 * places: 0 speed, 1 armor, 2 firePower, 3 handling.
 */
#include "shell/ui/HelicopterSelectionManager.h"

void HelicopterSelectionManager::Reflect(engine::TypeBuilder<HelicopterSelectionManager>& t) {
  t.Op("DisableAllHelicopters", &HelicopterSelectionManager::DisableAllHelicopters)
      .Op("LoadHelicopter", &HelicopterSelectionManager::LoadHelicopter)
      .Op("NextHelicopter", &HelicopterSelectionManager::NextHelicopter)
      .Op("PreviousHelicopter", &HelicopterSelectionManager::PreviousHelicopter)
      .Op("UnlockHelicopter", &HelicopterSelectionManager::UnlockHelicopter)
      .Op("SelectHelicopter", &HelicopterSelectionManager::SelectHelicopter)
      .Op("BuyNow", &HelicopterSelectionManager::BuyNow)
      .Op("WatchAdToUnlock", &HelicopterSelectionManager::WatchAdToUnlock)
      .Op("GiveReward", &HelicopterSelectionManager::GiveReward)
      .Op("AnimateStats", &HelicopterSelectionManager::AnimateStats);
}

SelectionScreen::ItemView HelicopterSelectionManager::View(const Helicopter& item) {
  ItemView v;
  // A pointer into the list entry, so a view must not outlive the entry or a resize of the vector.
  v.id = &item.heliId;
  v.object = item.heliObject.get();
  v.stats = {item.speed, item.armor, item.firePower, item.handling};
  v.isFree = item.isFree;
  v.price = item.price;
  return v;
}

// No range check: stat must be 0 to 3. The array is local but holds addresses of members, so the
// returned reference stays valid.
engine::Ref<engine::Image>& HelicopterSelectionManager::Fill(int stat) {
  engine::Ref<engine::Image>* fills[4] = {&speedFill, &armorFill, &firePowerFill, &handlingFill};
  return *fills[stat];
}

float& HelicopterSelectionManager::Target(int stat) {
  float* targets[4] = {&targetSpeed, &targetArmor, &targetFirePower, &targetHandling};
  return *targets[stat];
}

const SelectionScreen::Texts& HelicopterSelectionManager::texts() const {
  static const Texts kTexts{SavedKeys::HeliOwned, SavedKeys::SelectedHelicopter, "Buy Now pressed for Helicopter: ", "Helicopter Selected: "};
  return kTexts;
}
