// The advertising manager's start: one manager for the run, identifiers only from the services
// configuration, the consent answer passed on, and both networks brought up.
#include "support/ServicesTest.h"

using namespace servicestest;

namespace {

class StartupTest : public ServicesTest {};

TEST_F(StartupTest, ExactlyOneGigabyteCountsAsALowMemoryDevice) {
  struct Case {
    int mb;
    AdType status;
    const char* line;
  };
  const Case cases[] = {{1024, AdType::NoAds, "Quillmarks >> Ram is less than 1GB"},
                        {1025, AdType::Ads, "Quillmarks >> Ram is greater than 1GB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mb);
    TearDown();
    SetUp();
    // Set after SetUp and before the manager is made, because the status is already decided when
    // MakeManager returns.
    t->SetMemoryMB(c.mb);
    Ads_Manager& m = MakeManager([](Ads_Manager&) { Ads_Manager::firstOpen = false; });
    EXPECT_EQ(Ads_Manager::adsStatus, c.status);
    EXPECT_TRUE(t->log().Contains(c.line));
    StartUp(2);
    // Without memory the first network serves no interstitial, but its rewarded video still loads.
    EXPECT_EQ(m.IsInterstitialAdAvailable(), c.status == AdType::Ads);
    // Low memory holds back the interstitial but not the rewarded video, so this must be true in
    // both cases.
    EXPECT_TRUE(m.rewardedAd && m.rewardedAd->CanShowAd());
  }
}

TEST_F(StartupTest, ALaterCopyRemovesItselfAndTheFirstKeepsItsState) {
  t->engine().SetBuildList({{"Splash", [] {}}, {"MainMenu", [] {}}});
  t->engine().LoadSceneNow(0);
  Ads_Manager& first = MakeManager([](Ads_Manager& a) {
    Ads_Manager::firstOpen = false;
    // Entries of "empty" let the cursor move without putting an advert on screen.
    a.gameplay_interstitial_sequence = "empty,empty,empty";
    a.isAdmobBanner = true;
  });
  StartUp(2);
  ASSERT_TRUE(Ads_Manager::isSmallBannerLoaded);
  // Moves the cursor to 1, so a manager that had been replaced or restarted would show up as 0
  // later.
  first.ShowGameplayAdsInSequence();
  engine::SceneManager::LoadScene(1);
  // The scene change is finished by this step, and the first manager has to outlive it.
  t->Step();
  // The first manager's own start lines have to go, or the check for a second initialization would
  // find them.
  t->log().Clear();
  // A value other than the normal 1, so that any write to the time scale by the copy becomes
  // visible.
  engine::Time::SetTimeScale(0.5f);
  auto& copyObject = engine::GameObject::Create("Ads_Manager");
  copyObject.AddComponent<Ads_Manager>();
  Seconds(1);
  EXPECT_EQ(Ads_Manager::Instance.get(), &first);
  EXPECT_EQ(first.gameplayAdIndex, 1);
  EXPECT_TRUE(first.IsInterstitialAdAvailable());
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);  // the copy changed nothing
  EXPECT_FALSE(t->log().Contains("Quillmarks >> Initializing Applovin"));
  EXPECT_EQ(engine::FindObjectsOfType<Ads_Manager>().size(), 1u);
  // The copy's removal leaves the run's banner loaded and shown.
  EXPECT_TRUE(Ads_Manager::isSmallBannerLoaded);
  // The banner status is static and therefore shared by every manager, so a copy that reset it
  // while being destroyed would change it for the first one too.
  EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::Loaded);
  ASSERT_TRUE(first.banner);
  // Asking again shows that the flags still count: with the banner already loaded the request is
  // refused, not sent a second time.
  first.LoadAdmobSmallBanner();
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Admob Small Banner Not requested"));
}

TEST_F(StartupTest, IdentifiersComeFromTheServicesFileAndNeverReachTheLog) {
  const fs::path over = dataDir / "services.json";
  std::ofstream(over) << R"({"adB": {"units": {"interstitial": "0123456789abcdef"}}, "ads": {"idle_ad_time": 45}})";
  // The second file is laid over the shipped one and must be loaded before the manager is made,
  // since that is when the manager takes its identifiers. Keys that the file leaves out keep their
  // shipped values.
  kit::Config::LoadFiles(kit::Config::ShippedPath(), over.string());
  Ads_Manager& m = MakeManager();
  StartUp(3);
  EXPECT_EQ(m.LovinInterstitial, "0123456789abcdef");
  EXPECT_EQ(m.idle_ad_time, 45);
  // The overlay does not mention this key, so its full length shows that the shipped value
  // survived.
  EXPECT_EQ(m.MaxSdkKey.size(), 86u);
  EXPECT_FALSE(m.ADMOB_ID.ADMOB_REWARDED_AD_ID.empty());
  std::vector<std::string> secrets{m.MaxSdkKey, m.LovinBanner, m.LovinBanner2, m.LovinMRec, m.LovinInterstitial,
                                   m.LovinRewarded, m.LovinAppOpen, m.solarEnginID, m.ADMOB_ID.ADMOB_APP_ID,
                                   m.ADMOB_ID.ADMOB_INTERSTITIAL_AD_ID, m.ADMOB_ID.ADMOB_REWARDED_AD_ID,
                                   m.ADMOB_ID.ADMOB_REWARDED_INTERSTITIAL_AD_ID, m.ADMOB_ID.ADMOB_BANNER_AD_ID};
  for (const auto& entry : t->log().entries())
    for (const auto& secret : secrets) {
      // An empty identifier has to stop the test here, because size() - 5 would wrap around and
      // substr would throw. For "0123456789abcdef" the text searched for is "bcdef", so a log line
      // may contain "cdef" but not one character more.
      ASSERT_FALSE(secret.empty());
      // The last 4 characters may show, never more.
      EXPECT_EQ(entry.text.find(secret.substr(secret.size() - 5)), std::string::npos) << entry.text;
    }
}

