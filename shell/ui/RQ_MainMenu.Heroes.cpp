// Main menu: the three-slot hero panel, skins and the ten-hero selection.
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "services/ads/Ads_Manager.h"
#include "shell/SavedKeys.h"
#include "shell/ui/RQ_MainMenu.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Heroes 0-9: boys and girls in turn. Only the first boy goes without hair.
constexpr HeroChoice kHeroes[RQ_MainMenu::kHeroCount] = {
    {true, 0, false}, {false, 0, true}, {true, 1, false}, {false, 1, true}, {true, 2, true},
    {false, 2, true}, {true, 3, true},  {false, 3, true}, {true, 4, true},  {false, 4, true}};

bool IsHero(int index) { return index >= 0 && index < RQ_MainMenu::kHeroCount; }

}  // namespace

HeroChoice HeroOf(int hero) { return kHeroes[IsHero(hero) ? hero : 0]; }

std::string HeroName(int hero) {
  const int h = IsHero(hero) ? hero : 0;
  return std::string(kHeroes[h].boy ? "BOY " : "GIRL ") + std::to_string(h / 2 + 1);
}

void RQ_MainMenu::SelectCharacterButton(int index) {
  CharacterCounter = index;
  SavedKeys::CharacterCounter.Set(index);
  LoadSlotSkin();
  PlaySpin(index);
}

void RQ_MainMenu::SelectCharacter() {
  if (CharacterCounter >= 0 && CharacterCounter <= 2) _CharactersEnum = static_cast<CharactersEnum>(CharacterCounter);
  HideSlotModels();
  if (IsSlot(CharacterCounter)) SetActive(_CharactersHandler[static_cast<std::size_t>(CharacterCounter)].Character, true);
}

void RQ_MainMenu::SelectSkin(int index) {
  SkinCounter = index;
  if (index == 0) SavedKeys::SkinCounter(CharacterCounter).Set(0);
}

void RQ_MainMenu::SelectSkinRewarded() {
  LoadGamePlay();
  engine::Log::Info("SelectSkinRewarded");
  SavedKeys::SkinCounter(CharacterCounter).Set(SkinCounter);
  SavedKeys::SkinPrice(SkinCounter).Set(0);
  PlaySpin(CharacterCounter);
}

void RQ_MainMenu::SelectFinalCharacter() {
  // Play on a locked hero's preview first says what it will do: the stage shows the hero who
  // will play again and the unlock button takes the focus. A second press plays.
  if (previewingLocked_) {
    previewingLocked_ = false;
    ShowSavedHero();
    SetActive(getNowBtn, true);
    if (getNowBtn) engine::EventSystem::current().SetSelectedGameObject(getNowBtn.get());
    RefreshHeroChoice();
    engine::Log::Info("Play on a locked hero: " + HeroName(tempNumber) + " is locked, Play starts " + SavedHeroName());
    return;
  }
  SetActive(CharacterSelectionPannel, false);
  HideSlotModels();
  SelectSkinRewarded();
  engine::Log::Info("SelectFinalCharacter");
}

void RQ_MainMenu::ShowRewardGameLoad() {
  SelectSkinRewarded();
  engine::Log::Info("ShowRewardGameLoad");
}

// A locked hero is only previewed: the gameplay scene dresses the hero saved here, so the
// choice is saved once the hero is unlocked.
void RQ_MainMenu::SelectCharacter(int index) {
  tempNumber = index;
  if (!boy || !girl || !IsHero(index)) return;
  const HeroChoice hero = kHeroes[index];
  ShowModel(hero.boy);
  const auto& customization = hero.boy ? boyCustomization : girlCustomization;
  if (customization) customization->ChangeCostume(hero.costume, hero.hair, hero.boy ? "boy" : "girl");
  const bool unlocked = SavedKeys::HeroUnlock(index).Get() != 0;
  if (unlocked) {
    SavedKeys::SelectedCharacterIndex.Set(index);
    SavedKeys::Gender.Set(std::string(hero.boy ? SavedKeys::kBoy : SavedKeys::kGirl));
  }
  SetActive(selectBtn, unlocked);
  SetActive(getNowBtn, !unlocked);
  previewingLocked_ = LockedOtherThanSaved(index);
  RefreshHeroChoice();
}

