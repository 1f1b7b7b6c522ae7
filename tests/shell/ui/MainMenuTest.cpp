#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "content/ui/MenuRewards.h"
#include "shell/AudioManager.h"
#include "shell/CoinManager.h"
#include "shell/DailyRewardSystem.h"
#include "shell/SavedKeys.h"
#include "shell/ui/MenuScript.h"
#include "shell/ui/RQ_MainMenu.h"
#include "support/GameFixture.h"

using namespace engine;
using shelltest::GameFixture;

namespace {

class MainMenu : public GameFixture {
 public:
  RQ_MainMenu& Open() {
    Start(1);
    t.Step();
    return *RQ_MainMenu::instance;
  }
  // The material the boy's body wears.
  static Ref<Button> ButtonAt(const char* root, const char* path) {
    Ref<GameObject> go = GameObject::Find(root);
    EXPECT_TRUE(go) << root;
    Ref<Transform> t = go ? go->transform().Find(path) : Ref<Transform>();
    EXPECT_TRUE(t) << path;
    return t ? t->GetComponent<Button>() : Ref<Button>();
  }
  static std::string BodyOf(RQ_MainMenu& m, bool boy) {
    auto& c = boy ? m.boyCustomization : m.girlCustomization;
    auto& r = boy ? c->boyBodyRenderer : c->girlBodyRenderer;
    return r->sharedMaterial()->name();
  }
};

TEST_F(MainMenu, FirstStartSeedsTheSkinCountersOnce) {
  RQ_MainMenu& m = Open();
  EXPECT_EQ(SavedKeys::StartGame.Get(), 1);
  EXPECT_EQ(SavedKeys::SkinCounter(0).Get(), 17);
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 20);
  EXPECT_EQ(m.SkinCounter, 17);  // slot 0 is current
  SavedKeys::SkinCounter(0).Set(3);
  Open();
  EXPECT_EQ(SavedKeys::SkinCounter(0).Get(), 3);
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 20);
}

TEST_F(MainMenu, TakingASlotWithoutChoosingASkinKeepsThatSlotsSkin) {
  RQ_MainMenu& m = Open();
  m.SelectSkinRewarded();
  EXPECT_EQ(SavedKeys::SkinCounter(0).Get(), 17);
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 20);
  m.SelectCharacterButton(1);
  EXPECT_EQ(SavedKeys::CharacterCounter.Get(), 1);
  m.SelectSkinRewarded();
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 20);
  // A chosen skin still wins: 0 saves at once, others when taken.
  m.SelectSkin(0);
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 0);
  m.SelectSkin(23);
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 0);
  m.SelectSkinRewarded();
  EXPECT_EQ(SavedKeys::SkinCounter(1).Get(), 23);
  EXPECT_EQ(SavedKeys::SkinPrice(23).Get(-1), 0);
}

TEST_F(MainMenu, ALockedHeroIsOnlyPreviewedUntilItsVideoUnlocksIt) {
  RQ_MainMenu& m = Open();
  SavedKeys::SelectedCharacterIndex.Set(0);
  m.SelectCharacter(5);  // girl 3, locked
  EXPECT_TRUE(m.girl->activeSelf());
  EXPECT_FALSE(m.boy->activeSelf());
  EXPECT_EQ(BodyOf(m, false), "Body 2");
  EXPECT_TRUE(m.getNowBtn->activeSelf());
  EXPECT_FALSE(m.selectBtn->activeSelf());
  EXPECT_EQ(SavedKeys::SelectedCharacterIndex.Get(), 0);
  EXPECT_EQ(SavedKeys::Gender.Get(), "Boy");

  m.UnlockSingleCharacterViaVideo();  // the video's reward
  EXPECT_EQ(SavedKeys::HeroUnlock(5).Get(), 1);
  EXPECT_EQ(SavedKeys::HeroUnlock(5).name(), "Girl3");
  EXPECT_FALSE(m.getNowBtn->activeSelf());
  EXPECT_TRUE(m.selectBtn->activeSelf());
  EXPECT_EQ(SavedKeys::SelectedCharacterIndex.Get(), 5);
  EXPECT_EQ(SavedKeys::Gender.Get(), "Girl");

  // Out of range: nothing else changes.
  m.SelectCharacter(10);
  EXPECT_EQ(SavedKeys::SelectedCharacterIndex.Get(), 5);
  EXPECT_TRUE(m.girl->activeSelf());
}

TEST_F(MainMenu, BackOnTheMainViewTheStageShowsTheSavedHeroNotABrowsedOne) {
  RQ_MainMenu& m = Open();
  SavedKeys::HeroUnlock(3).Set(1);
  m.SelectCharacter(3);  // girl 2, unlocked: saved
  m.SelectCharacter(4);  // boy 3, locked: browsed only
  EXPECT_TRUE(m.boy->activeSelf());
  m.SelectCharacterBack();
  EXPECT_TRUE(m.girl->activeSelf());
  EXPECT_FALSE(m.boy->activeSelf());
  EXPECT_EQ(BodyOf(m, false), "Body 1");
  EXPECT_EQ(m.animator->avatar(), m.girlAvatar);
  EXPECT_TRUE(m.MainMenuPannel->activeSelf());
}

