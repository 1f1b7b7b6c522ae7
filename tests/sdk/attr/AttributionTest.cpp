/*
 * Checks that tracked ad revenue lands as JSON lines in analytics/attribution.jsonl and that the
 * app token appears there, and in the log, only in shortened form. Each test loads its own
 * services.json through the fixture, then tracks revenue, then reads the file back; the token
 * comes from that configuration, so loading has to precede tracking.
 */
#include "sdk/attr/Attribution.h"

#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::attr::AdRevenue;
using kit::attr::Attribution;
using kit::attr::MediationType;

namespace {

class AttributionTest : public SdkTest {
 protected:
  void UseServices(const std::string& json) {
    WriteText(dataDir / "services.json", json);
    kit::Config::LoadFiles((dataDir / "services.json").string(), "");
  }
  fs::path events() const { return dataDir / "analytics/attribution.jsonl"; }
};

TEST_F(AttributionTest, EachRevenueReportIsALineWithTheTokenShownOnlyByItsLastCharacters) {
  UseServices(R"({"attr": {"appToken": "sulygr3yoa79"}})");
  AdRevenue revenue("admob_sdk", MediationType::NetworkA);
  revenue.SetRevenue(0.0085, "USD");
  revenue.AddExtraParameter("placement", "MainMenu");
  Attribution::TrackAdRevenue(revenue);
  Attribution::TrackAdRevenue(AdRevenue("applovin_max_sdk", MediationType::NetworkB));

  auto lines = ReadJsonLines(events());
  ASSERT_EQ(lines.size(), 2u);
  // E2 80 A6 is the UTF-8 ellipsis. The last escape ends there only because 'o' is no hex digit; a
  // tail starting with 0-9 or a-f would need a split literal.
  EXPECT_EQ(lines[0]["appToken"], "\xE2\x80\xA6oa79");
  EXPECT_EQ(lines[0]["source"], "admob_sdk");
  EXPECT_EQ(lines[0]["mediation"], "NetworkA");
  EXPECT_DOUBLE_EQ(lines[0]["revenue"].get<double>(), 0.0085);
  EXPECT_EQ(lines[0]["currency"], "USD");
  EXPECT_EQ(lines[0]["extra"], (nlohmann::json{{"placement", "MainMenu"}}));
  EXPECT_EQ(lines[1]["mediation"], "NetworkB");
  // SetRevenue was not called on the second report, so its amount reads as null, distinct from a
  // real 0.
  EXPECT_TRUE(lines[1]["revenue"].is_null());
  EXPECT_EQ(lines[1]["seq"], 2);
  EXPECT_EQ(ReadText(events()).find("sulygr3yoa79"), std::string::npos);
  EXPECT_EQ(log.Dump().find("sulygr3yoa79"), std::string::npos);
}

TEST_F(AttributionTest, MissingTokenStartsWithNullAndIsLoggedOnce) {
  UseServices(R"({"attr": {}})");
  Attribution::TrackAdRevenue(AdRevenue("admob_sdk", MediationType::NetworkA));
  Attribution::TrackAdRevenue(AdRevenue("admob_sdk", MediationType::NetworkA));
  auto lines = ReadJsonLines(events());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]["appToken"].is_null());
  EXPECT_EQ(log.Count("[kit:config] services.json: 'attr.appToken' is missing"), 1) << log.Dump();
}

}  // namespace
