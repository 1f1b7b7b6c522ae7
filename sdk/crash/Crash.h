#pragma once
// Crash reporting: fatal signals and std::terminate leave crashes/crash-<UTC>-<pid>.txt, caught
// exceptions go to crashes/nonfatal.jsonl, and the last 64 log lines ride along as breadcrumbs.
#include <string>
#include <string_view>
#include <vector>

namespace kit::crash {

class App {
 public:
  static App& DefaultInstance();
  const std::string& Name() const { return name_; }

 private:
  std::string name_ = "[DEFAULT]";
};

class Crash {
 public:
  static constexpr int kBreadcrumbs = 64;
  static constexpr int kBreadcrumbBytes = 256;  // longer lines are cut

  // In main before the first scene: hands the previous run's reports over (moved to
  // crashes/sent/), starts the breadcrumb log observer, installs the fatal-signal and terminate
  // handlers. Calling it again moves the reports to the new directory.
  static void InstallHandlers(const std::string& dataDir);
  static bool HandlersInstalled();
  // <dataDir>/crashes of the installed handlers, else of the kit environment.
  static std::string CrashesDir();

  // Any thread (the game sets it from a plain task continuation).
  static void SetReportUncaughtExceptionsAsFatal(bool fatal);
  static bool ReportUncaughtExceptionsAsFatal();

  // A caught exception: one line of crashes/nonfatal.jsonl. Any thread.
  static void RecordException(std::string_view what, bool fatal);

  // Any thread; the log observer feeds every log line here.
  static void Breadcrumb(std::string_view line);
  // Oldest first.
  static std::vector<std::string> Breadcrumbs();
  static void ClearBreadcrumbs();
  // Signal-safe: writes the ring to fd, oldest first, one line each; returns the count.
  static int WriteBreadcrumbs(int fd);

 private:
  static void InstallSignalPath(const std::string& crashesDir);
};

}  // namespace kit::crash
