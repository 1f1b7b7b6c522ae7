// The analytics wrapper and the start-up components of the first scene.
#include <stdexcept>

#include "services/analytics/AdsLogsHelper.h"
#include "services/analytics/CrashReportingInit.h"
#include "services/analytics/Logging.h"
#include "services/analytics/PreemptANRs.h"
#include "services/analytics/ServicesInitializer.h"
#include "support/ServicesTest.h"

using namespace servicestest;

namespace {

class AnalyticsTest : public ServicesTest {};

// Throws on each frame in which it is updated, giving the crash reporter an exception that no game
// code catches.
struct Thrower : engine::Behaviour {
  ENGINE_COMPONENT(Thrower, engine::Behaviour)
 public:
  void Update() override { throw std::runtime_error("lost the plot"); }
};

// Early events are dropped, not queued: each name is sent twice but recorded once. "app_opened"
// comes from the handler itself as soon as it is ready, so it precedes them. Analytics_DesignEvent
// adds the "FB_" prefix, while DesignEvent sends the name as given.
TEST_F(AnalyticsTest, DesignEventsAreDroppedUntilAnalyticsIsReadyThenSentFirstAsAppOpened) {
  HLT_AnalyticsHandler& a = MakeAnalytics();
  // Runs the first frame, after which the dependency check is still under way.
  t->Step();
  a.Analytics_DesignEvent("MainMenu");  // before the dependency check: dropped, no trace
  a.DesignEvent("interstitial_shown_max_police");
  EXPECT_FALSE(t->log().Contains("FB_MainMenu"));
  Seconds(0.3);
  ASSERT_TRUE(a.analyticsInitialized);
  a.Analytics_DesignEvent("MainMenu");
  a.DesignEvent("interstitial_shown_max_police");
  EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"app_opened", "FB_MainMenu", "interstitial_shown_max_police"}));
  EXPECT_TRUE(t->log().Contains("FB_MainMenu"));
  EXPECT_TRUE(kit::crash::Crash::ReportUncaughtExceptionsAsFatal());
}

TEST_F(AnalyticsTest, AFailedDependencyCheckDropsEveryEventForTheRun) {
  kit::Knobs::Set("anaA.dependencyStatus", 3);
  HLT_AnalyticsHandler& a = MakeAnalytics();
  // Well past the 0.3 s in which a successful check is finished, so the flag is false because of
  // the failure and not because it is too early.
  Seconds(1);
  a.Analytics_DesignEvent("MainMenu");
  EXPECT_FALSE(a.analyticsInitialized);
  EXPECT_TRUE(AnalyticsNames().empty());
  EXPECT_TRUE(t->log().Contains(engine::LogLevel::Error, "Analytics: could not resolve all dependencies: UnavailableMissing"));
}

TEST_F(AnalyticsTest, TheWrapperOutlivesSceneLoadsAndACopyRemovesItself) {
  t->engine().SetBuildList({{"Splash", [] {}},
                            {"MainMenu", [] { engine::GameObject::Create("HLT_AnalyticsHandler").AddComponent<HLT_AnalyticsHandler>(); }}});
  t->engine().LoadSceneNow(0);
  HLT_AnalyticsHandler& first = MakeAnalytics();
  Seconds(0.5);
  engine::SceneManager::LoadScene(1);  // the menu scene brings its own copy
  Seconds(0.5);
  ASSERT_EQ(HLT_AnalyticsHandler::Instance.get(), &first);
  EXPECT_EQ(engine::FindObjectsOfType<HLT_AnalyticsHandler>().size(), 1u);
  // Goes through the static instance, as callers in any scene would, and must reach the first
  // handler.
  HLT_AnalyticsHandler::Instance->Analytics_DesignEvent("MainMenu");
  EXPECT_EQ(CountEvent("FB_MainMenu"), 1);
  // Still one: the copy has to remove itself before it announces the app as opened a second time.
  EXPECT_EQ(CountEvent("app_opened"), 1);
  engine::Destroy(first.gameObject());
  // Destruction takes effect when the frame is stepped, so the instance is checked only after
  // that.
  t->Step();
  EXPECT_FALSE(HLT_AnalyticsHandler::Instance);
}

