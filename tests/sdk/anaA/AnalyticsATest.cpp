/*
 * Checks what the first analytics kit writes to its JSON-lines file and how its dependency check
 * finishes. Events are logged through static calls and the file is read back and compared line by
 * line. Writing needs collection to be switched on first, while the dependency check depends on
 * the kit clock and on drains of the dispatch queue.
 */
#include "sdk/anaA/Analytics.h"

#include "sdk/anaA/App.h"
#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::anaA::Analytics;
using kit::anaA::Parameter;

namespace {

class AnalyticsATest : public SdkTest {
 protected:
  // Lies in this test's temporary directory, so it does not exist until an event is written.
  fs::path events() const { return dataDir / "analytics/analytics_a.jsonl"; }
};

TEST_F(AnalyticsATest, NothingIsWrittenBeforeCollectionIsEnabledThenEventsKeepTheirExactNames) {
  // This event is dropped, not held back: the first line in the file is FB_MainMenu with seq 1.
  Analytics::LogEvent("FB_Splash");
  EXPECT_FALSE(fs::exists(events()));
  EXPECT_EQ(log.Count("[kit:anaA] collection is off; events are dropped until it is enabled"), 1);

  Analytics::SetCollectionEnabled(true);
  Analytics::LogEvent("FB_MainMenu");
  Analytics::LogEvent("FB_Level", {Parameter("level", 3), Parameter("mode", "free"), Parameter("time", 12.5)});

  auto lines = ReadJsonLines(events());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "FB_MainMenu");
  EXPECT_EQ(lines[0]["seq"], 1);
  EXPECT_EQ(lines[0]["online"], true);
  EXPECT_EQ(lines[0]["valid"], true);
  EXPECT_EQ(lines[0]["session"], kit::SessionId());
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_TRUE(lines[0]["params"].empty());
  EXPECT_EQ(lines[1]["seq"], 2);
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"level", 3}, {"mode", "free"}, {"time", 12.5}}));
  // The JSON library treats 3 and 3.0 as equal, so the comparison above would not notice an
  // integer turned into a float.
  EXPECT_TRUE(lines[1]["params"]["level"].is_number_integer());

  Analytics::SetCollectionEnabled(false);
  Analytics::LogEvent("FB_After");
  EXPECT_EQ(ReadJsonLines(events()).size(), 2u);
}

TEST_F(AnalyticsATest, NamesTheServiceWouldRefuseAreWrittenButMarkedInvalidAndOfflineIsRecorded) {
  Analytics::SetCollectionEnabled(true);
  kit::Env::Current().reachability = [] { return static_cast<int>(kit::NotReachable); };
  struct Case {
    std::string name;
    bool valid;
  };
  // The 40 and 41 character names sit on either side of the length limit. The others try the first
  // character, the permitted characters and the empty name.
  const Case cases[] = {
      {"MainMenu", true},
      {"a_1", true},
      {std::string(40, 'x'), true},
      {std::string(41, 'x'), false},
      {"1st_level", false},
      {"_hidden", false},
      {"with space", false},
      {"dash-name", false},
      {"", false},
  };
  for (const Case& c : cases) Analytics::LogEvent(c.name);
  Analytics::LogEvent("Shop", {Parameter("bad name", 1)});

  auto lines = ReadJsonLines(events());
  // The extra line is the Shop event, whose own name is fine but whose parameter name contains a
  // space.
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(lines[i]["name"], cases[i].name);
    EXPECT_EQ(lines[i]["valid"], cases[i].valid) << cases[i].name;
    EXPECT_EQ(lines[i]["online"], false);
  }
  EXPECT_EQ(lines.back()["valid"], false);  // parameter names follow the same rule
}

TEST_F(AnalyticsATest, DependencyCheckCompletesAfterItsDelayWithTheConfiguredStatus) {
  using kit::anaA::DependencyStatus;
  struct Case {
    int knob;
    DependencyStatus status;
  };
  // 42 stands for a knob value without a status of its own, which must come out as
  // UnavailableOther.
  for (Case c : {Case{0, DependencyStatus::Available}, Case{3, DependencyStatus::UnavailableMissing},
                 Case{42, DependencyStatus::UnavailableOther}}) {
    kit::Knobs::Set("anaA.dependencyStatus", c.knob);
    std::vector<DependencyStatus> seen;
    auto task = kit::anaA::App::CheckAndFixDependenciesAsync();
    task.ContinueWithOnMainThread([&](const kit::anaA::Task<DependencyStatus>& t) { seen.push_back(t.Result()); });
    // 0.199 s is just short of the 0.2 s delay, and the next 0.001 s reaches it.
    Advance(0.199);
    EXPECT_FALSE(task.IsCompleted());
    Advance(0.001);  // completes in this drain; the main-thread continuation waits for the next
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(seen.empty());
    kit::Dispatch::Drain();
    EXPECT_EQ(seen, std::vector<DependencyStatus>{c.status}) << c.knob;
  }
}

}  // namespace
