#pragma once
// The hero's small helpers where the town uses them: the damage sounds of the sparring figure,
// the hold on a car landing past the jump barrels, the line from the hero to the mega ramp's
// offer and the hero's level animation events.
#include "engine/core/Engine.h"

namespace content {

class Town;

void AddHeroHelpers(Town& town, engine::GameObject& hero);

}  // namespace content
