/*
 * Simulates a dependency check: both knobs are read when the check is called, and a timer later
 * completes the returned task with the chosen status.
 */
#include "sdk/anaA/App.h"

#include <string>

#include "sdk/kit/Clock.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::anaA {

Task<DependencyStatus> App::CheckAndFixDependenciesAsync() {
  TaskSource<DependencyStatus> source;
  double delay = Knobs::Number("anaA.dependencyMs", 200) / 1000.0;
  long long code = Knobs::Int("anaA.dependencyStatus", 0);
  // The range is checked before the cast so that the status is always a declared enumerator. A
  // knob value of 9 becomes 7, which logs one warning here and another when the timer fires.
  if (code < 0 || code > static_cast<long long>(DependencyStatus::UnavailableOther)) {
    KitLog::Warning("anaA", "dependency status " + std::to_string(code) + " out of range; reporting UnavailableOther");
    code = static_cast<long long>(DependencyStatus::UnavailableOther);
  }
  // The lambda holds its own copies of source and code, since the locals here are gone once the
  // function returns.
  Clock::After(delay, [source, code]() mutable {
    auto status = static_cast<DependencyStatus>(code);
    if (status != DependencyStatus::Available)
      KitLog::Warning("anaA", "dependencies unavailable (status " + std::to_string(code) + ")");
    source.SetResult(status);
  });
  return source.GetTask();
}

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "UnavailableOther";
}

}  // namespace kit::anaA
