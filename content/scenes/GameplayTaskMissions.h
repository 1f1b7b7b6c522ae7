#pragma once
// The task missions of scenes 2 and 3: the missions manager with its loading and cut-scene
// panels, the task-mission list, the shell's complete panel and offer heading, two task missions
// in the town (each a cut-scene part and a play part with destinations), and the mission
// triggers with their popups.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace content {

class Town;

void AddTaskMissions(Town& town, engine::Canvas& gameplay, engine::GameObject& hero, engine::GameObject& heroCamera);

}  // namespace content
