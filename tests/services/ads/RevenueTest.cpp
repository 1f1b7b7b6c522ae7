// Revenue and impression reporting: totals in the settings store, threshold events once per
// crossing, the real currency, and the small banners' double delivery dropped.
#include "support/ServicesTest.h"

using namespace servicestest;
using engine::Settings;

namespace {

// Drives the manager's paid-event handlers directly, with no advert shown, so a test picks the
// exact amount, currency and unit, then reads the result from the settings store, the recorded
// events and the output files.
class RevenueTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    kit::anaA::Analytics::SetCollectionEnabled(true);
    m = &MakeManager([](Ads_Manager&) { Ads_Manager::firstOpen = false; });
  }
  // A first-network paid event of `dollars`.
  void AdmobPaid(double dollars, const char* currency = "USD") {
    // The amount travels as whole millionths: 0.04 becomes 40000. Rounding matters, because a
    // plain cast cuts off the fraction and would lose a millionth whenever the product lands just
    // under a whole number.
    kit::adsA::AdValue v{static_cast<std::int64_t>(std::llround(dollars * 1e6)), currency, 1};
    m->OnAdmobAdRevenuePaidEvent(v, kit::adsA::ResponseInfo{"Mossgate Media", "r1"}, "unit-inter-0001", "Interstitial");
  }
  kit::adsB::AdInfo Banner(const std::string& unit, double dollars) {
    return kit::adsB::AdInfo{unit, "BANNER", "Otterbank Exchange", "", dollars};
  }
  // Reads the file afresh on each call, so a result is a snapshot: call it again after letting
  // time pass.
  std::vector<nlohmann::json> Lines(const char* file) const { return ReadJsonLines(dataDir / "analytics" / file); }

  Ads_Manager* m = nullptr;
};

// 0.04 + 0.04 = 0.08 stays under the threshold, and 0.03 more makes 0.11 and crosses it. The total
// then restarts, so the next three payments run 0.04, 0.08, 0.12 and cross once more, on the
// third.
TEST_F(RevenueTest, RevenueThresholdSendsOnceEachCrossingAndStartsAgain) {
  AdmobPaid(0.04);
  AdmobPaid(0.04);
  EXPECT_EQ(CountEvent("custom_revenue_repeat"), 0);
  AdmobPaid(0.03);
  EXPECT_EQ(CountEvent("custom_revenue_repeat"), 1);
  EXPECT_EQ(CountEvent("custom_revenue_once"), 1);
  // The total is stored as text. The default is empty, so a missing key cannot pass for a total
  // that was reset.
  EXPECT_EQ(Settings::GetString("revenue_add", ""), "0");
  for (int i = 0; i < 3; ++i) AdmobPaid(0.04);
  EXPECT_EQ(CountEvent("custom_revenue_repeat"), 2);
  EXPECT_EQ(CountEvent("custom_revenue_once"), 1);  // once ever
  // This sum is not reset by a crossing: 0.11 + 0.12 = 0.23.
  EXPECT_NEAR(Settings::GetFloat("AdmobRevenue", 0), 0.23, 1e-6);
  // The one-time dollar event at 0.15.
  EXPECT_EQ(CountEvent("custom_revenue_US_once"), 1);
  auto events = AnalyticsEvents();
  auto it = std::find_if(events.begin(), events.end(), [](auto& e) { return e["name"] == "custom_revenue_repeat"; });
  ASSERT_NE(it, events.end());
  // The event carries the total that crossed, 0.11, not the last payment of 0.03. The search finds
  // the first such event, so the second crossing's 0.12 does not matter here.
  EXPECT_NEAR((*it)["params"]["value"].get<double>(), 0.11, 1e-9);
  EXPECT_EQ((*it)["params"]["currency"], "USD");
}

TEST_F(RevenueTest, TheAndTotalStartsAgainWhenReachedSoItFiresOncePerCrossing) {
  // With the impression limit at 1, the revenue total is what decides when the event fires.
  m->maximum_impression = 1;
  AdmobPaid(0.06);
  AdmobPaid(0.06);  // 0.12: reached
  EXPECT_EQ(Settings::GetString("revenue_add_for_and", ""), "0");
  // The number sent by one crossing is left open; what counts is that it does not grow while the
  // new total, 0.05 + 0.01 = 0.06, is below the mark again.
  int fired = CountEvent("custom_rev_and_impressions");
  EXPECT_GE(fired, 1);
  AdmobPaid(0.05);  // 0.05 since the crossing: not reached again
  AdmobPaid(0.01);
  EXPECT_EQ(CountEvent("custom_rev_and_impressions"), fired);
}

