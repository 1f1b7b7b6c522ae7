/*
 * Start prepares the menu, Update copies the saved score to the screen, and the other methods are
 * operations registered by name in Reflect. The advert methods work on the manager picked up in
 * Start and do nothing without one.
 */
#include "shell/ui/MenuScript.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "services/ads/Ads_Manager.h"
#include "shell/AudioManager.h"
#include "shell/SavedKeys.h"

void MenuScript::Reflect(engine::TypeBuilder<MenuScript>& t) {
  t.Op("ClickSound", &MenuScript::ClickSound)
      .Op("OpenHyperlink", &MenuScript::OpenHyperlink)
      .Op("ShowInterstitialAd", &MenuScript::ShowInterstitialAd)
      .Op("DecreaseSelectionAdIndex", &MenuScript::DecreaseSelectionAdIndex)
      .Op("ExitGame", &MenuScript::ExitGame)
      .Op("SelectPoliceCharacter", &MenuScript::SelectPoliceCharacter)
      .Op("EnableFadeImage", &MenuScript::EnableFadeImage);
}

void MenuScript::Start() {
  engine::Time::SetTimeScale(1);
  if (Ads_Manager::Instance) {
    ads = Ads_Manager::Instance;
    ads->selectionAdIndex = 0;
  }
  // Runs once over the buttons found now; one created later gets no click sound from here.
  for (const engine::Ref<engine::Button>& button : engine::FindObjectsOfType<engine::Button>(true))
    if (button) button->onClick.AddListener([this] { ClickSound(); });
}

void MenuScript::Update() {
  if (!scoreText) return;
  std::string score = std::to_string(SavedKeys::Score.Get());
  // The text is written only when the score changes. shownScore_ starts empty, so the first pass
  // writes even a score of 0.
  if (score != shownScore_) {
    scoreText->text = score;
    shownScore_ = std::move(score);
  }
}

void MenuScript::ClickSound() {
  if (AudioManager::instance) AudioManager::instance->PlayClickSound();
}

void MenuScript::OpenHyperlink(std::string link) {
  // The whole string has to equal an entry, so a mere prefix is refused, and an empty list opens
  // nothing.
  if (std::find(links.begin(), links.end(), link) == links.end()) {
    engine::Log::Warning("Not one of the game's links: " + link, this);
    return;
  }
  engine::Application::OpenURL(link);
}

void MenuScript::ShowInterstitialAd() {
  if (ads) ads->ShowSelectionScreenAdsInSequence();
}

// Never below the first entry of the sequence.
void MenuScript::DecreaseSelectionAdIndex() {
  if (ads) ads->selectionAdIndex = std::max(0, ads->selectionAdIndex - 1);
}

void MenuScript::ExitGame() { engine::Application::Quit(); }

void MenuScript::SelectPoliceCharacter(int index) { SavedKeys::SelectedPoliceCharacter.Set(index); }

void MenuScript::EnableFadeImage() {
  if (!fadeImage) return;
  // SetActive(true) alone would change nothing on an image that is already active; switching it
  // off first makes each call a fresh activation.
  fadeImage->SetActive(false);
  fadeImage->SetActive(true);
}
