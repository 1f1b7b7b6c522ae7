// Main menu: start-up, views and panels, links.
#include "shell/ui/RQ_MainMenu.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/SavedKeys.h"

// Starts the main menu and moves between the main view, the hero selection and the quit panels by
// switching panels and cameras together. Awake picks the model from the saved sex, then Start sets
// the first view and restores the saved slot and its skin. Opening the selection and the quit
// panel's loading are spread over time, the first by Invoke and the second by a routine that
// advances once a frame. CharacterCounter, SkinCounter and the saved keys are shared with the hero
// selection. Advert steps are skipped when there is no manager.
engine::Ref<RQ_MainMenu> RQ_MainMenu::instance;

namespace {
// A panel or camera that is not set is passed over, so the view changes below need no checks of
// their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void RQ_MainMenu::Reflect(engine::TypeBuilder<RQ_MainMenu>& t) {
  // PlayButton and ShowAdd pass "EnableCharacter" and "LoadingPannelDIsable" to Invoke as strings,
  // so renaming either method means changing those strings too.
  t.Op("PlayButton", &RQ_MainMenu::PlayButton)
      .Op("ShowAdd", &RQ_MainMenu::ShowAdd)
      .Op("LoadingPannelDIsable", &RQ_MainMenu::LoadingPannelDIsable)
      .Op("EnableCharacter", &RQ_MainMenu::EnableCharacter)
      .Op("EnableCharacterPannel", &RQ_MainMenu::EnableCharacterPannel)
      .Op("PlayCharacterPanelAnim", &RQ_MainMenu::PlayCharacterPanelAnim)
      .Op("SelectCharacterButton", &RQ_MainMenu::SelectCharacterButton)
      .Op("SelectCharacterBack", &RQ_MainMenu::SelectCharacterBack)
      .Op("SelectSkinsBack", &RQ_MainMenu::SelectSkinsBack)
      .Op("AbilititesBackButton", &RQ_MainMenu::AbilititesBackButton)
      .Op("SelectSkin", &RQ_MainMenu::SelectSkin)
      .Op("SelectSkinRewarded", &RQ_MainMenu::SelectSkinRewarded)
      .Op("SelectFinalCharacter", &RQ_MainMenu::SelectFinalCharacter)
      .Op("ShowRewardGameLoad", &RQ_MainMenu::ShowRewardGameLoad)
      .Op("SelectSkinPannel", &RQ_MainMenu::SelectSkinPannel)
      .Op("SelectHairPannel", &RQ_MainMenu::SelectHairPannel)
      .Op("DisableAllPannel", &RQ_MainMenu::DisableAllPannel)
      .Op("EnableMainMenuPannel", &RQ_MainMenu::EnableMainMenuPannel)
      .Op("EnableExitPannel", &RQ_MainMenu::EnableExitPannel)
      .Op("Disableexitpanel", &RQ_MainMenu::Disableexitpanel)
      .Op("Exitokpanel", &RQ_MainMenu::Exitokpanel)
      .Op("ShowExitPanelWithLoading", &RQ_MainMenu::ShowExitPanelWithLoading)
      .Op("ShowAdmobInterstitial", &RQ_MainMenu::ShowAdmobInterstitial)
      .Op("QuitGame", &RQ_MainMenu::QuitGame)
      .Op("PrivacyPolicy", &RQ_MainMenu::PrivacyPolicy)
      .Op("MoreGaems", &RQ_MainMenu::MoreGaems)
      .Op("Rateus", &RQ_MainMenu::Rateus)
      .Op("GetNow", &RQ_MainMenu::GetNow)
      .Op("UnlockSingleCharacterViaVideo", &RQ_MainMenu::UnlockSingleCharacterViaVideo)
      .Op("GoToGameplayWithThisCharacter", &RQ_MainMenu::GoToGameplayWithThisCharacter)
      .Op("LoadGamePlay", &RQ_MainMenu::LoadGamePlay)
      .Op("WaitingSceneLoad", &RQ_MainMenu::WaitingSceneLoad)
      .Op("LoadSceneGame", &RQ_MainMenu::LoadSceneGame)
      // Two operations share the name: with a hero index it is the ten-hero selection,
      // without one the three-slot panel.
      .Lambda("SelectCharacter", engine::ArgKind::Int, [](RQ_MainMenu& m, const engine::OpArg& arg) {
        // A float index is cut towards zero, so 3.7 selects hero 3. An argument that is neither
        // int nor float ends up at the three-slot version.
        if (const int* i = std::get_if<int>(&arg)) m.SelectCharacter(*i);
        else if (const float* f = std::get_if<float>(&arg)) m.SelectCharacter(static_cast<int>(*f));
        else m.SelectCharacter();
      });
}