// The hero Play starts: the saved sex, dressed as the saved hero when the two agree (-1 when
// they don't: the scene of that sex in its first costume).
int RQ_MainMenu::SavedHero() const {
  const bool boyModel = SavedKeys::Gender.Get(std::string(SavedKeys::kBoy)) == SavedKeys::kBoy;
  const int saved = SavedKeys::SelectedCharacterIndex.Get();
  return IsHero(saved) && kHeroes[saved].boy == boyModel ? saved : -1;
}

std::string RQ_MainMenu::SavedHeroName() const {
  if (const int saved = SavedHero(); saved >= 0) return HeroName(saved);
  return SavedKeys::Gender.Get(std::string(SavedKeys::kBoy)) == SavedKeys::kBoy ? "THE BOY" : "THE GIRL";
}

bool RQ_MainMenu::LockedOtherThanSaved(int hero) const {
  return IsHero(hero) && SavedKeys::HeroUnlock(hero).Get() == 0 && hero != SavedHero();
}

void RQ_MainMenu::RefreshHeroChoice() {
  // The hero Play starts is the player's own even before any video: no badge on him.
  for (std::size_t i = 0; i < heroLocks.size() && IsHero(static_cast<int>(i)); ++i)
    SetActive(heroLocks[i], LockedOtherThanSaved(static_cast<int>(i)));
  const int saved = SavedHero();
  const std::string savedName = SavedHeroName();
  const bool pending = LockedOtherThanSaved(tempNumber);
  if (playLabel) playLabel->text = pending ? "PLAY AS " + savedName : "PLAY";
  if (!heroHint) return;
  if (pending)
    heroHint->text = HeroName(tempNumber) + " is locked: UNLOCK (VIDEO) to play " + (kHeroes[tempNumber].boy ? "him" : "her");
  else if (IsHero(tempNumber) && confirmedHero_ == tempNumber && saved == tempNumber)
    heroHint->text = savedName + " selected: press PLAY";
  else
    heroHint->text = "PLAY starts " + savedName;
}

// Back on the main view the stage shows the hero the player will play, not a locked one
// that was only browsed.
void RQ_MainMenu::ShowSavedHero() {
  previewingLocked_ = false;
  if (!boy || !girl) return;
  const bool boyModel = SavedKeys::Gender.Get(std::string(SavedKeys::kBoy)) == SavedKeys::kBoy;
  ShowModel(boyModel);
  const int saved = SavedKeys::SelectedCharacterIndex.Get();
  if (!IsHero(saved) || kHeroes[saved].boy != boyModel) return;
  const auto& customization = boyModel ? boyCustomization : girlCustomization;
  if (customization) customization->ChangeCostume(kHeroes[saved].costume, kHeroes[saved].hair, boyModel ? "boy" : "girl");
}

void RQ_MainMenu::GetNow() {
  if (!Ads_Manager::Instance) return;
  Ads_Manager::Instance->ShowRewardedVideo(RewardUserDelegate(*this, [this] { UnlockSingleCharacterViaVideo(); }));
}

void RQ_MainMenu::UnlockSingleCharacterViaVideo() {
  if (IsHero(tempNumber)) {
    SavedKeys::HeroUnlock(tempNumber).Set(1);
    engine::Log::Info("Hero unlocked: " + HeroName(tempNumber));
  }
  SelectCharacter(tempNumber);
}

void RQ_MainMenu::GoToGameplayWithThisCharacter() {
  SavedKeys::SelectedCharacter.Set(tempNumber);
  confirmedHero_ = tempNumber;
  RefreshHeroChoice();
}
