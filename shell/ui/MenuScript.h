#pragma once
// The menu's helpers: a click sound on every button, the score text, quitting, the game's own
// links, the selection-screen adverts and the police-character choice.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

class Ads_Manager;

class MenuScript : public engine::Behaviour {
  ENGINE_COMPONENT(MenuScript, engine::Behaviour)
 public:
  engine::Ref<engine::Text> scoreText;
  engine::Ref<Ads_Manager> ads;
  engine::Ref<engine::GameObject> fadeImage;
  // The only addresses OpenHyperlink opens: the game's own pages, set by content.
  std::vector<std::string> links;

  void Start() override;
  void Update() override;

  void ClickSound();
  void OpenHyperlink(std::string link);
  void ShowInterstitialAd();
  void DecreaseSelectionAdIndex();
  void ExitGame();
  void SelectPoliceCharacter(int index);
  void EnableFadeImage();

  static void Reflect(engine::TypeBuilder<MenuScript>& t);

 private:
  std::string shownScore_;
};