void RQ_MainMenu::Awake() {
  instance = this;
  // A player who never chose a hero plays the boy the menu shows.
  if (!SavedKeys::Gender.Exists()) SavedKeys::Gender.Set(std::string(SavedKeys::kBoy));
  ShowModel(SavedKeys::Gender.Get(std::string(SavedKeys::kBoy)) == SavedKeys::kBoy);
}

void RQ_MainMenu::OnDestroy() {
  // Another menu may have registered itself since; only the one still held in instance clears it.
  if (instance.get() == this) instance.reset();
}

void RQ_MainMenu::Start() {
  SetActive(MainMenuPannel, true);
  SetActive(MainMenuCamera, true);
  SetActive(CharacterSelectionPannel, false);
  SetActive(CharacterSelectionCamera, false);
  CharacterCounter = SavedKeys::CharacterCounter.Get();
  // StartGame is 0 until this block has run, so the starting skins are written once and do not
  // replace a later choice.
  if (SavedKeys::StartGame.Get() == 0) {
    SavedKeys::SkinCounter(0).Set(kFirstSkinSlot0);
    SavedKeys::SkinCounter(1).Set(kFirstSkinSlot1);
    SavedKeys::StartGame.Set(1);
  }
  // Has to follow the first-run block: with slot 0 current, a first start then reads 17.
  LoadSlotSkin();
  RefreshHeroChoice();
  if (Ads_Manager::Instance) {
    ads = Ads_Manager::Instance;
    ads->HideMediumBanner();
  }
  if (HLT_AnalyticsHandler::Instance) HLT_AnalyticsHandler::Instance->Analytics_DesignEvent("MainMenu");
}

// The skin of the current slot, not of whichever slot was read last.
void RQ_MainMenu::LoadSlotSkin() { SkinCounter = SavedKeys::SkinCounter(CharacterCounter).Get(); }

// Shows one model and hides the other, then gives the shared animator the matching avatar. Without
// that avatar the animator keeps the one it had. The costume is not touched here.
void RQ_MainMenu::ShowModel(bool boyModel) {
  SetActive(boy, boyModel);
  SetActive(girl, !boyModel);
  const auto& avatar = boyModel ? boyAvatar : girlAvatar;
  if (animator && avatar) animator->SetAvatar(avatar);
}

void RQ_MainMenu::HideSlotModels() {
  for (const CharactersHandler& slot : _CharactersHandler) SetActive(slot.Character, false);
}

void RQ_MainMenu::PlaySpin(int slot) {
  // The slot can come from saved data, so it is checked against the list before it is used as an
  // index.
  if (!IsSlot(slot) || !_CharactersHandler[static_cast<std::size_t>(slot)].Character) return;
  if (auto a = _CharactersHandler[static_cast<std::size_t>(slot)].Character->GetComponent<engine::Animator>()) a->Play("Spin");
}

// The selection panel is off again when this returns. EnableCharacter brings it back with the
// slot's model after 13 seconds, the same delay that ShowAdd sets for hiding the loading panel,
// which covers the wait.
void RQ_MainMenu::PlayButton() {
  SetActive(CharacterSelectionCamera, true);
  SetActive(CharacterSelectionPannel, true);
  SetActive(MainMenuPannel, false);
  SetActive(MainMenuCamera, false);
  ShowAdd();
  HideSlotModels();
  SetActive(CharacterSelectionPannel, false);
  Invoke("EnableCharacter", kSelectionLoadingTime);
}

void RQ_MainMenu::ShowAdd() {
  SetActive(LoadingPannel, true);
  Invoke("LoadingPannelDIsable", kSelectionLoadingTime);
}

void RQ_MainMenu::LoadingPannelDIsable() {
  SetActive(LoadingPannel, false);
  // Only the advert steps depend on the manager; the loading panel has already been hidden.
  if (!Ads_Manager::Instance) return;
  Ads_Manager::Instance->HideMediumBanner();
  Ads_Manager::Instance->ShowSmallBanner();
  Ads_Manager::Instance->ShowSmallBanner2();
  Ads_Manager::Instance->LoadInterstitial();
}

void RQ_MainMenu::EnableCharacter() {
  if (IsSlot(CharacterCounter)) SetActive(_CharactersHandler[static_cast<std::size_t>(CharacterCounter)].Character, true);
  SetActive(CharacterSelectionPannel, true);
  // Brings the lock badges, Play label and hint in line with the saved choice as the panel opens.
  RefreshHeroChoice();
  engine::Log::Info("panel on hova hy kia?");
}

void RQ_MainMenu::EnableCharacterPannel(bool on) { SetActive(CharacterSelectionPannel, on); }

