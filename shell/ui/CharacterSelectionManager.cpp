/*
 * Maps character data onto the form the base screen works with: View packs a character into an
 * ItemView, while Fill and Target give the image and the goal value for a stat number. The order
 * health, power, height, age is repeated in all three and must stay the same, or a value would
 * land in another stat's image.
 */
#include "shell/ui/CharacterSelectionManager.h"

void CharacterSelectionManager::Reflect(engine::TypeBuilder<CharacterSelectionManager>& t) {
  t.Op("DisableAllCharacters", &CharacterSelectionManager::DisableAllCharacters)
      .Op("LoadCharacter", &CharacterSelectionManager::LoadCharacter)
      .Op("NextCharacter", &CharacterSelectionManager::NextCharacter)
      .Op("PreviousCharacter", &CharacterSelectionManager::PreviousCharacter)
      .Op("UnlockCharacter", &CharacterSelectionManager::UnlockCharacter)
      .Op("SelectCharacter", &CharacterSelectionManager::SelectCharacter)
      .Op("BuyNow", &CharacterSelectionManager::BuyNow)
      .Op("WatchAdToUnlock", &CharacterSelectionManager::WatchAdToUnlock)
      .Op("GiveReward", &CharacterSelectionManager::GiveReward)
      .Op("AnimateStats", &CharacterSelectionManager::AnimateStats);
}

SelectionScreen::ItemView CharacterSelectionManager::View(const Character& item) {
  ItemView v;
  // The view points at the item's own string, so it is good only while that Character stays in
  // place.
  v.id = &item.characterId;
  v.object = item.characterObject.get();
  v.stats = {item.health, item.power, item.height, item.age};
  v.isFree = item.isFree;
  v.price = item.price;
  return v;
}

engine::Ref<engine::Image>& CharacterSelectionManager::Fill(int stat) {
  engine::Ref<engine::Image>* fills[4] = {&healthFill, &powerFill, &heightFill, &ageFill};
  // stat must be 0 to 3; nothing checks it.
  return *fills[stat];
}

float& CharacterSelectionManager::Target(int stat) {
  float* targets[4] = {&targetHealth, &targetPower, &targetHeight, &targetAge};
  return *targets[stat];
}

const SelectionScreen::Texts& CharacterSelectionManager::texts() const {
  static const Texts kTexts{SavedKeys::CharacterOwned, SavedKeys::SelectedCharacterId, "Buy Now pressed for: ", "Character Selected: "};
  return kTexts;
}
