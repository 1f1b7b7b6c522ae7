/*
 * Logs one line on the story missions, drawn from three managers. Without a MissionManager nothing
 * is logged, while a missing MissionsManager or MissionUiManager only falls back to "no" or
 * "none".
 */
#include "app/MissionsReport.h"

#include <string>

#include "engine/core/Log.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/MissionsManager.h"

namespace app {

void ReportMissions() {
  if (!MissionManager::instance) return;
  // The instance is tested first, so a scene without this manager reads as not started.
  const bool taskStarted = MissionsManager::instance && MissionsManager::instance->missionStarted;
  const std::string panel = MissionUiManager::instance ? MissionUiManager::instance->lastPanel : "none";
  engine::Log::Info(std::string("Missions: active ") + (MissionManager::IsMissionActive ? "yes" : "no") + ", current " +
                    std::to_string(MissionManager::currMissionNumber()) + ", task started " +
                    (taskStarted ? "yes" : "no") + ", last panel " + panel);
}

}  // namespace app
