/*
 * Maps dog data onto the form the base screen works with, through View, Fill and Target. Stat
 * numbers tie the three together: 0 health, 1 speed, 2 power, 3 stamina, so a reordering in one
 * has to be made in the others too.
 */
#include "shell/ui/DogSelectionManager.h"

void DogSelectionManager::Reflect(engine::TypeBuilder<DogSelectionManager>& t) {
  t.Op("DisableAllDogs", &DogSelectionManager::DisableAllDogs)
      .Op("LoadDog", &DogSelectionManager::LoadDog)
      .Op("NextDog", &DogSelectionManager::NextDog)
      .Op("PreviousDog", &DogSelectionManager::PreviousDog)
      .Op("UnlockDog", &DogSelectionManager::UnlockDog)
      .Op("SelectDog", &DogSelectionManager::SelectDog)
      .Op("BuyNow", &DogSelectionManager::BuyNow)
      .Op("WatchAdToUnlock", &DogSelectionManager::WatchAdToUnlock)
      .Op("GiveReward", &DogSelectionManager::GiveReward)
      .Op("AnimateStats", &DogSelectionManager::AnimateStats);
}

SelectionScreen::ItemView DogSelectionManager::View(const Dog& item) {
  ItemView v;
  // Points into the Dog itself, so a view must not outlive its item or a change to the list that
  // moves it.
  v.id = &item.dogId;
  v.object = item.dogObject.get();
  v.stats = {item.health, item.speed, item.power, item.stamina};
  v.isFree = item.isFree;
  v.price = item.price;
  return v;
}

engine::Ref<engine::Image>& DogSelectionManager::Fill(int stat) {
  engine::Ref<engine::Image>* fills[4] = {&healthFill, &speedFill, &powerFill, &staminaFill};
  return *fills[stat];
}

float& DogSelectionManager::Target(int stat) {
  // Built on each call from this object's own members; stat must be 0 to 3.
  float* targets[4] = {&targetHealth, &targetSpeed, &targetPower, &targetStamina};
  return *targets[stat];
}

const SelectionScreen::Texts& DogSelectionManager::texts() const {
  static const Texts kTexts{SavedKeys::DogOwned, SavedKeys::SelectedDog, "Buy Dog: ", "Dog Selected: "};
  return kTexts;
}
