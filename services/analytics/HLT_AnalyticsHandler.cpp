// Analytics wrapper: the start of analytics and the design events every subsystem sends.
#include "services/analytics/HLT_AnalyticsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "sdk/anaA/Analytics.h"
#include "sdk/crash/Crash.h"

engine::Ref<HLT_AnalyticsHandler> HLT_AnalyticsHandler::Instance;


// These names are what bindings use, and initFBWithDelay passes the first of them to Invoke as
// well.
void HLT_AnalyticsHandler::Reflect(engine::TypeBuilder<HLT_AnalyticsHandler>& t) {
  t.Op("initializeFB", &HLT_AnalyticsHandler::initializeFB)
      .Op("initFBWithDelay", &HLT_AnalyticsHandler::initFBWithDelay)
      .Op("Analytics_DesignEvent", &HLT_AnalyticsHandler::Analytics_DesignEvent);
}

void HLT_AnalyticsHandler::Awake() {
  // One wrapper for the run: a copy arriving with a later scene removes itself.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void HLT_AnalyticsHandler::Start() {
  // A duplicate that lost the check in Awake must not start analytics a second time.
  if (Instance.get() != this) return;
  initializeFB();
}

void HLT_AnalyticsHandler::OnDestroy() {
  // A duplicate being destroyed must leave the reference to the surviving wrapper in place.
  if (Instance.get() == this) Instance.reset();
}

void HLT_AnalyticsHandler::initFBWithDelay() { Invoke("initializeFB", 1); }

// Control runs from here through the dependency check to InitializeAnalytics, which sets the flag
// that both event methods test. Each call repeats the whole chain, so a second successful one
// sends "app_opened" again.
void HLT_AnalyticsHandler::initializeFB() {
  engine::Log::SetEnabled(true);
  // The check may finish after this object is gone, so the callback holds a Ref and gives up when
  // it yields null, instead of capturing this.
  engine::Ref<HLT_AnalyticsHandler> self(this);
  kit::anaA::App::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [self](const kit::anaA::Task<kit::anaA::DependencyStatus>& task) {
        HLT_AnalyticsHandler* h = self.get();
        if (!h) return;
        h->dependencyStatus = task.Result();
        if (h->dependencyStatus == kit::anaA::DependencyStatus::Available)
          h->InitializeAnalytics();
        else
          engine::Log::Error(std::string("Analytics: could not resolve all dependencies: ") + kit::anaA::DependencyStatusName(h->dependencyStatus));
      });
}

void HLT_AnalyticsHandler::InitializeAnalytics() {
  engine::Log::Info("Analytics: enabling data collection");
  kit::anaA::Analytics::SetCollectionEnabled(true);
  // Must come before the DesignEvent call below, which would otherwise drop "app_opened".
  analyticsInitialized = true;
  kit::crash::Crash::SetReportUncaughtExceptionsAsFatal(true);
  DesignEvent("app_opened");
}

void HLT_AnalyticsHandler::DesignEvent(std::string_view name) {
  // Early events are not queued, so nothing is sent later for them.
  if (!analyticsInitialized) return;
  kit::anaA::Analytics::LogEvent(name);
}

void HLT_AnalyticsHandler::Analytics_DesignEvent(std::string_view name) {
  if (!analyticsInitialized) return;
  // For example, "level_1" is sent and logged as "FB_level_1".
  std::string event = "FB_" + std::string(name);
  kit::anaA::Analytics::LogEvent(event);
  engine::Log::Info(event);
}