// Play on a locked hero's preview first says what it will do, with the controls themselves:
// the stage shows the saved hero again, the Play label names him, the unlock button takes the
// focus. The second press plays him.
TEST_F(MainMenu, PlayOnALockedPreviewFirstShowsWhoWillPlay) {
  RQ_MainMenu& m = Open();
  m.PlayButton();
  t.StepSeconds(13.2);
  ASSERT_TRUE(m.CharacterSelectionPannel->activeSelf());
  EXPECT_EQ(m.playLabel->text, "PLAY");
  EXPECT_EQ(m.heroHint->text, "PLAY starts BOY 1");
  m.SelectCharacter(5);  // girl 3, locked
  EXPECT_TRUE(m.previewingLockedHero());
  EXPECT_EQ(m.playLabel->text, "PLAY AS BOY 1");
  EXPECT_EQ(m.heroHint->text, "GIRL 3 is locked: UNLOCK (VIDEO) to play her");

  m.SelectFinalCharacter();
  EXPECT_FALSE(m.LoadingPannel->activeSelf());
  EXPECT_TRUE(m.CharacterSelectionPannel->activeSelf());
  EXPECT_TRUE(m.boy->activeSelf());
  EXPECT_FALSE(m.girl->activeSelf());
  EXPECT_TRUE(m.getNowBtn->activeSelf());
  EXPECT_EQ(EventSystem::current().selectedObject(), m.getNowBtn.get());
  EXPECT_EQ(m.playLabel->text, "PLAY AS BOY 1");
  EXPECT_TRUE(t.log().Contains("Play on a locked hero: GIRL 3 is locked, Play starts BOY 1"));

  m.SelectFinalCharacter();
  EXPECT_TRUE(m.LoadingPannel->activeSelf());
  EXPECT_TRUE(RunUntilScene(2, 9.5));
}

TEST_F(MainMenu, TheSavedHeroOrAnUnlockedOnePlaysAtOnce) {
  RQ_MainMenu& m = Open();
  m.SelectCharacter(0);  // boy 1: locked, but the hero a new player plays anyway
  EXPECT_FALSE(m.previewingLockedHero());
  EXPECT_EQ(m.playLabel->text, "PLAY");
  SavedKeys::HeroUnlock(7).Set(1);
  m.SelectCharacter(7);
  EXPECT_FALSE(m.previewingLockedHero());
  m.GoToGameplayWithThisCharacter();
  EXPECT_EQ(m.heroHint->text, "GIRL 4 selected: press PLAY");
  m.SelectFinalCharacter();
  EXPECT_TRUE(m.LoadingPannel->activeSelf());
  EXPECT_TRUE(RunUntilScene(3, 9.5));
}

// BOY 1, whom Play starts on a fresh game, carries no badge; once another hero is taken he is
// locked like the rest.
TEST_F(MainMenu, ALockBadgeStaysOnEachHeroUntilItsVideo) {
  RQ_MainMenu& m = Open();
  ASSERT_EQ(m.heroLocks.size(), 10u);
  EXPECT_FALSE(m.heroLocks[0]->activeSelf());
  for (std::size_t i = 1; i < m.heroLocks.size(); ++i) EXPECT_TRUE(m.heroLocks[i]->activeSelf()) << i;
  m.SelectCharacter(3);
  m.UnlockSingleCharacterViaVideo();
  EXPECT_FALSE(m.heroLocks[3]->activeSelf());
  EXPECT_TRUE(m.heroLocks[2]->activeSelf());
  EXPECT_TRUE(m.heroLocks[0]->activeSelf());
  EXPECT_TRUE(t.log().Contains("Hero unlocked: GIRL 2"));
  EXPECT_EQ(m.heroHint->text, "PLAY starts GIRL 2");
}

TEST_F(MainMenu, HeroFourIsTheBoyInCostumeTwoWithHair) {
  RQ_MainMenu& m = Open();
  SavedKeys::HeroUnlock(4).Set(1);
  m.SelectCharacter(4);
  EXPECT_TRUE(m.boy->activeSelf());
  EXPECT_EQ(BodyOf(m, true), "Body 2");
  EXPECT_TRUE(m.boyCustomization->boyHairRenderer->enabled());
  EXPECT_EQ(m.animator->avatar(), m.boyAvatar);
  EXPECT_EQ(SavedKeys::Gender.Get(), "Boy");
  EXPECT_EQ(SavedKeys::SelectedCharacterIndex.Get(), 4);
}