TEST_F(RevenueTest, TheFortiethImpressionSendsItsEventAndResetsTheCounts) {
  // The amounts are tiny so that only the count can trigger: forty payments of 0.0001 add up to
  // 0.004.
  for (int i = 0; i < 39; ++i) AdmobPaid(0.0001);
  EXPECT_EQ(CountEvent("custom_impressions"), 0);
  // The fortieth comes from the other network, which shows that the count is shared: 39 + 1.
  m->OnAdRevenuePaidEventAppOpen("b-app-open", kit::adsB::AdInfo{"b-app-open", "AppOpen", "Otterbank Exchange", "", 0.0001});
  EXPECT_EQ(CountEvent("custom_impressions"), 1);
  EXPECT_EQ(CountEvent("custom_impressions1"), 1);
  // All three counts must be written as 0; the default of -1 would expose a missing key. The
  // revenue sums below survive the reset.
  EXPECT_EQ(Settings::GetInt("impression_add", -1), 0);
  EXPECT_EQ(Settings::GetInt("AdmobImpressions", -1), 0);
  EXPECT_EQ(Settings::GetInt("MaxImpressions", -1), 0);
  EXPECT_GT(Settings::GetFloat("AdmobRevenue", 0), 0);
  EXPECT_GT(Settings::GetFloat("MaxRevenue", 0), 0);
}

// Together the two payments make 0.11, which in dollars would cross the revenue threshold, so a
// missing currency check would show up as an event.
TEST_F(RevenueTest, OtherCurrenciesAreReportedAsTheyAreAndNotAddedToTheDollarTotals) {
  AdmobPaid(0.05, "EUR");
  AdmobPaid(0.06, "EUR");
  EXPECT_EQ(Settings::GetFloat("AdmobRevenue", 0), 0);
  EXPECT_EQ(CountEvent("custom_revenue_repeat"), 0);
  EXPECT_EQ(Settings::GetInt("AdmobImpressions", 0), 2);  // still impressions
  auto attribution = Lines("attribution.jsonl");
  ASSERT_EQ(attribution.size(), 2u);
  // Searching the whole line as text catches a dollar code in whichever field it might appear.
  EXPECT_NE(attribution[0].dump().find("\"EUR\""), std::string::npos) << attribution[0].dump();
  EXPECT_EQ(attribution[0].dump().find("\"USD\""), std::string::npos) << attribution[0].dump();
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Admob revenue in EUR not added to the dollar totals: 0.05"));
}

TEST_F(RevenueTest, TheMultiplierScalesOnlyTheReportedValue) {
  m->revenue_multiplier = "2";
  m->OnAdRevenuePaidEvent("inter-b", kit::adsB::AdInfo{"inter-b", "Interstitial", "Otterbank Exchange", "", 0.01});
  auto events = AnalyticsEvents();
  auto impression = std::find_if(events.begin(), events.end(), [](auto& e) { return e["name"] == "ad_impression"; });
  ASSERT_NE(impression, events.end());
  // 0.01 times 2 is reported, while the stored totals below keep the 0.01 really paid.
  EXPECT_DOUBLE_EQ((*impression)["params"]["value"].get<double>(), 0.02);
  EXPECT_NEAR(Settings::GetFloat("MaxRevenue", 0), 0.01, 1e-7);
  EXPECT_EQ(Settings::GetString("revenue_add", ""), "0.01");
  auto solar = Lines("analytics_b.jsonl");
  ASSERT_EQ(solar.size(), 0u);  // the second analytics service writes once it is up
  Seconds(0.5);
  // The payment made before the service was up is not lost: its line appears once the service has
  // started.
  solar = Lines("analytics_b.jsonl");
  ASSERT_EQ(solar.size(), 1u);
  // Revenue per thousand impressions: 0.01 x 1000 = 10. The multiplier is not applied, or this
  // would be 20.
  EXPECT_DOUBLE_EQ(solar[0]["ecpm"].get<double>(), 10);
  EXPECT_EQ(solar[0]["adType"], static_cast<int>(SolarAdType::Interstitial_Ads));
  m->revenue_multiplier = "two";  // does not parse: 1
  m->OnAdRevenuePaidEvent("inter-b", kit::adsB::AdInfo{"inter-b", "Interstitial", "Otterbank Exchange", "", 0.01});
  EXPECT_DOUBLE_EQ(AnalyticsEvents().back()["params"]["value"].get<double>(), 0.01);
}