void RQ_MainMenu::PlayCharacterPanelAnim() {
  if (!CharacterSelectionPannel) return;
  if (auto a = CharacterSelectionPannel->GetComponent<engine::Animator>()) a->Play("YourAnimationName", -1, 0);
}

void RQ_MainMenu::SelectCharacterBack() {
  // Drops the preview of a locked hero first, so the main view comes back with the hero who will
  // play.
  ShowSavedHero();
  HideSlotModels();
  SetActive(CharacterSelectionPannel, false);
  EnableMainMenuPannel(true);
}

void RQ_MainMenu::AbilititesBackButton() {
  SetActive(CharacterSelectionPannel, true);
  // Without an index this is the three-slot version: it hides every slot model, then shows the
  // current one.
  SelectCharacter();
}

void RQ_MainMenu::DisableAllPannel() {
  SetActive(CharacterSelectionPannel, false);
  SetActive(MainMenuPannel, false);
}

// The two cameras are set to opposite states, so the main view and the selection swap. An
// interstitial is requested only on the way back to the main view, and only if the setting allows
// it.
void RQ_MainMenu::EnableMainMenuPannel(bool on) {
  SetActive(MainMenuPannel, on);
  SetActive(MainMenuCamera, on);
  SetActive(CharacterSelectionCamera, !on);
  if (on && HLT_AdIDs::EnableAdmobInterBeforeGP && Ads_Manager::Instance) Ads_Manager::Instance->ShowAdmobInterstitial();
}

void RQ_MainMenu::EnableExitPannel(bool on) {
  SetActive(MainMenuPannel, !on);
  SetActive(MainMenuCamera, !on);
  if (Ads_Manager::Instance) {
    Ads_Manager::Instance->ShowInterstitial();
    if (on) Ads_Manager::Instance->ShowMediumBanner();
    else Ads_Manager::Instance->HideMediumBanner();
  }
  // Repeats the main view's state after the advert calls, so the method ends with the panels and
  // cameras that "on" asks for.
  SetActive(ExitGamePannel, on);
  SetActive(MainMenuPannel, !on);
  SetActive(MainMenuCamera, !on);
  SetActive(CharacterSelectionCamera, on);
}

void RQ_MainMenu::Disableexitpanel() {
  if (Ads_Manager::Instance) Ads_Manager::Instance->HideMediumBanner();
  SetActive(ExitGamePannel, false);
  SetActive(MainMenuPannel, true);
  SetActive(MainMenuCamera, true);
}

void RQ_MainMenu::Exitokpanel() { SetActive(exitokpanel, true); }

void RQ_MainMenu::ShowExitPanelWithLoading(bool on) { StartRoutine(ExitPanelLoading(on)); }

// The quit panel stays hidden during the wait whatever "on" is. After it, true ends on the quit
// panel with the medium banner, false on the main view without it.
engine::Routine RQ_MainMenu::ExitPanelLoading(bool on) {
  SetActive(loading2, true);
  if (loadingSlider) loadingSlider->SetValue(0);
  SetActive(ExitGamePannel, false);
  float elapsed = 0;
  while (elapsed < kExitLoadingTime) {
    elapsed += engine::Time::deltaTime();
    // One second of the four puts the slider at 0.25. The last step usually runs past the end, as
    // 4.02 / 4 = 1.005, and the clamp cuts that to 1.
    if (loadingSlider) loadingSlider->SetValue(std::clamp(elapsed / kExitLoadingTime, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  SetActive(loading2, false);
  SetActive(ExitGamePannel, on);
  SetActive(MainMenuPannel, !on);
  SetActive(MainMenuCamera, !on);
  SetActive(CharacterSelectionCamera, on);
  if (Ads_Manager::Instance) {
    if (on) Ads_Manager::Instance->ShowMediumBanner();
    else Ads_Manager::Instance->HideMediumBanner();
  }
}

void RQ_MainMenu::ShowAdmobInterstitial() {
  // Uses the reference taken in Start, while the other methods look up Instance at each call.
  if (ads) ads->ShowAdmobInterstitial();
}

void RQ_MainMenu::QuitGame() { engine::Application::Quit(); }

void RQ_MainMenu::PrivacyPolicy() { OpenConfiguredUrl(privacyPolicyUrl, "privacy policy"); }
void RQ_MainMenu::MoreGaems() { OpenConfiguredUrl(moreGamesUrl, "more games"); }
void RQ_MainMenu::Rateus() { OpenConfiguredUrl(rateUsUrl, "rate us"); }

void RQ_MainMenu::OpenConfiguredUrl(const std::string& url, const char* what) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. An empty address or one with another scheme is logged under the name in "what" and not
  // opened.
  if (url.rfind("https://", 0) != 0) {
    engine::Log::Warning(std::string("No web address configured for ") + what, this);
    return;
  }
  engine::Application::OpenURL(url);
}
