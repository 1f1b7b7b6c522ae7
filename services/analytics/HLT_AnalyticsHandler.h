#pragma once
// The analytics wrapper: starts analytics, then sends named design events. Created in the
// first scene and kept for the whole run.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class HLT_AnalyticsHandler : public engine::Behaviour {
  ENGINE_COMPONENT(HLT_AnalyticsHandler, engine::Behaviour)
 public:
  // The live wrapper; missing before scene 0 built it.
  static engine::Ref<HLT_AnalyticsHandler> Instance;

  // Sends the event under its exact name once analytics is ready; dropped before.
  void DesignEvent(std::string_view name);
  // Sends "FB_" + name once analytics is ready (and logs it); dropped before.
  void Analytics_DesignEvent(std::string_view name);

  bool analyticsInitialized = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<HLT_AnalyticsHandler>& t);
};
