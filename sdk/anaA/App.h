#pragma once
// Analytics A's app object: the start-up dependency check.
#include "sdk/kit/Task.h"

namespace kit::anaA {

template <class T>
using Task = kit::Task<T>;

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

// "Available", "UnavailableMissing"…
const char* DependencyStatusName(DependencyStatus status);

class App {
 public:
  // Completes after knob anaA.dependencyMs (200) with anaA.dependencyStatus (0).
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
};

}  // namespace kit::anaA
