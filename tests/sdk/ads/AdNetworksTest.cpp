/*
 * Runs two simulated advert networks through loading, showing, paying, banners and consent. Time
 * moves through Frame, which advances the kit clock and then drains the dispatch queue once. A
 * result posted from inside a drain is delivered by the next one, so many steps are followed by an
 * extra Frame before anything is checked. Network events and the engine hooks from the fixture
 * write to the same trace, which lets a test compare their order. Both networks put up their
 * full-screen adverts through adsim, so ShowingCard returns the current card whichever network
 * asked for it.
 */
#include "AdsTest.h"

using namespace adstest;
namespace adsA = kit::adsA;
namespace adsB = kit::adsB;
namespace adsim = kit::adsim;

namespace {

constexpr const char* kUnitB = "901d7ab578e2a703";
// The card title test searches for the digits after the slash, so change them in both places.
constexpr const char* kUnitA = "ca-app-pub-3940256099942544/4326192172";

class AdNetworksTest : public AdsTest {
 protected:
  // B rewarded with its events traced.
  void TraceRewardedB() {
    // Call this once per test and before the load. Handlers add up, so a second call would mark
    // each event twice and upset the CountOf checks.
    auto& r = adsB::Sdk::Rewarded;
    r.loaded.Add([this](std::string, adsB::AdInfo) { Mark("loaded"); });
    r.displayed.Add([this](std::string, adsB::AdInfo) { Mark("displayed"); });
    // A payment without revenue gets a different mark, so IndexOf("paid") stays -1 and the check
    // that "displayed" comes before "paid" fails.
    r.revenuePaid.Add([this](std::string, adsB::AdInfo i) { Mark(i.revenue > 0 ? "paid" : "paid:0"); });
    r.receivedReward.Add([this](std::string, adsB::Reward, adsB::AdInfo) { Mark("reward"); });
    r.hidden.Add([this](std::string, adsB::AdInfo) { Mark("hidden"); });
    r.displayFailed.Add([this](std::string, adsB::ErrorInfo e, adsB::AdInfo) { Mark("displayFailed:" + e.codeName); });
  }
  // The first Frame outlasts the default latency and the second delivers the loaded event. A
  // failed ASSERT here leaves just this helper, and the calling test carries on.
  void LoadRewardedB() {
    adsB::Sdk::LoadRewardedAd(kUnitB);
    Frame(1.6);
    Frame();
    ASSERT_TRUE(adsB::Sdk::IsRewardedAdReady(kUnitB));
  }
};

// Equal min and max pin the latency at 500 ms. The frames then stop at 0.49 s, just short of it,
// and at 0.51 s, just past it.
TEST_F(AdNetworksTest, FillZeroFailsAfterTheLatencyOnALaterDrainNeverInsideTheCall) {
  kit::Knobs::Set("adsim.fillRate", 0.0);
  kit::Knobs::Set("adsim.latencyMs", nlohmann::json{{"min", 500}, {"max", 500}});
  std::vector<std::string> results;
  adsB::Sdk::Interstitial.loadFailed.Add([&](std::string unit, adsB::ErrorInfo e) { results.push_back("B " + e.codeName); });
  adsB::Sdk::LoadInterstitial(kUnitB);
  adsA::InterstitialAd::Load(kUnitA, {}, [&](std::shared_ptr<adsA::InterstitialAd> ad, std::optional<adsA::LoadError> e) {
    results.push_back(ad ? "A ad" : "A " + e->codeName);
  });
  EXPECT_TRUE(results.empty());
  Frame(0.49);
  EXPECT_TRUE(results.empty());
  Frame(0.02);  // A's callback runs in the timer; B's event one drain later
  Frame();
  // B was asked first but comes second, because its event needs the additional drain.
  EXPECT_EQ(results, (std::vector<std::string>{"A NoFill", "B NoFill"}));
}

// The two failure kinds share one result list, so their order of delivery is checked as well.
TEST_F(AdNetworksTest, OfflineAndBadUnitsFailWithoutLatencyButStillOnALaterDrain) {
  std::vector<std::string> results;
  adsB::Sdk::Interstitial.loadFailed.Add([&](std::string unit, adsB::ErrorInfo e) { results.push_back(unit + ":" + e.codeName); });
  // The network is back before the first drain, yet the result must still be NetworkError.
  // Reachability therefore has to be read during the load call, not when the failure is delivered.
  online = false;
  adsB::Sdk::LoadInterstitial(kUnitB);
  online = true;
  adsB::Sdk::LoadInterstitial("");
  adsB::Sdk::LoadInterstitial("bad unit");
  EXPECT_TRUE(results.empty());
  // Zero seconds pass in both frames, so the drains alone must bring the failures out.
  Frame(0);
  Frame(0);
  EXPECT_EQ(results, (std::vector<std::string>{std::string(kUnitB) + ":NetworkError", ":InvalidUnit", "bad unit:InvalidUnit"}));
}

// The second call meets a load in progress and the third an advert that is ready. The last wait is
// long enough for another load to finish, so a count of 1 shows that neither call started one.
TEST_F(AdNetworksTest, ALoadForAUnitLoadingOrReadyChangesNothing) {
  int loaded = 0;
  adsB::Sdk::Interstitial.loaded.Add([&](std::string, adsB::AdInfo) { ++loaded; });
  adsB::Sdk::LoadInterstitial(kUnitB);
  adsB::Sdk::LoadInterstitial(kUnitB);
  Frame(1.6);
  Frame();
  adsB::Sdk::LoadInterstitial(kUnitB);
  Frame(1.6);
  Frame();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(adsB::Sdk::IsInterstitialReady(kUnitB));
}

// Closing at 3 s falls short of the 5 s reward time and closing at 6 s passes it. The trace is
// cleared for each round, so the counts belong to one show.
TEST_F(AdNetworksTest, RewardedGrantsOnlyWhenWatchedToTheRewardTimeAndExactlyOnce) {
  TraceRewardedB();
  for (double closeAt : {3.0, 6.0}) {
    SCOPED_TRACE(closeAt);
    trace.clear();
    LoadRewardedB();
    adsB::Sdk::ShowRewardedAd(kUnitB);
    auto card = adsim::ShowingCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->CanClose());  // rewarded: the close button is there at once
    EXPECT_EQ(card->CloseLabel(), "Close (no reward)");
    EXPECT_EQ(card->SecondsLeft(), 5);
    // Gives six frames for 3.0 and twelve for 6.0. The small margin keeps a rounding difference
    // from adding one more.
    for (double t = 0; t < closeAt - 1e-9; t += 0.5) Frame(0.5);
    EXPECT_EQ(card->CloseLabel(), closeAt > 5 ? "Close" : "Close (no reward)");
    EXPECT_TRUE(card->Close());
    Frames(3);
    EXPECT_EQ(CountOf("reward"), closeAt > 5 ? 1 : 0);
    EXPECT_EQ(CountOf("hidden"), 1);
    EXPECT_LT(IndexOf("displayed"), IndexOf("paid"));
    if (closeAt > 5) {
      // Compared only when a reward is due: IndexOf gives -1 for a missing entry, which would pass
      // as "earlier". The count above has already shown that the entry exists.
      EXPECT_LT(IndexOf("reward"), IndexOf("hidden"));
    }
  }
}