TEST_F(AnalyticsTest, CrashReportingReportsUncaughtExceptionsAsFatalFromTwoSecondsOn) {
  if (kit::crash::Crash::HandlersInstalled()) kit::crash::Crash::InstallHandlers(dataDir.string());
  engine::GameObject::Create("CrashReportingInit").AddComponent<CrashReportingInit>();
  // 1.9 s and then 2.3 s lie on either side of the two-second mark, with room for frame timing.
  Seconds(1.9);
  EXPECT_FALSE(kit::crash::Crash::ReportUncaughtExceptionsAsFatal());
  Seconds(0.4);
  EXPECT_TRUE(kit::crash::Crash::ReportUncaughtExceptionsAsFatal());
  // Added only after the switch is on, so the records it causes carry the fatal mark.
  engine::GameObject::Create("Broken").AddComponent<Thrower>();
  Seconds(0.1);  // the frame goes on; each throw is recorded
  // The records are found in the non-fatal file although each is marked fatal, since the process
  // survives the exception.
  auto records = ReadJsonLines(fs::path(kit::crash::Crash::CrashesDir()) / "nonfatal.jsonl");
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0]["what"], "lost the plot");
  EXPECT_EQ(records[0]["fatal"], true);
}

TEST_F(AnalyticsTest, GameServicesStartInProductionAndAFailureIsOnlyLogged) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail);
    TearDown();
    SetUp();
    // Set after SetUp and before the component exists, so its first attempt already meets the
    // chosen outcome.
    kit::Knobs::Set("svc.fail", fail);
    engine::GameObject::Create("ServicesInitializer").AddComponent<ServicesInitializer>();
    Seconds(1);
    EXPECT_TRUE(t->log().Contains("Game services: initializing"));
    // Exactly one of the success and failure lines may appear, and the initialized state has to
    // agree with it.
    EXPECT_EQ(t->log().Contains("Game services: initialized"), !fail);
    EXPECT_EQ(t->log().Contains(engine::LogLevel::Error, "Game services: initialization failed: Services initialization failed"), fail);
    EXPECT_EQ(kit::svc::Core::IsInitialized(), !fail);
  }
}

TEST_F(AnalyticsTest, TheWatchdogRunsForTheRestOfTheRun) {
  t->engine().SetBuildList({{"Splash", [] {}}, {"MainMenu", [] {}}});
  t->engine().LoadSceneNow(0);
  engine::GameObject::Create("PreemptANRs").AddComponent<PreemptANRs>();
  t->Step();
  engine::SceneManager::LoadScene(1);
  t->Step(2);
  EXPECT_TRUE(kit::wd::GetStatus().running);
  // The component itself must survive the scene change, not just the watchdog it started.
  EXPECT_EQ(engine::FindObjectsOfType<PreemptANRs>().size(), 1u);
}

TEST_F(AnalyticsTest, TheLogHooksWriteOnlyTheOfflineInterstitialLine) {
  auto& go = engine::GameObject::Create("Log Hooks");
  go.AddComponent<Logging>();
  go.AddComponent<AdsLogsHelper>();
  t->Step();
  // Lines written while the two components start are discarded, so only the hooks' own output is
  // counted.
  t->log().Clear();
  // SendMessage finds the receiver by method name, so the hooks must keep the names Log, LogEvent
  // and Logs. The event is sent as a plain int, not as the enum.
  go.SendMessage("Log", engine::Ref<engine::Object>(go));
  go.SendMessage("LogEvent", std::string("Quillmarks >> anything"));
  for (Ads_Events e : {Ads_Events::InterstialShown, Ads_Events::RewardedOffline, Ads_Events::RewardedShown})
    go.SendMessage("Logs", static_cast<int>(e));
  EXPECT_TRUE(t->log().entries().empty()) << t->log().Dump();
  go.SendMessage("Logs", static_cast<int>(Ads_Events::InterstialOffline));
  // Exactly one line, although both components sit on the object that receives the message.
  EXPECT_EQ(t->log().entries().size(), 1u);
  EXPECT_TRUE(t->log().Contains("Quillmarks >> Interstitial not shown: no internet"));
}

}  // namespace
