/*
 * Keeps its object across scene loads, then creates the supervisor before starting it, both
 * through static calls by name.
 */
#include "services/analytics/PreemptANRs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "sdk/wd/Watchdog.h"

void PreemptANRs::Start() {
  engine::DontDestroyOnLoad(gameObject());
  kit::wd::CallStatic("ANRSupervisor", "create");
  kit::wd::CallStatic("ANRSupervisor", "start");
}