// Comparing the whole trace checks both the order and that the reward is earned once. The suspend
// and resume entries come from hooks that run inside Show and Close, so they stand ahead of the
// queued opened and closed events.
TEST_F(AdNetworksTest, NetworkARewardedEarnsOnceAndEventsComeInOrder) {
  std::shared_ptr<adsA::RewardedAd> ad;
  adsA::RewardedAd::Load("unit-rewarded-0001", {}, [&](auto a, auto) { ad = a; });
  Frame(1.6);
  ASSERT_TRUE(ad && ad->CanShowAd());
  ad->opened.Add([this] { Mark("opened"); });
  ad->impression.Add([this] { Mark("impression"); });
  ad->paid.Add([this](adsA::AdValue v) { Mark(v.valueMicros > 0 && v.currencyCode == "USD" ? "paid" : "paid?"); });
  ad->closed.Add([this] { Mark("closed"); });
  ad->Show([this](adsA::Reward r) { Mark("earned"); });
  EXPECT_FALSE(ad->CanShowAd());  // consumed by the show
  Frames(2);
  // 13 x 0.5 = 6.5 s with the card still open, so the reward arrives before the close.
  for (int i = 0; i < 13; ++i) Frame(0.5);
  ASSERT_TRUE(adsim::ShowingCard()->Close());
  Frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"suspend", "opened", "impression", "paid", "focus:false", "earned", "resume",
                                             "closed", "focus:true"}));
}

