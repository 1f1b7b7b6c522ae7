// The rewarded-video loading panel: eight seconds of real time, then a rewarded video whose
// reward adds coins.
#include "engine/ui/UI.h"
#include "services/ads/Reward_Video_Loading.h"
#include "support/ServicesTest.h"

using namespace servicestest;
using engine::Settings;

namespace {

class RewardVideoLoadingTest : public ServicesTest {
 protected:
  Reward_Video_Loading& MakePanel(bool reward2x) {
    auto& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = engine::GameObject::CreateWith<engine::RectTransform>("RewardVideoLoading");
    panel.transform().SetParent(&canvas.transform(), false);
    // Inactive before the component is added, so the bar does not start until a test activates the
    // panel, with the fields below already set.
    panel.SetActive(false);
    auto& bar = engine::GameObject::CreateWith<engine::RectTransform>("Bar");
    bar.transform().SetParent(&panel.transform(), false);
    auto& message = engine::GameObject::CreateWith<engine::RectTransform>("MessagePanel");
    // A child of the canvas, not of the loading panel, so the message stays visible when that
    // panel closes itself.
    message.transform().SetParent(&canvas.transform(), false);
    message.SetActive(false);
    messagePanel = &message;
    Reward_Video_Loading& p = panel.AddComponent<Reward_Video_Loading>();
    p.Bar = &bar.AddComponent<engine::Image>();
    p.Notification = &message.AddComponent<engine::Text>();
    p.Reward_2X = reward2x;
    p.MessagePanel = &message;
    return p;
  }
  engine::GameObject* messagePanel = nullptr;
};

TEST_F(RewardVideoLoadingTest, CoinsAddedDependOnTheSavedTotal) {
  // Totals up to 1000 gain 400, from 1001 to 4000 they gain 1000, and 4001 gains 2000; the pairs
  // sit on both sides of each step. A total of -1 stands for no saved key, which counts as 0.
  const std::pair<int, int> cases[] = {{-1, 400}, {0, 400}, {1000, 1400}, {1001, 2001}, {4000, 5000}, {4001, 6001}};
  Reward_Video_Loading& p = MakePanel(true);
  for (auto [before, after] : cases) {
    if (before < 0) Settings::DeleteKey("TotalCoins");
    else Settings::SetInt("TotalCoins", before);
    p.GiveReward();
    EXPECT_EQ(Settings::GetInt("TotalCoins", 0), after) << before;
  }
  EXPECT_EQ(p.Notification->text, "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED ");
  EXPECT_TRUE(messagePanel->activeSelf());
}

TEST_F(RewardVideoLoadingTest, WithoutDoubleRewardsTheRewardOnlyLogs) {
  Settings::SetInt("TotalCoins", 50);
  // With Reward_2X off, neither the coins nor the message panel is touched.
  MakePanel(false).GiveReward();
  EXPECT_TRUE(t->log().Contains("Reward is given"));
  EXPECT_EQ(Settings::GetInt("TotalCoins", 0), 50);
  EXPECT_FALSE(messagePanel->activeSelf());
}

TEST_F(RewardVideoLoadingTest, FillsInEightRealSecondsInAPausedGameAndGivesThePauseBack) {
  Reward_Video_Loading& p = MakePanel(true);
  engine::Time::SetTimeScale(0);  // paused behind the panel
  p.gameObject().SetActive(true);
  EXPECT_EQ(Reward_Video_Loading::ins.get(), &p);
  Seconds(4);
  // Half of the eight seconds gives half a bar. On game time it would still be at 0, since the
  // time scale is 0.
  EXPECT_NEAR(p.Bar->fillAmount(), 0.5f, 0.01f);
  EXPECT_TRUE(p.gameObject().activeSelf());
  Seconds(4.1);
  EXPECT_FALSE(p.gameObject().activeSelf());  // no manager: it still closes, nothing granted
  EXPECT_TRUE(p.check);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(RewardVideoLoadingTest, TheVideoAfterTheBarPaysOnceAndThePausedGameStaysPaused) {
  MakeManager([](Ads_Manager& a) {
    Ads_Manager::firstOpen = false;
    a.need_app_open = false;
  });
  // In the middle band one reward gives 2000 + 1000 = 3000; paid twice it would reach 4000.
  Settings::SetInt("TotalCoins", 2000);
  StartUp(2);
  Reward_Video_Loading& p = MakePanel(true);
  engine::Time::SetTimeScale(0);
  p.gameObject().SetActive(true);
  // Just past the eight seconds, when the bar is full and the video has taken over the screen.
  Seconds(8.1);
  ASSERT_EQ(Showing(), "B Rewarded");
  // Longer than the five seconds of watching that earn the reward.
  Seconds(6);
  kit::adsim::ShowingCard()->Close();
  Seconds(2);
  EXPECT_EQ(Settings::GetInt("TotalCoins", 0), 3000);
  EXPECT_TRUE(messagePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Shown again: the bar starts over.
  p.gameObject().SetActive(true);
  // No frame runs between activation and these checks, so activating the panel must itself clear
  // the finished state left by the first run.
  EXPECT_FALSE(p.check);
  EXPECT_EQ(p.Bar->fillAmount(), 0);
}

}  // namespace
