// Analytics wrapper: lifetime and design events.
#include "services/analytics/HLT_AnalyticsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::Ref<HLT_AnalyticsHandler> HLT_AnalyticsHandler::Instance;

void HLT_AnalyticsHandler::Reflect(engine::TypeBuilder<HLT_AnalyticsHandler>& t) {}

void HLT_AnalyticsHandler::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void HLT_AnalyticsHandler::Start() {}

void HLT_AnalyticsHandler::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void HLT_AnalyticsHandler::DesignEvent(std::string_view name) {}
void HLT_AnalyticsHandler::Analytics_DesignEvent(std::string_view name) {}
