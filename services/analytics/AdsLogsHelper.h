#pragma once
// Advert log hooks for scene bindings. Only an interstitial asked for while offline is worth a
// line; every other event and free text are dropped.
#include <string>

#include "engine/core/Behaviour.h"

enum class Ads_Events { InterstialOffline, InterstialShown, RewardedOffline, RewardedShown };

class AdsLogsHelper : public engine::Behaviour {
  ENGINE_COMPONENT(AdsLogsHelper, engine::Behaviour)
 public:
  void LogEvent(std::string text);
  void Logs(Ads_Events event);

  static void Reflect(engine::TypeBuilder<AdsLogsHelper>& t);
};
