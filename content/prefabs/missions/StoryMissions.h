#pragma once
// The story missions in mission order, each a prefab factory of its own file. An entry without
// a factory yet stays in the list (the missions panel's buttons keep their numbers) and is
// logged and skipped when registered.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

struct StoryMission {
  const char* prefab;              // the prefab's name, as the manager's list holds it
  engine::GameObject& (*build)();  // none: not built yet
};

const std::array<StoryMission, 6>& StoryMissions();

// Registers the missions' prefabs; their names in mission order for the manager's list.
std::vector<std::string> RegisterStoryMissions();

// The factories, one file each.
engine::GameObject& BuildBankRobbery();
engine::GameObject& BuildDrugDeal();
engine::GameObject& BuildChaseCar();
engine::GameObject& BuildKillSniperShooter();
engine::GameObject& BuildRescueShipGirl();
// Brings a copy of the town's wheel whose top car is an open gondola, the girl on its floor.
engine::GameObject& BuildSkyWheelMission();

}  // namespace content
