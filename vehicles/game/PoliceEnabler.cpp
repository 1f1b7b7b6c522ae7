/*
 * Turns the saved choice into a valid index, shows that one officer, then applies the avatar, skin
 * material and accessories that go with the index. It all happens once, in Awake, and pieces that
 * the scene leaves unset are skipped.
 */
#include "vehicles/game/PoliceEnabler.h"
#include "engine/core/Log.h"

#include <string>

#include "shell/SavedKeys.h"

using namespace engine;

Ref<PoliceEnabler> PoliceEnabler::instance;

void PoliceEnabler::Awake() {
  if (!instance) instance = Ref<PoliceEnabler>(this);
  policeIndex = SavedKeys::SelectedPoliceCharacter.Get();
  const int count = static_cast<int>(policeCharacters.size());
  if (policeIndex < 0 || policeIndex >= count) {
    // A save from another build may name an officer this scene does not have.
    Log::Warning("PoliceEnabler: saved police character " + std::to_string(policeIndex) + " is out of range (" +
                     std::to_string(count) + " characters); using 0",
                 {this});
    policeIndex = 0;
  }
  for (auto& c : policeCharacters)
    if (c) c->SetActive(false);
  // The fallback index 0 is still out of range when the list is empty, so the bound is tested
  // again and no officer is shown.
  if (policeIndex < count && policeCharacters[policeIndex]) {
    policeCharacters[policeIndex]->transform().SetAsFirstSibling();
    policeCharacters[policeIndex]->SetActive(true);
  }
  // The avatar list may be shorter than the character list; the animator then keeps the avatar it
  // has.
  if (playerAnimator && policeIndex < static_cast<int>(policeAvatars.size()))
    playerAnimator->SetAvatar(policeAvatars[policeIndex]);
  // Indices count from 0, so 2 is the third officer and 4 the fifth.
  if (policeIndex == 2 && skinRenderer && thirdPlayeMaterial) skinRenderer->SetMaterial(thirdPlayeMaterial);
  if (policeIndex == 4) {
    if (skinRenderer && fifthPlayerMatarial) skinRenderer->SetMaterial(fifthPlayerMatarial);
    if (fifthPlayerHat1) fifthPlayerHat1->SetActive(false);
    if (fifthPlayerHat2) fifthPlayerHat2->SetActive(true);
    if (fifthPlayerGlasses) fifthPlayerGlasses->SetActive(true);
  }
}
