/*
 * Awake launches a routine that names the environment, starts the services and logs how that
 * ended.
 */
#include "services/analytics/ServicesInitializer.h"

#include "engine/core/Log.h"
#include "sdk/svc/Core.h"

void ServicesInitializer::Awake() { StartRoutine(Initialize()); }

engine::Routine ServicesInitializer::Initialize() {
  engine::Log::Info("Game services: initializing");
  kit::svc::InitializationOptions options;
  options.SetEnvironmentName("production");
  kit::svc::Task task = kit::svc::Core::InitializeAsync(options);
  // The routine is suspended here until the task ends, so the result below is read from a finished
  // task.
  co_await task;
  // A failed start is logged and goes no further.
  if (task.failed())
    engine::Log::Error("Game services: initialization failed: " + task.error());
  else
    engine::Log::Info("Game services: initialized");
}
