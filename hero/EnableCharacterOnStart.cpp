/*
 * Any saved Gender other than kBoy selects the girl, and a missing object or avatar skips just its
 * own step.
 */
#include "hero/EnableCharacterOnStart.h"

#include "shell/SavedKeys.h"

void EnableCharacterOnStart::Start() {
  const bool boy = SavedKeys::Gender.Get() == SavedKeys::kBoy;
  if (boyCharacter) boyCharacter->SetActive(boy);
  if (girlCharacter) girlCharacter->SetActive(!boy);
  const auto& avatar = boy ? boyAvatar : girlAvatar;
  if (animator && avatar) animator->SetAvatar(avatar);
}
