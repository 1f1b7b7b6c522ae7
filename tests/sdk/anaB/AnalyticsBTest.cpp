/*
 * Checks how the second analytics kit starts up and writes advert impressions. Impressions tracked
 * before initialization completes are held in a queue and reach the file when it does; later ones
 * are written directly. The completion code comes from a knob and goes to the callback in the
 * config.
 */
#include "sdk/anaB/Analytics.h"

#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::anaB::Analytics;
using kit::anaB::ImpressionAttributes;

namespace {

class AnalyticsBTest : public SdkTest {
 protected:
  fs::path events() const { return dataDir / "analytics/analytics_b.jsonl"; }
  static ImpressionAttributes Impression(const std::string& adId, int type) {
    return ImpressionAttributes{"admob", "admob", "app-1", adId, type, 8.25, "USD", true};
  }
};

TEST_F(AnalyticsBTest, ImpressionsTrackedBeforeInitWaitForItAndGoOutInOrder) {
  // Tracked even before PreInitialize, so the queue has to work without an app key.
  Analytics::TrackAdImpression(Impression("unit-1", 1));
  Analytics::PreInitialize("5bff659f5cb5f2d9");
  Analytics::TrackAdImpression(Impression("unit-2", 2));

  std::vector<int> codes;
  kit::anaB::Config config;
  config.onInitCompleted = [&](int code) { codes.push_back(code); };
  Analytics::Initialize("5bff659f5cb5f2d9", config);
  Analytics::TrackAdImpression(Impression("unit-3", 3));
  // Only the last four characters of the key may be logged, after an ellipsis. The literal is
  // split because f is a hex digit and would otherwise be read as part of the \xA6 escape.
  EXPECT_TRUE(log.Contains("[kit:anaB] initializing with app key \xE2\x80\xA6" "f2d9")) << log.Dump();
  EXPECT_EQ(log.Dump().find("5bff659f5cb5f2d9"), std::string::npos);

  // Init takes 0.3 s by default, so 0.299 s must leave all three impressions waiting.
  Advance(0.299);
  EXPECT_FALSE(fs::exists(events()));
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(Analytics::PendingEvents(), 3);

  Advance(0.001);
  EXPECT_EQ(codes, std::vector<int>{0});
  Analytics::TrackAdImpression(Impression("unit-4", 4));  // after init: written at once
  auto lines = ReadJsonLines(events());
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]["adId"], "unit-" + std::to_string(i + 1));
    // Numbering runs on from the queued events to the direct one, so unit-4 has seq 4.
    EXPECT_EQ(lines[i]["seq"], i + 1);
    EXPECT_EQ(lines[i]["event"], "ad_impression");
  }
  EXPECT_EQ(lines[0]["adType"], 1);
  EXPECT_DOUBLE_EQ(lines[0]["ecpm"].get<double>(), 8.25);
  EXPECT_EQ(lines[0]["currency"], "USD");

  Analytics::Initialize("5bff659f5cb5f2d9", config);
  Advance(1);
  EXPECT_EQ(codes.size(), 1u);  // a second Initialize changes nothing
}

// An empty key and a failing init code must not lose the event. It was tracked before init ended,
// yet its line carries code 3, so the code is filled in when the queue is written.
TEST_F(AnalyticsBTest, ConfiguredInitFailureIsReportedAndEventsStillLandLocally) {
  kit::Knobs::Set("anaB.initCode", 3);
  kit::Knobs::Set("anaB.initMs", 50);
  int code = -1;
  kit::anaB::Config config;
  config.onInitCompleted = [&](int c) { code = c; };
  Analytics::Initialize("", config);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "[kit:anaB] Initialize without an app key; events are kept locally only"));
  Analytics::TrackAdImpression(Impression("unit-1", 1));
  // Matches the 50 ms set above, so init completes in this drain.
  Advance(0.05);
  EXPECT_EQ(code, 3);
  auto lines = ReadJsonLines(events());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["initCode"], 3);
}

}  // namespace