// An empty unit is reported as an error while the configuration loads, yet start-up carries on.
// The fault surfaces again when that unit is loaded, as InvalidUnit.
TEST_F(StartupTest, AMissingUnitIsNamedInTheLogAndItsLoadsFail) {
  const fs::path over = dataDir / "services.json";
  std::ofstream(over) << R"({"adB": {"units": {"interstitial": ""}}})";
  kit::Config::LoadFiles(kit::Config::ShippedPath(), over.string());
  Ads_Manager& m = MakeManager();
  StartUp(1);
  EXPECT_TRUE(t->log().Contains(engine::LogLevel::Error, "[kit:config] services.json: 'adB.units.interstitial' is empty"));
  m.LoadInterstitial();
  Seconds(0.1);
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Applovin Interstitial failed to load: InvalidUnit"));
}

TEST_F(StartupTest, SecondNetworkConsentIsThePlayersAnswerAndFalseUntilThen) {
  kit::Knobs::Set("adsA.consentRequired", true);
  // A kept answer would stop the form from appearing, so it is removed before the manager starts.
  engine::Settings::DeleteKey("kit.consent");
  MakeManager();
  StartUp(1);
  EXPECT_FALSE(kit::adsB::Sdk::HasUserConsent());
  auto form = kit::adsA::Consent::ShowingForm();
  ASSERT_TRUE(form);
  EXPECT_FALSE(t->log().Contains("Quillmarks >> Concent is Sent"));
  // Nothing is passed to the second network while the form is open; the answer both sets its
  // consent and writes the log line.
  form->Accept();
  Seconds(0.1);
  EXPECT_TRUE(kit::adsB::Sdk::HasUserConsent());
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Concent is Sent"));

  // The next run passes the kept answer without asking again.
  engine::Settings::SetInt("kit.consent", static_cast<int>(kit::adsA::ConsentStatus::Declined));
  TearDown();
  SetUp();
  kit::Knobs::Set("adsA.consentRequired", true);
  engine::Settings::SetInt("kit.consent", static_cast<int>(kit::adsA::ConsentStatus::Declined));
  MakeManager();
  StartUp(1);
  EXPECT_FALSE(kit::adsA::Consent::ShowingForm());
  // Consent is false both before an answer and after a refusal. The log line is what tells them
  // apart: it appears only once an answer has been passed on.
  EXPECT_FALSE(kit::adsB::Sdk::HasUserConsent());
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Concent is Sent"));
}

TEST_F(StartupTest, StartingOfflineStillRegistersTheHandlersSoALaterVideoGrants) {
  // Set before the manager is made, so its whole start runs offline.
  t->SetReachability(engine::NetworkReachability::NotReachable);
  Ads_Manager& m = MakeManager([](Ads_Manager&) { Ads_Manager::firstOpen = false; });
  StartUp(2);
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Applovin Initialization Success"));
  t->SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The load is asked for by hand once the network is back. The video pays only if the handlers
  // were registered during the offline start.
  m.LoadRewardedVideo();
  Seconds(1);
  int rewards = 0;
  m.ShowRewardedVideo(RewardUserDelegate([&] { ++rewards; }));
  ASSERT_EQ(Showing(), "B Rewarded");
  Seconds(6);
  kit::adsim::ShowingCard()->Close();
  Seconds(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(StartupTest, OnlyTheFirstNetworksOwnReadyAdapterStartsItsAdverts) {
  struct Case {
    int ownState;
    bool initialized;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.ownState);
    TearDown();
    SetUp();
    kit::Knobs::Set("adsA.adapterState", c.ownState);
    // This other adapter is ready in both cases, so a manager satisfied with any ready adapter
    // would wrongly start its adverts in the second one.
    kit::Knobs::Set("adsA.mediationAdapters", nlohmann::json{{"MossgateMediationAdapter", 1}});
    Ads_Manager& m = MakeManager([](Ads_Manager&) { Ads_Manager::firstOpen = false; });
    StartUp(2);
    EXPECT_TRUE(t->log().Contains("Quillmarks >> Ready Admob AppOpen: MossgateMediationAdapter"));
    EXPECT_EQ(m.isAdmobInitialized, c.initialized);
    // No rewarded advert object may exist until the network's own adapter has reported ready.
    EXPECT_EQ(static_cast<bool>(m.rewardedAd), c.initialized);
    if (!c.initialized) {
      EXPECT_TRUE(t->log().Contains(std::string("Quillmarks >> Not Ready Admob AppOpen:") + kit::adsA::Sdk::kOwnAdapter));
    }
  }
}

TEST_F(StartupTest, BannerPositionsMapToTheFirstNetworksNumbers) {
  Ads_Manager& m = MakeManager();
  const std::pair<BannerPos, int> cases[] = {{BannerPos::Top, 0},      {BannerPos::TopLeft, 2},    {BannerPos::TopRight, 3},
                                             {BannerPos::Bottom, 1},   {BannerPos::BottomLeft, 4}, {BannerPos::BottomRight, 5}};
  for (auto [pos, number] : cases) {
    m.SetBannerPos(static_cast<int>(pos));
    EXPECT_EQ(static_cast<int>(m.AdmobBannerPos), number);
  }
  // The last valid position was BottomRight, so 5 must remain; falling back to a default such as
  // Top would give 0.
  m.SetBannerPos(17);  // outside the six: unchanged
  EXPECT_EQ(static_cast<int>(m.AdmobBannerPos), 5);
}

}  // namespace
