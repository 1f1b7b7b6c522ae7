/*
 * Turns an event number from a scene binding into an Ads_Events value and logs it when it is the
 * offline interstitial.
 */
#include "services/analytics/AdsLogsHelper.h"

#include "engine/core/Log.h"

void AdsLogsHelper::Reflect(engine::TypeBuilder<AdsLogsHelper>& t) {
  t.Op("LogEvent", &AdsLogsHelper::LogEvent);
  // By the event's number, as a binding passes it.
  t.Lambda("Logs", engine::ArgKind::Int, [](AdsLogsHelper& h, const engine::OpArg& arg) {
    // An argument that holds no int is ignored; 0 maps to InterstialOffline and 1 to
    // InterstialShown, which Logs drops.
    if (const int* v = std::get_if<int>(&arg)) h.Logs(static_cast<Ads_Events>(*v));
  });
}

void AdsLogsHelper::LogEvent(std::string) {}

void AdsLogsHelper::Logs(Ads_Events event) {
  if (event == Ads_Events::InterstialOffline) engine::Log::Info("Quillmarks >> Interstitial not shown: no internet");
}