TEST_F(RevenueTest, SmallBannerDoubleDeliveryIsOneImpressionAndTheSamePriceLaterIsAnother) {
  // With the rate limit off, a dropped event can't be put down to it. No time passes between the
  // three calls below, so they stand for a single impression.
  m->send_max_duplicate_revenue = true;  // no rate limit: only the repeat filter
  auto info = Banner(m->LovinBanner, 0.0005);
  // One paid event of banner one reaches both banners' handlers.
  m->OnAdRevenuePaidEventBanner1(m->LovinBanner, info);
  m->OnAdRevenuePaidEventBanner2(m->LovinBanner, info);
  m->OnAdRevenuePaidEventBanner1(m->LovinBanner, info);  // the double delivery
  EXPECT_EQ(CountEvent("ad_impression"), 1);
  Seconds(1);
  m->OnAdRevenuePaidEventBanner1(m->LovinBanner, info);  // the next impression at the same price
  EXPECT_EQ(CountEvent("ad_impression"), 2);
  // Dropped deliveries are left out of the stored count too: four calls, two impressions.
  EXPECT_EQ(Settings::GetInt("MaxImpressions", 0), 2);
}

TEST_F(RevenueTest, WithoutDuplicatesEachSmallBannerReportsAtMostOncePerTenthOfASecond) {
  m->send_max_duplicate_revenue = false;
  m->OnAdRevenuePaidEventBanner1(m->LovinBanner, Banner(m->LovinBanner, 0.0005));
  // The price differs from the first, so the repeat filter has no reason to drop it and only the
  // time limit can.
  m->OnAdRevenuePaidEventBanner1(m->LovinBanner, Banner(m->LovinBanner, 0.0006));  // within 0.1 s
  m->OnAdRevenuePaidEventBanner2(m->LovinBanner2, Banner(m->LovinBanner2, 0.0005));  // its own limit
  EXPECT_EQ(CountEvent("ad_impression"), 2);
  // The limit has to run on real time. On game time the clock would stand still here, and the
  // 0.0007 payment would still fall within 0.1 s of the first.
  engine::Time::SetTimeScale(0);  // a paused game's banners still report
  Seconds(0.2);
  m->OnAdRevenuePaidEventBanner1(m->LovinBanner, Banner(m->LovinBanner, 0.0007));
  EXPECT_EQ(CountEvent("ad_impression"), 3);
}

TEST_F(RevenueTest, FirstNetworkEventsWithoutDuplicatesSendNoImpressionButStillCount) {
  // The flag silences the impression event only; the stored count still rises to 1.
  m->send_admob_duplicate_revenue = false;
  AdmobPaid(0.05);
  EXPECT_EQ(CountEvent("ad_impression"), 0);
  EXPECT_EQ(Settings::GetInt("AdmobImpressions", 0), 1);
  m->OnAdmobAdRevenuePaidEvent(std::nullopt, kit::adsA::ResponseInfo{}, "unit", "Banner");  // no value: ignored
  // A missing response or an empty unit is ignored just like a missing value, so the count stays
  // at 1 after all three calls.
  m->OnAdmobAdRevenuePaidEvent(kit::adsA::AdValue{1000, "USD", 1}, std::nullopt, "unit", "Banner");
  m->OnAdmobAdRevenuePaidEvent(kit::adsA::AdValue{1000, "USD", 1}, kit::adsA::ResponseInfo{}, "", "Banner");
  EXPECT_EQ(Settings::GetInt("AdmobImpressions", 0), 1);
}

TEST_F(RevenueTest, FormatTextsMapToTheSecondAnalyticsAdvertTypes) {
  // The networks spell formats differently, so both "BANNER" and "Banner" must map, and "LEADER"
  // counts as a banner as well.
  const std::pair<const char*, SolarAdType> cases[] = {
      {"Interstitial", SolarAdType::Interstitial_Ads}, {"REWARDED", SolarAdType::Rewarded_Video_Ads},
      {"BANNER", SolarAdType::Banner_Ads},             {"MREC", SolarAdType::Mrec_Ads},
      {"AppOpen", SolarAdType::AppOpen_Ads},           {"LEADER", SolarAdType::Banner_Ads},
      {"Banner", SolarAdType::Banner_Ads}};
  for (auto [text, type] : cases) EXPECT_EQ(Ads_Manager::SolarAdTypeOf(text), type) << text;
}

}  // namespace
