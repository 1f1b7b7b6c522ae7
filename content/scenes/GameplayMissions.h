#pragma once
// The story missions of scenes 2 and 3: the mission manager with the six missions in order, and
// the mission UI's canvas (the missions list, briefing, instruction, skip, timer, health bar,
// complete, failed and cancel panels, the cancel button), opened from the HUD's missions button.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace content {

class Town;

void AddMissions(Town& town, engine::Canvas& gameplay, engine::GameObject& hero, engine::GameObject& camera);

}  // namespace content
