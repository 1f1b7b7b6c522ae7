#pragma once
// The fairground's rides in scenes 2 and 3: a JhulaRide on each "Ride ..." group's "Trigger",
// the rides' props, cameras and rider figures, the enter, exit and camera buttons, the water
// slide's boat, the rides manager and the rides menu's entries.
#include "engine/ui/Canvas.h"

class RQ_HeroPlayerSkinsHandler;

namespace content {

class Town;

void AddFairgroundRides(Town& town, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