// The suspend state must change while the card is up, but audio that was already paused has to
// stay paused afterwards. Setting it to false on close would start sound the game had stopped.
TEST_F(AdNetworksTest, CardHoldsTheGameUntilCloseAndRestoresWhatWasThereBefore) {
  audioPaused = true;  // the game had paused its audio itself
  std::shared_ptr<adsA::InterstitialAd> ad;
  adsA::InterstitialAd::Load(kUnitA, {}, [&](auto a, auto) { ad = a; });
  Frame(1.6);
  ASSERT_TRUE(ad);
  ad->Show();
  auto card = adsim::ShowingCard();
  ASSERT_TRUE(card);
  EXPECT_TRUE(suspended);
  EXPECT_TRUE(audioPaused);
  EXPECT_NE(card->Title().find(kit::Redact(kUnitA)), std::string::npos);
  EXPECT_EQ(card->Title().find("4326192172"), std::string::npos);
  EXPECT_FALSE(card->PressEscape());
  EXPECT_EQ(card->SecondsLeft(), 3);
  // 2.9 s leaves the countdown unfinished and the next 0.1 s completes the 3 s. Escape and Close
  // obey the same limit.
  Frame(2.9);
  EXPECT_FALSE(card->Close());
  Frame(0.1);
  EXPECT_TRUE(card->PressEscape());
  EXPECT_FALSE(suspended);
  EXPECT_TRUE(audioPaused);
  EXPECT_FALSE(adsim::ShowingCard());
}

// B's rewarded advert and A's interstitial are both ready, and A's is shown first. B's show must
// fail without using up its advert, whereas A's second show fails because that advert is spent.
TEST_F(AdNetworksTest, OneFullScreenAdvertAtATime) {
  TraceRewardedB();
  LoadRewardedB();
  std::shared_ptr<adsA::InterstitialAd> ad;
  std::string failure;
  adsA::InterstitialAd::Load(kUnitA, {}, [&](auto a, auto) { ad = a; });
  Frame(1.6);
  ad->showFailed.Add([&](adsA::AdError e) { failure = e.GetMessage(); });
  ad->Show();
  adsB::Sdk::ShowRewardedAd(kUnitB);
  Frames(2);
  EXPECT_EQ(CountOf("displayFailed:AlreadyShowing"), 1);
  EXPECT_TRUE(adsB::Sdk::IsRewardedAdReady(kUnitB));  // still there for a later show
  ad->Show();  // shown already
  Frames(2);
  EXPECT_EQ(failure, "The ad has already been shown.");
}

