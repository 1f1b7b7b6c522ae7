// Unattended runs of the real first scene: whatever the networks do (no fill, loads slower than
// any wait of the game), every advert ends and the game is given back.
#include "content/Game.h"
#include "support/ServicesTest.h"

using namespace servicestest;

namespace {

class HeadlessRunTest : public ServicesTest {
 protected:
  void SetUp() override {
    unattended = true;
    ServicesTest::SetUp();
    kit::Knobs::Set("adsim.bannerRefreshSeconds", 30);
    content::RegisterGame(t->engine());
    t->engine().LoadSceneNow(0);
  }
  // The game's own calls, as menus and gameplay make them now and then.
  void PlayFor(double seconds) {
    for (double s = 0; s < seconds; s += 5) {
      Seconds(5);
      if (Ads_Manager* m = Ads_Manager::Instance.get()) {
        if (!m->IsAdShowing()) m->ShowGameplayAdsInSequence();
        if (!m->IsAdShowing()) m->ShowRewardedVideo([] {});
      }
    }
  }
  void ExpectGameGivenBack() {
    // The last adverts (an interstitial and the app-open after it) close themselves, 8 s each.
    int quietFrames = 0;
    ASSERT_TRUE(t->RunUntil([&] { return (quietFrames = kit::adsim::ShowingCard() ? 0 : quietFrames + 1) > 100; }, 60 * 50));
    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(engine::Application::isSuspended());
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(Ads_Manager::Instance);
    EXPECT_FALSE(Ads_Manager::Instance->IsAdShowing());
  }
};

TEST_F(HeadlessRunTest, WithNoFillNothingIsShownAndNothingWaits) {
  kit::Knobs::Set("adsim.fillRate", 0.0);
  PlayFor(120);
  EXPECT_EQ(kit::adsim::LiveBanners().size(), 3u);
  for (auto& b : kit::adsim::LiveBanners()) EXPECT_FALSE(b->loaded());
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Applovin Interstitial failed to load: NoFill"));
  ExpectGameGivenBack();
}

TEST_F(HeadlessRunTest, LoadsSlowerThanEveryWaitStillEndWithTheGameGivenBack) {
  kit::Knobs::Set("adsim.latencyMs", nlohmann::json{{"min", 20000}, {"max", 20000}});
  PlayFor(120);
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Applovin Interstitial Loaded"));
  ExpectGameGivenBack();
}

TEST_F(HeadlessRunTest, TheRunOpensWithAnAdvertThatClosesItselfAndTheMenuEventIsRecorded) {
  kit::Knobs::Set("adsim.latencyMs", nlohmann::json{{"min", 300}, {"max", 1500}});
  Seconds(2);
  EXPECT_EQ(Showing(), "B App open");
  Seconds(9);
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(engine::Application::isSuspended());
  engine::SceneManager::LoadScene(1);
  Seconds(0.1);
  ASSERT_TRUE(HLT_AnalyticsHandler::Instance);  // the menu sends its event when it opens
  EXPECT_EQ(CountEvent("FB_MainMenu"), 1);
  EXPECT_EQ(AnalyticsNames().front(), "app_opened");
}

}  // namespace
