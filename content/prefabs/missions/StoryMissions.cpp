/*
 * Keeps one table of mission names and factories, and registers each entry that has a factory with
 * the engine as a named prefab, returning the names in table order.
 */
#include "content/prefabs/missions/StoryMissions.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace content {

const std::array<StoryMission, 6>& StoryMissions() {
  static const std::array<StoryMission, 6> missions{{
      {"BankRobbery", &BuildBankRobbery},
      {"DrugDeal", &BuildDrugDeal},
      {"ChaseCar", &BuildChaseCar},
      {"KillSniperShooter", &BuildKillSniperShooter},
      {"RescueShipGirl", &BuildRescueShipGirl},
      {"SkyWheelMission", &BuildSkyWheelMission},
  }};
  return missions;
}

std::vector<std::string> RegisterStoryMissions() {
  std::vector<std::string> names;
  for (const StoryMission& m : StoryMissions()) {
    // The name goes in before the factory check, so an entry without one still holds its index.
    names.emplace_back(m.prefab);
    if (!m.build) {
      engine::Log::Warning(std::string("Story mission '") + m.prefab + "' is not built yet; its button loads nothing");
      continue;
    }
    engine::Engine::Current().RegisterPrefab(m.prefab, [build = m.build]() -> engine::GameObject& { return build(); });
  }
  return names;
}

}  // namespace content
