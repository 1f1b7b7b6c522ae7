// The services of the first scene: adverts, analytics, crash reporting, game services and the
// watchdog. Each keeps itself (or its work) for the whole run.
#include "engine/core/Engine.h"
#include "services/ads/Ads_Manager.h"
#include "services/analytics/AdsLogsHelper.h"
#include "services/analytics/CrashReportingInit.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "services/analytics/Logging.h"
#include "services/analytics/PreemptANRs.h"
#include "services/analytics/ServicesInitializer.h"

namespace content {

void BuildServices() {
  // The wrapper first: the advertising manager sends its design events through it.
  engine::GameObject::Create("HLT_AnalyticsHandler").AddComponent<HLT_AnalyticsHandler>();
  engine::GameObject::Create("Ads_Manager").AddComponent<Ads_Manager>();
  engine::GameObject::Create("CrashReportingInit").AddComponent<CrashReportingInit>();
  engine::GameObject::Create("ServicesInitializer").AddComponent<ServicesInitializer>();
  engine::GameObject::Create("PreemptANRs").AddComponent<PreemptANRs>();
  // Log hooks for bindings; they stay with the first scene.
  engine::GameObject::Create("Logging").AddComponent<Logging>();
  engine::GameObject::Create("AdsLogsHelper").AddComponent<AdsLogsHelper>();
}

}  // namespace content