TEST_F(AdNetworksTest, AClickRaisesClickedAndATripAwayAndBack) {
  kit::Knobs::Set("adsim.clickAwaySeconds", 1.0);
  LoadRewardedB();
  adsB::Sdk::Rewarded.clicked.Add([this](std::string, adsB::AdInfo) { Mark("clicked"); });
  adsB::Sdk::ShowRewardedAd(kUnitB);
  Frames(2);
  // Drops the entries made by the show itself, so the comparison below covers the click alone.
  trace.clear();
  adsim::ShowingCard()->Click();
  // Two frames are 0.04 s, well inside the 1 s trip, so focus is lost but not yet back.
  Frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"clicked", "focus:false"}));
  Frame(1.0);
  EXPECT_EQ(trace.back(), "focus:true");
}

// Ten seconds pass and the test never calls Close, so the card has to close itself, and late
// enough for the reward to count.
TEST_F(AdNetworksTest, UnattendedCardsCloseThemselvesAfterTheRewardTime) {
  kit::Env::Current().unattended = true;
  TraceRewardedB();
  LoadRewardedB();
  adsB::Sdk::ShowRewardedAd(kUnitB);
  for (int i = 0; i < 20; ++i) Frame(0.5);
  EXPECT_FALSE(adsim::ShowingCard());
  EXPECT_EQ(CountOf("reward"), 1);
  EXPECT_EQ(CountOf("hidden"), 1);
}

// An hour after loading the interstitial is stale while the app-open advert is still good. Four
// more hours, five in all, end that one too.
TEST_F(AdNetworksTest, NetworkAAdvertsExpire) {
  std::shared_ptr<adsA::AppOpenAd> appOpen;
  std::shared_ptr<adsA::InterstitialAd> inter;
  adsA::AppOpenAd::Load("unit-appopen-0001", {}, [&](auto a, auto) { appOpen = a; });
  adsA::InterstitialAd::Load(kUnitA, {}, [&](auto a, auto) { inter = a; });
  Frame(1.6);
  ASSERT_TRUE(appOpen && inter);
  Frame(3600);
  EXPECT_FALSE(inter->CanShowAd());
  EXPECT_TRUE(appOpen->CanShowAd());
  Frame(4 * 3600);
  EXPECT_FALSE(appOpen->CanShowAd());
}

TEST_F(AdNetworksTest, OneBannerLoadReachesEveryBannerHandlerWithItsUnit) {
  std::vector<std::string> seen;
  adsB::Sdk::Banner.loaded.Add([&](std::string unit, adsB::AdInfo) { seen.push_back("one:" + unit); });
  adsB::Sdk::Banner.loaded.Add([&](std::string unit, adsB::AdInfo) { seen.push_back("two:" + unit); });
  adsB::Sdk::CreateBanner("608cb4a841e60557", adsB::BannerPosition::TopCenter);
  Frame(1.6);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"one:608cb4a841e60557", "two:608cb4a841e60557"}));
}

// Follows one slot through load, show, refresh, hide and show again. Payment goes with a loaded
// advert being seen, so each load is paid for once.
TEST_F(AdNetworksTest, ShownBannersPayWhenSeenAndRefreshWhileShownOnly) {
  std::vector<double> paid;
  int loaded = 0;
  adsB::Sdk::MRec.loaded.Add([&](std::string, adsB::AdInfo i) {
    ++loaded;
    EXPECT_EQ(i.adFormat, "MREC");
  });
  adsB::Sdk::MRec.revenuePaid.Add([&](std::string, adsB::AdInfo i) { paid.push_back(i.revenue); });
  adsB::Sdk::CreateMRec("027ffe804001a717", adsB::AdViewPosition::BottomLeft);
  Frame(1.6);
  Frame();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(paid.empty());  // loaded, not seen
  adsB::Sdk::ShowMRec("027ffe804001a717");
  Frames(2);
  ASSERT_EQ(paid.size(), 1u);
  // eCPM is the price of a thousand views: 1 / 1000 = 0.001 per view, and 20 % of that is 0.0002.
  EXPECT_NEAR(paid[0], 0.001, 0.0002);  // eCPM 1 ± 20 %
  // 30 s brings the refresh due, 1.6 s covers its load and the last frame delivers the events.
  Frame(30);
  Frame(1.6);
  Frame();
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(paid.size(), 2u);
  adsB::Sdk::HideMRec("027ffe804001a717");
  adsB::Sdk::ShowMRec("027ffe804001a717");  // hide and show: no reload, nothing new to pay for
  // Ten seconds stay below the 30 s refresh, so a new load here could come only from the hide and
  // show.
  Frame(10);
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(paid.size(), 2u);
  auto banners = adsim::LiveBanners();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0]->placement().width, 300);
  EXPECT_EQ(banners[0]->placement().anchorY, 1);
}

