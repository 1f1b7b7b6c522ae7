#pragma once
// The main menu (scene 1): the main view, the hero selection with its three hero slots and
// skins, the ten-hero selection unlocked by rewarded videos, the quit panels and the way out
// to the gameplay scene of the chosen hero.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/CharacterCustomization.h"

class Ads_Manager;

struct CharactersHandler {
  engine::Ref<engine::GameObject> Character;  // the slot's model, with an animator
  engine::Ref<engine::GameObject> CharacterParticle;
  engine::Ref<engine::GameObject> CharacterPoint;
};

enum class CharactersEnum { Male = 0, Female = 1, Giant = 2 };

class RQ_MainMenu : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_MainMenu, engine::Behaviour)
 public:
  static constexpr int kBoyScene = 2;
  static constexpr int kGirlScene = 3;
  static constexpr float kSelectionLoadingTime = 13;  // loading panel after Play
  static constexpr float kGamePlayDelay = 9;          // LoadGamePlay
  static constexpr float kWaitingSceneDelay = 5;      // WaitingSceneLoad
  static constexpr float kExitLoadingTime = 4;
  static constexpr int kHeroCount = 10;
  static constexpr int kFirstSkinSlot0 = 17;
  static constexpr int kFirstSkinSlot1 = 20;

  static engine::Ref<RQ_MainMenu> instance;

  engine::Ref<engine::GameObject> boy, girl;
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<const engine::Avatar> boyAvatar, girlAvatar;
  engine::Ref<CharacterCustomization> boyCustomization, girlCustomization;
  engine::Ref<engine::GameObject> selectBtn, getNowBtn;
  CharactersEnum _CharactersEnum = CharactersEnum::Male;
  engine::Ref<engine::GameObject> MainMenuPannel, MainMenuCamera;
  engine::Ref<engine::GameObject> ExitGamePannel;
  engine::Ref<engine::GameObject> CharacterSelectionPannel, CharacterSelectionCamera;
  engine::Ref<engine::GameObject> exitokpanel;
  engine::Ref<engine::GameObject> loading2;
  engine::Ref<engine::Slider> loadingSlider;
  std::vector<CharactersHandler> _CharactersHandler;
  int CharacterCounter = 0;
  int SkinCounter = 0;
  engine::Ref<engine::GameObject> LoadingPannel;
  engine::Ref<Ads_Manager> ads;
  int tempNumber = 0;

  // The game's own pages; nothing else is ever opened.
  std::string privacyPolicyUrl, moreGamesUrl, rateUsUrl;

  // What the ten-hero selection tells the player (each may be empty): the label of its Play
  // button, a line on the hero shown, and a lock badge per hero shown while it is locked.
  engine::Ref<engine::Text> playLabel, heroHint;
  std::vector<engine::Ref<engine::GameObject>> heroLocks;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Views and panels.
  void PlayButton();
  void ShowAdd();
  void LoadingPannelDIsable();
  void EnableCharacter();
  void EnableCharacterPannel(bool on);
  void PlayCharacterPanelAnim();
  void SelectCharacterBack();
  void SelectSkinsBack() { PlayButton(); }
  void AbilititesBackButton();
  void SelectSkinPannel() {}
  void SelectHairPannel() {}
  void DisableAllPannel();
  void EnableMainMenuPannel(bool on);
  void EnableExitPannel(bool on);
  void Disableexitpanel();
  void Exitokpanel();
  void ShowExitPanelWithLoading(bool on);
  void ShowAdmobInterstitial();
  void QuitGame();
  void PrivacyPolicy();
  void MoreGaems();
  void Rateus();

  // Three-slot hero panel and skins.
  void SelectCharacterButton(int index);
  void SelectCharacter();
  void SelectSkin(int index);
  void SelectSkinRewarded();
  void SelectFinalCharacter();
  void ShowRewardGameLoad();

  // Ten-hero selection.
  void SelectCharacter(int index);
  void GetNow();
  void UnlockSingleCharacterViaVideo();
  void GoToGameplayWithThisCharacter();
  // A locked hero other than the saved one is on the stage: Play would start the saved hero.
  bool previewingLockedHero() const { return previewingLocked_; }

  // Leaving for gameplay.
  void LoadGamePlay();
  void WaitingSceneLoad();
  void LoadSceneGame();

  static void Reflect(engine::TypeBuilder<RQ_MainMenu>& t);

 private:
  void ShowModel(bool boyModel);
  void HideSlotModels();
  void PlaySpin(int slot);
  bool IsSlot(int slot) const { return slot >= 0 && slot < static_cast<int>(_CharactersHandler.size()); }
  void LoadSlotSkin();
  void ShowSavedHero();
  int SavedHero() const;
  std::string SavedHeroName() const;
  bool LockedOtherThanSaved(int hero) const;
  void RefreshHeroChoice();
  void OpenConfiguredUrl(const std::string& url, const char* what);
  engine::Routine ExitPanelLoading(bool on);
  engine::Routine WatchSceneLoad(std::shared_ptr<engine::AsyncOperation> op, int scene);

  bool previewingLocked_ = false;
  int confirmedHero_ = -1;  // the hero SELECT was last pressed on
};

// What the ten-hero selection shows for hero 0-9.
struct HeroChoice {
  bool boy;
  int costume;
  bool hair;
};
HeroChoice HeroOf(int hero);
// "BOY 1" ... "GIRL 5", as the selection's buttons name them.
std::string HeroName(int hero);
