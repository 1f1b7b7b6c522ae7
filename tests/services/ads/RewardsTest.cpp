// Rewarded adverts: a reward callback runs once, only for its own advert's earned reward, and
// never after its owner's scene is gone; the game's pause comes back after every advert.
#include <map>

#include "support/ServicesTest.h"

using namespace servicestest;

namespace {

class RewardsTest : public ServicesTest {
 protected:
  Ads_Manager& Manager(const std::function<void(Ads_Manager&)>& configure = {}) {
    return MakeManager([&](Ads_Manager& a) {
      Ads_Manager::firstOpen = false;
      a.need_app_open = false;
      if (configure) configure(a);
    });
  }
  void Close() {
    auto card = kit::adsim::ShowingCard();
    ASSERT_TRUE(card) << "no advert on screen";
    ASSERT_TRUE(card->Close());
  }
  // The manager's rewarded events, by request.
  struct Reports {
    explicit Reports(Ads_Manager& m) : m(m) {
      shown = m.onRewardedShown.AddListener([this](std::uint64_t r) { of[r].push_back("shown"); });
      closed = m.onRewardedClosed.AddListener(
          [this](std::uint64_t r, bool paid) { of[r].push_back(paid ? "closed paid" : "closed unpaid"); });
      failed = m.onRewardedFailedToShow.AddListener([this](std::uint64_t r) { of[r].push_back("failed"); });
    }
    ~Reports() {
      m.onRewardedShown.RemoveListener(shown);
      m.onRewardedClosed.RemoveListener(closed);
      m.onRewardedFailedToShow.RemoveListener(failed);
    }
    Ads_Manager& m;
    int shown, closed, failed;
    std::map<std::uint64_t, std::vector<std::string>> of;
  };
};

TEST_F(RewardsTest, EachRewardedPathGrantsOnceWhenWatchedAndEndsInOneCloseOrFailure) {
  struct Path {
    const char* name;
    void (Ads_Manager::*show)(RewardUserDelegate);
    bool delayed;  // the first network pays 0.5 s after the close
  };
  const Path paths[] = {
      {"second network video", static_cast<void (Ads_Manager::*)(RewardUserDelegate)>(&Ads_Manager::ShowRewardedVideo), false},
      {"second network video, failing over to nothing", &Ads_Manager::ShowRewardedVideoFallBack, false},
      {"first network video", &Ads_Manager::ShowAdmobRewardedAd, true},
      {"first network rewarded interstitial", &Ads_Manager::ShowAdmobRewardedInterstitialAd, true},
  };
  // Watched for 3 s or 6 s of the 5 s the reward takes; 0: the show fails.
  for (const Path& p : paths) {
    for (double watch : {3.0, 6.0, 0.0}) {
      SCOPED_TRACE(std::string(p.name) + (watch > 0 ? ", closed after " + std::to_string(watch) + " s" : ", show fails"));
      TearDown();
      SetUp();
      if (watch == 0) kit::Knobs::Set("adsim.showFailRate", 1.0);
      Ads_Manager& m = Manager();
      StartUp(2);
      Reports reports(m);
      int rewards = 0;
      RewardUserDelegate reward([&] { ++rewards; });
      const std::uint64_t request = reward.request();
      (m.*p.show)(reward);
      int soon = 0;
      if (watch > 0) {
        ASSERT_NE(Showing(), "none");
        Seconds(watch);
        Close();
        Seconds(0.4);  // the first network's reward comes 0.5 s after the close
        soon = rewards;
      }
      Seconds(5);
      EXPECT_EQ(rewards, watch > 5 ? 1 : 0);
      if (p.delayed) {
        EXPECT_EQ(soon, 0);
      }
      const std::vector<std::string> expected = watch == 0  ? std::vector<std::string>{"failed"}
                                                : watch > 5 ? std::vector<std::string>{"shown", "closed paid"}
                                                            : std::vector<std::string>{"shown", "closed unpaid"};
      EXPECT_EQ(reports.of[request], expected);
      EXPECT_EQ(reports.of.size(), 1u);  // nothing about anyone else
      EXPECT_FALSE(m.IsAdShowing());
    }
  }
}

TEST_F(RewardsTest, ARequestNoNetworkCanServeFailsAtOnce) {
  Ads_Manager& m = Manager();
  kit::Knobs::Set("adsim.fillRate", 0.0);
  StartUp(2);
  Reports reports(m);
  using Show = void (Ads_Manager::*)(RewardUserDelegate);
  for (Show show : {static_cast<Show>(&Ads_Manager::ShowRewardedVideo), &Ads_Manager::ShowRewardedVideoFallBack,
                    &Ads_Manager::ShowAdmobRewardedAd,
                    &Ads_Manager::ShowAdmobRewardedAdHighECPM, &Ads_Manager::ShowAdmobRewardedInterstitialAd}) {
    RewardUserDelegate reward([] {});
    (m.*show)(reward);
    EXPECT_EQ(reports.of[reward.request()], std::vector<std::string>{"failed"});
  }
  t->SetReachability(engine::NetworkReachability::NotReachable);
  RewardUserDelegate offline([] {});
  m.ShowRewardedVideo(offline);
  EXPECT_EQ(reports.of[offline.request()], std::vector<std::string>{"failed"});
}

TEST_F(RewardsTest, WhileTheSecondNetworkReloadsTheVideoTurnsToTheFirstAndItsFallBackFails) {
  Ads_Manager& m = Manager();
  StartUp(2);
  Reports reports(m);
  RewardUserDelegate watched([] {});
  m.ShowRewardedVideo(watched);
  ASSERT_EQ(Showing(), "B Rewarded");
  // Its next video never loads within the test.
  kit::Knobs::Set("adsim.latencyMs.min", 600000.0);
  kit::Knobs::Set("adsim.latencyMs.max", 600000.0);
  Close();
  Seconds(1);
  ASSERT_EQ(Showing(), "none");
  RewardUserDelegate fallBack([] {});
  m.ShowRewardedVideoFallBack(fallBack);
  EXPECT_EQ(reports.of[fallBack.request()], std::vector<std::string>{"failed"});
  EXPECT_EQ(Showing(), "none");
  RewardUserDelegate video([] {});
  m.ShowRewardedVideo(video);
  EXPECT_EQ(Showing(), "A Rewarded");
  Seconds(1);
  EXPECT_EQ(reports.of[video.request()], std::vector<std::string>{"shown"});
}

TEST_F(RewardsTest, TheDelayedRewardStepsAndHandlerRegistrationsAnswerToTheirNames) {
  Ads_Manager& m = Manager();
  StartUp(2);
  const char* names[] = {"GiveRewardWithDelayForRewarded", "GiveRewardWithDelayForRewardedHighECPM",
                         "GiveRewardWithDelayForRewardedMediumECPM", "GiveRewardWithDelayForRewardedInterstitial",
                         "RegisterEventHandlersForRewardedVideo", "RegisterEventHandlersForRewardedVideoHighECPM",
                         "RegisterEventHandlersForRewardedVideoMediumECPM", "RegisterEventsForRewardedInterstitial",
                         "Temp"};
  for (const char* name : names) m.Invoke(name, 0.1f);
  Seconds(2);  // reloads come back
  EXPECT_FALSE(t->log().Contains("No operation"));
  // A watched video's step called by name before its time pays at once, and only once.
  int rewards = 0;
  m.ShowAdmobRewardedAd(RewardUserDelegate([&] { ++rewards; }));
  ASSERT_EQ(Showing(), "A Rewarded");
  // Handlers attached again by name do not close the show twice.
  m.gameObject().SendMessage("RegisterEventHandlersForRewardedVideo");
  Seconds(6);
  Close();
  t->Step();  // the close reaches the game on the next frame
  m.gameObject().SendMessage("GiveRewardWithDelayForRewarded");
  EXPECT_EQ(rewards, 1);
  Seconds(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(t->log().Count("Quillmarks >> Admob Reward Ad closed"), 1);
  EXPECT_EQ(t->log().Count("Quillmarks >> Admob Reward Ad Reward Given"), 1);
}

TEST_F(RewardsTest, TheVideoWithoutACallbackPaysWhateverNotifyRewardHolds) {
  Ads_Manager& m = Manager();
  StartUp(2);
  for (double watch : {6.0, 2.0}) {
    SCOPED_TRACE("closed after " + std::to_string(watch) + " s");
    int held = 0;
    Ads_Manager::NotifyReward = RewardUserDelegate([&] { ++held; });
    ASSERT_TRUE(m.ShowRewardedVideo());
    ASSERT_EQ(Showing(), "B Rewarded");
    Seconds(watch);
    Close();
    Seconds(3);
    EXPECT_EQ(held, watch > 5 ? 1 : 0);
    EXPECT_FALSE(Ads_Manager::NotifyReward);  // given or dropped with its video
  }
  // Holding nothing, it shows and pays no one.
  ASSERT_TRUE(m.ShowRewardedVideo());
  Seconds(6);
  Close();
  Seconds(3);
  EXPECT_FALSE(m.IsAdShowing());
}

TEST_F(RewardsTest, AnAdvertClosedEarlyNeverGrantsAnotherCallersReward) {
  Ads_Manager& m = Manager();
  StartUp(2);
  int first = 0, second = 0;
  m.ShowRewardedVideo(RewardUserDelegate([&] { ++first; }));
  Seconds(6);  // watched: the first caller is paid
  Close();
  Seconds(2);
  m.ShowAdmobRewardedInterstitialAd(RewardUserDelegate([&] { ++second; }));
  Seconds(1);
  Close();  // closed early: nobody is paid, least of all the first caller again
  Seconds(2);
  m.ShowAdmobRewardedAd(RewardUserDelegate([&] { ++second; }));
  Seconds(2);
  Close();
  Seconds(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(Ads_Manager::NotifyReward);
}

TEST_F(RewardsTest, AShowThatCannotStartDropsItsCallerAndLeavesTheAdvertOnScreenItsOwn) {
  Ads_Manager& m = Manager();
  StartUp(2);
  int onScreen = 0, refused = 0;
  m.ShowAdmobRewardedAd(RewardUserDelegate([&] { ++onScreen; }));
  ASSERT_EQ(Showing(), "A Rewarded");
  // Something asks again while the advert is up: the second network refuses (one at a time).
  m.ShowRewardedVideo(RewardUserDelegate([&] { ++refused; }));
  Seconds(6);
  Close();
  Seconds(2);
  EXPECT_EQ(onScreen, 1);
  EXPECT_EQ(refused, 0);
}

TEST_F(RewardsTest, ARewardWhoseOwnersSceneIsGoneNeverRuns) {
  t->engine().SetBuildList({{"Splash", [] {}}, {"MainMenu", [] {}}});
  t->engine().LoadSceneNow(0);
  Ads_Manager& m = Manager();
  StartUp(2);
  auto& owner = engine::GameObject::Create("RewardOffer");
  int rewards = 0;
  m.ShowAdmobRewardedAd(RewardUserDelegate(owner, [&] { ++rewards; }));
  Seconds(6);
  Close();
  engine::SceneManager::LoadScene(1);  // the player leaves the screen within the 0.5 s
  Seconds(2);
  EXPECT_EQ(rewards, 0);
  ASSERT_TRUE(Ads_Manager::Instance);  // the manager itself lives on
  // The same offer in the new scene is paid.
  auto& again = engine::GameObject::Create("RewardOffer");
  m.ShowRewardedVideo(RewardUserDelegate(again, [&] { ++rewards; }));
  Seconds(6);
  Close();
  Seconds(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardsTest, TheGamesTimeScaleAndAudioPauseAreTheSameAfterEveryAdvert) {
  struct Path {
    const char* name;
    std::function<void(Ads_Manager&)> show;
    double watch;
  };
  const Path paths[] = {
      {"second network interstitial", [](Ads_Manager& m) { m.ShowInterstitial(); }, 3.1},
      {"first network interstitial", [](Ads_Manager& m) { m.ShowAdmobInterstitial(); }, 3.1},
      {"second network video", [](Ads_Manager& m) { m.ShowRewardedVideo([] {}); }, 6},
      {"first network video", [](Ads_Manager& m) { m.ShowAdmobRewardedAd([] {}); }, 6},
      {"rewarded interstitial", [](Ads_Manager& m) { m.ShowAdmobRewardedInterstitialAd([] {}); }, 1},
  };
  for (const Path& p : paths) {
    for (float scale : {0.0f, 0.5f, 1.0f}) {
      // A pause panel stops time before it asks for the advert; the fail panel asks first and
      // stops time in the same call.
      for (bool stopsAfterAsking : {false, true}) {
        SCOPED_TRACE(std::string(p.name) + " at time scale " + std::to_string(scale) +
                     (stopsAfterAsking ? ", set right after the show" : ", set before the show"));
        TearDown();
        SetUp();
        Ads_Manager& m = Manager();
        StartUp(2);
        if (!stopsAfterAsking) engine::Time::SetTimeScale(scale);
        engine::AudioListener::SetPause(scale == 0);
        p.show(m);
        if (stopsAfterAsking) engine::Time::SetTimeScale(scale);
        ASSERT_NE(Showing(), "none");
        EXPECT_TRUE(engine::Application::isSuspended());
        Seconds(p.watch);
        Close();
        Seconds(3);  // closed, focus back, delayed rewards, reloads
        EXPECT_FALSE(engine::Application::isSuspended());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
        EXPECT_EQ(engine::AudioListener::pause(), scale == 0);
        EXPECT_FALSE(m.IsAdShowing());
      }
    }
  }
}

TEST_F(RewardsTest, LoadFailuresAndClicksLeaveAPausedGamePaused) {
  Ads_Manager& m = Manager();
  kit::adsim::ForceNextLoad(m.LovinRewarded, kit::adsim::Error::NoFill);
  StartUp(0.1);
  engine::Time::SetTimeScale(0);
  Seconds(2);
  EXPECT_GE(t->log().Count("Quillmarks >> Applovin Rewarded failed to load: NoFill"), 1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Back at normal speed the retry comes, and a click on the advert changes no time scale.
  engine::Time::SetTimeScale(0.5f);
  Seconds(5);  // the 2 s retry on game time
  m.ShowRewardedVideo([] {});
  ASSERT_EQ(Showing(), "B Rewarded");
  kit::adsim::ShowingCard()->Click();
  Seconds(1);
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Applovin Rewarded clicked"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(RewardsTest, FocusReturnRestoresTheTimeScaleHeldBeforeFocusWasLost) {
  Manager();
  StartUp(2);
  engine::Time::SetTimeScale(0);
  engine::AudioListener::SetPause(true);
  engine::Application::RaiseFocus(false);
  engine::Time::SetTimeScale(1);  // whatever ran meanwhile
  engine::AudioListener::SetPause(false);
  engine::Application::RaiseFocus(true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(engine::AudioListener::pause());
}

}  // namespace
