#pragma once
// The skins handler's helicopter, water creature and boat rides in scenes 2 and 3, with the
// teleport locations, the tank mission and the ramp.
#include "engine/ui/Canvas.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

class RQ_HeroUIManager;

namespace content {

class Town;

// After the hero managers, once the craft, the hero and the car canvas exist.
void AddRides(Town& town, engine::Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins, RQ_HeroUIManager& ui);

}  // namespace content
