#pragma once
// The analytics wrapper: starts analytics, then sends named design events. Created in the first
// scene and kept for the whole run; a later copy removes itself.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "sdk/anaA/App.h"

class HLT_AnalyticsHandler : public engine::Behaviour {
  ENGINE_COMPONENT(HLT_AnalyticsHandler, engine::Behaviour)
 public:
  // The live wrapper; missing before scene 0 built it and once it is gone.
  static engine::Ref<HLT_AnalyticsHandler> Instance;

  kit::anaA::DependencyStatus dependencyStatus = kit::anaA::DependencyStatus::UnavailableOther;
  bool analyticsInitialized = false;

  // The event under its exact name once analytics is ready; dropped before.
  void DesignEvent(std::string_view name);
  // "FB_" + name once analytics is ready, also written to the log; dropped before.
  void Analytics_DesignEvent(std::string_view name);

  void initializeFB();
  void initFBWithDelay();
  void InitializeAnalytics();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<HLT_AnalyticsHandler>& t);
};
