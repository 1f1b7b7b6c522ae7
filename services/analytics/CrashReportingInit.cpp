/*
 * Start schedules Init by name, and Init waits for an asynchronous dependency check before it
 * touches the crash kit.
 */
#include "services/analytics/CrashReportingInit.h"

#include <string>

#include "engine/core/Log.h"
#include "sdk/anaA/App.h"
#include "sdk/crash/Crash.h"

void CrashReportingInit::Reflect(engine::TypeBuilder<CrashReportingInit>& t) { t.Op("Init", &CrashReportingInit::Init); }

// The delayed call finds its method through this string, so the two have to be renamed together.
void CrashReportingInit::Start() { Invoke("Init", 2); }

void CrashReportingInit::Init() {
  // A plain continuation: it only sets the crash kit's flag, which is safe from any thread.
  kit::anaA::App::CheckAndFixDependenciesAsync().ContinueWith([](const kit::anaA::Task<kit::anaA::DependencyStatus>& task) {
    auto status = task.Result();
    if (status != kit::anaA::DependencyStatus::Available) {
      engine::Log::Error(std::string("Crash reporting: could not resolve all dependencies: ") +
                         kit::anaA::DependencyStatusName(status));
      // With dependencies missing, the error line is the whole outcome: the fatal flag is not set
      // here.
      return;
    }
    kit::crash::App::DefaultInstance();
    kit::crash::Crash::SetReportUncaughtExceptionsAsFatal(true);
  });
}