TEST_F(MainMenu, PlayCoversTheScreenFor13SecondsThenShowsTheSelection) {
  RQ_MainMenu& m = Open();
  m.PlayButton();
  EXPECT_TRUE(m.LoadingPannel->activeSelf());
  EXPECT_FALSE(m.MainMenuPannel->activeSelf());
  EXPECT_FALSE(m.CharacterSelectionPannel->activeSelf());
  t.StepSeconds(12.9);
  EXPECT_TRUE(m.LoadingPannel->activeSelf());
  t.StepSeconds(0.2);
  EXPECT_FALSE(m.LoadingPannel->activeSelf());
  EXPECT_TRUE(m.CharacterSelectionPannel->activeSelf());
  EXPECT_TRUE(m._CharactersHandler[0].Character->activeSelf());
}

TEST_F(MainMenu, LinksOpenOnlyTheGamesOwnPages) {
  RQ_MainMenu& m = Open();
  Ref<MenuScript> script = FindObjectOfType<MenuScript>();
  const std::size_t before = Application::openedURLs().size();
  m.PrivacyPolicy();
  m.MoreGaems();
  m.Rateus();
  script->OpenHyperlink(m.rateUsUrl);
  script->OpenHyperlink("x; rm -rf ~");
  const auto& opened = Application::openedURLs();
  ASSERT_EQ(opened.size(), before + 4);
  EXPECT_EQ(opened[before], m.privacyPolicyUrl);
  EXPECT_EQ(opened[before + 3], m.rateUsUrl);
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "Not one of the game's links: x; rm -rf ~"));
}

TEST_F(MainMenu, ScoreShowsAThousandWhenNoneWasSaved) {
  Open();
  t.Step();
  Ref<MenuScript> script = FindObjectOfType<MenuScript>();
  EXPECT_EQ(script->scoreText->text, "1000");
}

// The start-reward panel rebinds its claim button when it starts; the click sound the menu
// gave every button must survive that, whichever started first.
TEST_F(MainMenu, TheStartRewardsClaimButtonStillClicks) {
  Open();
  Ref<AudioSource> click = AudioManager::instance->clickAudioSource;
  ASSERT_EQ(click->voiceCount(), 0);
  Ref<Button> claim = ButtonAt("Start Reward Panel", "Box/Claim Button");
  ASSERT_TRUE(claim);
  claim->Press();
  EXPECT_EQ(click->voiceCount(), 1);
  EXPECT_FALSE(GameObject::Find("Start Reward Panel"));  // claimed and closed (Find skips inactive objects)
  EXPECT_TRUE(t.log().Contains("Start Reward Claimed: coins_small"));
}

// A claim pays the wallet that lives through the run, also on a return to the menu, where the
// menu's own wallet removes itself; the calendar pays its day once.
TEST_F(MainMenu, StartRewardAndCalendarClaimsPayTheirCoins) {
  Open();
  Ref<CoinManager> wallet = CoinManager::Instance;
  ASSERT_TRUE(wallet);
  ASSERT_EQ(wallet->coins, 1000);
  ButtonAt("Start Reward Panel", "Box/Claim Button")->Press();
  EXPECT_EQ(wallet->coins, 1000 + content::ui::StartRewardCoins()[0]);
  EXPECT_EQ(SavedKeys::Coins.Get(), wallet->coins);

  Open();  // back to the menu: the next start reward is the video one; the calendar's day 0 is up
  ASSERT_EQ(CoinManager::Instance.get(), wallet.get());
  const int before = wallet->coins;
  Ref<DailyRewardSystem> calendar = FindObjectOfType<DailyRewardSystem>(true);
  ASSERT_TRUE(calendar);
  calendar->gameObject().SetActive(true);
  ButtonAt("Daily Reward Panel", "Box/Claim Button")->Press();
  EXPECT_EQ(wallet->coins, before + content::ui::CalendarDayCoins()[0]);
  calendar->ClaimReward();  // already claimed
  EXPECT_EQ(wallet->coins, before + content::ui::CalendarDayCoins()[0]);
}

TEST_F(MainMenu, StayingAfterTheQuitPanelShowsTheMenuThroughItsOwnCamera) {
  RQ_MainMenu& m = Open();
  m.EnableExitPannel(true);
  EXPECT_TRUE(m.ExitGamePannel->activeSelf());
  EXPECT_TRUE(m.CharacterSelectionCamera->activeSelf());
  Ref<Button> stay = ButtonAt("Exit Game Panel", "Box/No Button");
  ASSERT_TRUE(stay);
  stay->Press();
  EXPECT_FALSE(m.ExitGamePannel->activeSelf());
  EXPECT_TRUE(m.MainMenuPannel->activeSelf());
  EXPECT_TRUE(m.MainMenuCamera->activeSelf());
  EXPECT_FALSE(m.CharacterSelectionCamera->activeSelf());
}

}  // namespace
