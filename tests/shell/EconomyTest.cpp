/*
 * Runs the coin wallet, the seven-day calendar and the start-reward panel inside a test engine,
 * and checks both the live components and the values they leave in SavedKeys. A restart is
 * imitated in two ways: the wallet test opens a second engine on the same data directory, while
 * the two fixtures destroy their component and build a new one in the running engine. Components
 * are created, then given their lists and panels, then stepped, because the step runs their start
 * code and that code needs the references in place.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/CoinManager.h"
#include "shell/DailyRewardManager.h"
#include "shell/DailyRewardSystem.h"
#include "shell/SavedKeys.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

CoinManager& MakeWallet() {
  CoinManager& w = GameObject::Create("Coin Manager").AddComponent<CoinManager>();
  return w;
}

TEST(Coins, AFreshWalletHoldsAThousandThatSurviveARestartAndNeverGoBelowZero) {
  // Declared outside both engines so the directory outlives them. The first engine ends with the
  // inner scope, so the 250 read by the second one has to come from saved data.
  const testsupport::TempDir dir("herotown-coins");
  {
    engine::testing::TestEngineOptions o;
    o.dataDir = dir.str();
    TestEngine t(o);
    CoinManager& w = MakeWallet();
    t.Step();
    EXPECT_EQ(w.coins, 1000);
    EXPECT_EQ(SavedKeys::HasStartedBefore.Get(), 1);
    // 1000 - 970 leaves 30. Taking 50 more would give -20, and the wallet is expected to stop at 0
    // and save that.
    w.RemoveCoins(970);
    w.RemoveCoins(50);
    EXPECT_EQ(w.coins, 0);
    EXPECT_EQ(SavedKeys::Coins.Get(-1), 0);
    // A negative amount on an empty wallet must not push it below zero; the following 250 then
    // starts from 0.
    w.AddCoins(-5);
    EXPECT_EQ(w.coins, 0);
    w.AddCoins(250);
  }
  engine::testing::TestEngineOptions o;
  o.dataDir = dir.str();
  TestEngine t(o);
  CoinManager& w = MakeWallet();
  t.Step();
  EXPECT_EQ(w.coins, 250);  // not the starting thousand again
}

TEST(Coins, OneWalletForTheRun) {
  TestEngine t;
  CoinManager& first = MakeWallet();
  t.Step();
  // Held as a Ref because the object is expected to be destroyed during the step: the Ref then
  // tests false, where a plain reference would dangle.
  Ref<GameObject> second(MakeWallet().gameObject());
  t.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(CoinManager::Instance.get(), &first);
}

// The calendar on a seven-day list, restarted at chosen wall-clock times.
class Calendar : public ::testing::Test {
 public:
  // Sets the clock before anything is built, so the new calendar starts at that time. The previous
  // calendar is destroyed and stepped away first, so two never run together. The seven rewards and
  // the panel are filled in before the last step, which runs the start logic on them. The returned
  // reference is good until the next StartAt, so tests that restart take the new one.
  DailyRewardSystem& StartAt(DateTime localNow) {
    t.SetNow(localNow);
    if (calendar) Destroy(calendar->gameObject());
    t.Step();
    GameObject& go = GameObject::Create("Calendar");
    DailyRewardSystem& c = go.AddComponent<DailyRewardSystem>();
    for (int i = 0; i < 7; ++i) {
      DailyReward d;
      d.greenRewardImage = Ref<GameObject>(GameObject::Create("green"));
      d.blueRewardImage = Ref<GameObject>(GameObject::Create("blue"));
      c.rewards.push_back(d);
    }
    c.rewardPanel = Ref<GameObject>(GameObject::Create("panel"));
    calendar = &c;
    t.Step();
    return c;
  }
  // The panel's active state is how the calendar shows that a reward can be claimed.
  bool Claimable() const { return calendar->rewardPanel->activeSelf(); }

  TestEngine t;
  Ref<DailyRewardSystem> calendar;
  // Ten in the morning leaves room for a later start on the same date (+13 h is 23:00) and for
  // crossing midnight in under 24 hours (+15 h is 01:00).
  const DateTime day0{2026, 3, 2, 10, 0, 0};
};

TEST_F(Calendar, AdvancesOnANewDateAndNeverTwiceOnOneDay) {
  DailyRewardSystem* c = &StartAt(day0);
  EXPECT_EQ(c->currentDayIndex, 0);
  EXPECT_TRUE(Claimable());
  c->ClaimReward();
  EXPECT_FALSE(Claimable());
  EXPECT_TRUE(c->rewards[0].blueRewardImage->activeSelf());
  c->ClaimReward();
  EXPECT_TRUE(t.log().Contains("No reward available to claim or already claimed!"));

  c = &StartAt(day0.AddHours(13));  // 23:00 the same day
  EXPECT_EQ(c->currentDayIndex, 0);
  EXPECT_FALSE(Claimable());

  // Only 15 hours after the claim, yet the day advances: a change of date counts, not a full 24
  // hours.
  c = &StartAt(day0.AddHours(15));  // 01:00 the next day
  EXPECT_EQ(c->currentDayIndex, 1);
  EXPECT_TRUE(Claimable());
  c = &StartAt(day0.AddHours(16));
  EXPECT_EQ(c->currentDayIndex, 1);  // not again on the same date

  // Day 1 left unclaimed; four days away moves one day and forfeits day 1.
  c = &StartAt(day0.AddDays(5));
  EXPECT_EQ(c->currentDayIndex, 2);
  // Index 1 reads True although it was never claimed, which is how a forfeited day is stored.
  // Index 2 is now on offer and stays False.
  EXPECT_EQ(DailyRewardSystem::JoinClaims(c->claimedRewards), "True,True,False,False,False,False,False");
  EXPECT_EQ(SavedKeys::ClaimedRewards.Get(), "True,True,False,False,False,False,False");
}

// Progress is measured from the last claim. With no claim there is no saved time, so three days
// away still leave the first reward waiting.
TEST_F(Calendar, APlayerWhoNeverClaimsStaysOnDayZero) {
  StartAt(day0);
  EXPECT_FALSE(SavedKeys::LastClaimTime.Exists());
  DailyRewardSystem& c = StartAt(day0.AddDays(3));
  EXPECT_EQ(c.currentDayIndex, 0);
  EXPECT_TRUE(Claimable());
}

TEST_F(Calendar, TheLastDayOnceClaimedOffersNothingMore) {
  // Index 6 is the last of the seven rewards, saved before the calendar exists so that its start
  // code picks it up.
  SavedKeys::CurrentDayIndex.Set(6);
  DailyRewardSystem& c = StartAt(day0);
  c.ClaimReward();
  EXPECT_TRUE(t.log().Contains("Claimed reward for day 6!"));
  DailyRewardSystem& later = StartAt(day0.AddDays(2));
  EXPECT_EQ(later.currentDayIndex, 6);
  EXPECT_FALSE(Claimable());
}

TEST_F(Calendar, SavedTimesAreInvariantAndOldOrBrokenOnesStillMoveOn) {
  StartAt(day0).ClaimReward();
  EXPECT_EQ(SavedKeys::LastClaimTime.Get(), day0.ToIsoString());

  // An older save in the device's date-time text reads back.
  SavedKeys::LastClaimTime.Set(day0.ToString());
  // Staying on 0 shows that the text was understood as the same date; an unreadable time would
  // have moved the calendar to 1, as the next case does.
  EXPECT_EQ(StartAt(day0.AddHours(2)).currentDayIndex, 0);

  // A time no reader understands counts as a day ago: the calendar moves on and the time is
  // saved readable again, instead of counting as "now" on every start.
  SavedKeys::LastClaimTime.Set("30.12.2025 17:00:00");
  DailyRewardSystem& c = StartAt(day0.AddHours(3));
  EXPECT_EQ(c.currentDayIndex, 1);
  EXPECT_EQ(SavedKeys::LastClaimTime.Get(), day0.AddHours(3).ToIsoString());
}

TEST(CalendarClaims, ShortOrOddSavesCountAsUnclaimed) {
  // The result has as many entries as asked for. Case does not matter in "TRUE", "yes" is not
  // accepted as true, missing entries become false and surplus ones are dropped.
  EXPECT_EQ(DailyRewardSystem::ParseClaims("TRUE,false,yes", 5), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(DailyRewardSystem::ParseClaims("", 2), (std::vector<bool>{false, false}));
  EXPECT_EQ(DailyRewardSystem::ParseClaims("True,True,True", 2), (std::vector<bool>{true, true}));
}

// The start-reward panel with three rewards.
class StartReward : public ::testing::Test {
 public:
  // Builds an audio manager, a hidden panel and the reward manager, then steps once so the manager
  // can open the panel. Since the panel starts inactive, a visible one was shown by the manager.
  // Each call replaces `panel` with a new object.
  DailyRewardManager& Open(bool secondNeedsAd = false) {
    GameObject::Create("Audio").AddComponent<AudioManager>();
    panel = Ref<GameObject>(GameObject::Create("Panel"));
    panel->SetActive(false);
    GameObject& go = GameObject::Create("Start Reward");
    DailyRewardManager& m = go.AddComponent<DailyRewardManager>();
    for (const char* id : {"A", "B", "C"})
      m.rewards.push_back({id, Ref<GameObject>(GameObject::Create(id)), secondNeedsAd && std::string(id) == "B"});
    m.panelRoot = panel;
    GameObject& button = GameObject::CreateWith<RectTransform>("Claim");
    m.claimButton = Ref<Button>(button.AddComponent<Button>());
    t.Step();
    return m;
  }
  // The audio manager has to go as well: the panel opens once per audio manager, so a surviving
  // one would keep the next Open from showing it. The step completes the destruction.
  void Reopen() {
    for (auto& g : FindObjectsOfType<DailyRewardManager>()) Destroy(g->gameObject());
    for (auto& a : FindObjectsOfType<AudioManager>()) Destroy(a->gameObject());
    t.Step();
  }

  TestEngine t;
  Ref<GameObject> panel;
};

// A new manager is built every round, so the position is carried by the saved index: 0, 1, 2 and
// then back to 0.
TEST_F(StartReward, ClaimsWalkTheListAndWrap) {
  std::vector<std::string> granted;
  for (int i = 0; i < 4; ++i) {
    DailyRewardManager& m = Open();
    EXPECT_TRUE(panel->activeSelf());
    granted.push_back(m.selectedReward.rewardId);
    m.claimButton->Press();
    EXPECT_FALSE(panel->activeSelf());
    Reopen();
  }
  EXPECT_EQ(granted, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(StartReward, EveryRewardShowsAndOnlyTheOneOnOfferPulses) {
  SavedKeys::StartRewardCurrentIndex.Set(2);
  DailyRewardManager& m = Open();
  // A is not on offer at index 2, so nothing should pulse it. Its scale of 3 has to be put back to
  // 1 by the manager.
  m.rewards[0].rewardContentGameObject->transform().SetLocalScale({3, 3, 3});  // left over from a pulse
  m.Start();
  t.StepSeconds(0.3);  // sin(1.2) near its peak
  for (const Reward& r : m.rewards) {
    EXPECT_TRUE(r.rewardContentGameObject->activeSelf()) << r.rewardId;
    float scale = r.rewardContentGameObject->transform().localScale().x;
    if (r.rewardId == "C") EXPECT_GT(scale, 1.1f);
    else EXPECT_FLOAT_EQ(scale, 1) << r.rewardId;
  }
}

TEST_F(StartReward, OpensOncePerAudioManager) {
  DailyRewardManager& m = Open();
  m.claimButton->Press();
  // The second manager shares the closed panel and the same audio manager, so an inactive panel
  // after the step means that it did not open again.
  GameObject::Create("Second").AddComponent<DailyRewardManager>().panelRoot = panel;
  t.Step();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(StartReward, WithoutAnAdvertManagerTheVideoRewardIsGrantedAtOnce) {
  SavedKeys::StartRewardCurrentIndex.Set(1);
  // Index 1 is "B", marked here as needing an advert. With no advert manager in the scene the
  // claim completes within the call, and the saved index moves from 1 to 2.
  DailyRewardManager& m = Open(true);
  m.OnClaim();
  EXPECT_TRUE(t.log().Contains("Start Reward Claimed: B"));
  EXPECT_EQ(SavedKeys::StartRewardCurrentIndex.Get(), 2);
}

}  // namespace
