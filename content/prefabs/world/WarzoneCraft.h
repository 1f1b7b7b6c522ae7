#pragma once
// The warzone's templates, all inactive under `holder`: the soldier (seated clips, walk, poses,
// fire, reload and death, a navigation agent, health whose death runs HandleDeath, a muzzle and
// its bullet), the landing boat and helicopter with their seats, two landing ships with a gate
// and unloading points, the tank they roll out, and the wrecks the craft leave.
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

struct WarzoneTemplates {
  engine::GameObject* boat = nullptr;
  engine::GameObject* helicopter = nullptr;
  std::vector<engine::GameObject*> ships;
  engine::GameObject* soldier = nullptr;
};

// `marker`: the lock-on marker template the soldiers' targets copy (none: no lock-on target).
WarzoneTemplates BuildWarzoneTemplates(engine::Transform& holder, engine::GameObject* marker);

}  // namespace content