TEST_F(AdNetworksTest, NetworkABannerLoadsOnRequestAndPaysInMicros) {
  adsA::BannerView banner("unit-banner-0001", adsA::AdSize::Banner(), adsA::AdPosition::Bottom);
  int loaded = 0;
  std::vector<adsA::AdValue> paid;
  banner.loaded.Add([&] { ++loaded; });
  banner.paid.Add([&](adsA::AdValue v) { paid.push_back(v); });
  // Creating the view must not start a load, however long it waits.
  Frame(2);
  EXPECT_EQ(loaded, 0);
  banner.LoadAd({});
  banner.Show();
  Frame(1.6);
  Frames(2);
  EXPECT_EQ(loaded, 1);
  ASSERT_EQ(paid.size(), 1u);
  // Micros are millionths of the currency unit: 500 is 0.0005 USD, with 20 % either way.
  EXPECT_NEAR(paid[0].valueMicros, 500, 100);
  EXPECT_EQ(paid[0].currencyCode, "USD");
  ASSERT_TRUE(banner.GetResponseInfo());
}

TEST_F(AdNetworksTest, NetworkAReportsItsOwnAdapterAndTheMediatedOnes) {
  std::optional<adsA::InitStatus> status;
  adsA::Sdk::Initialize([&](const adsA::InitStatus& s) { status = s; });
  EXPECT_FALSE(status);
  Frame(0.2);
  ASSERT_TRUE(status);
  auto& map = status->getAdapterStatusMap();
  ASSERT_TRUE(map.count(adsA::Sdk::kOwnAdapter));
  EXPECT_NE(std::string(adsA::Sdk::kOwnAdapter).find("MobileAds"), std::string::npos);
  EXPECT_EQ(map.at(adsA::Sdk::kOwnAdapter), adsA::AdapterState::Ready);
  EXPECT_GE(map.size(), 2u);
}

TEST_F(AdNetworksTest, ConsentAnswerIsKeptAndNoFormIsNeededNextTime) {
  // The stored answer outlives Consent::Reset, so it is removed before and after to keep this test
  // and its neighbours independent.
  engine::Settings::DeleteKey("kit.consent");
  std::optional<adsA::ConsentStatus> answer;
  adsA::Consent::RequestInfoUpdate([](auto) {});
  Frame(0.2);
  EXPECT_EQ(adsA::Consent::status(), adsA::ConsentStatus::Required);
  ASSERT_TRUE(adsA::Consent::IsFormAvailable());
  adsA::Consent::ShowForm([&](adsA::ConsentStatus s) { answer = s; });
  ASSERT_TRUE(adsA::Consent::ShowingForm());
  adsA::Consent::ShowingForm()->Decline();
  Frame();
  EXPECT_EQ(answer, adsA::ConsentStatus::Declined);

  // Clears the state in memory but leaves the stored answer, as a restart would. The second
  // request must then report Declined without a form.
  adsA::Consent::Reset();
  adsA::Consent::RequestInfoUpdate([](auto) {});
  Frame(0.2);
  EXPECT_EQ(adsA::Consent::status(), adsA::ConsentStatus::Declined);
  engine::Settings::DeleteKey("kit.consent");
}

}  // namespace
