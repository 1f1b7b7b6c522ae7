#pragma once
// The catching and destruction modes in scenes 2 and 3: the fish off the harbour, the sharks in
// the open sea, the three controllers with their screens, and the mode offers in the town.
#include "engine/ui/Canvas.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

class RQ_HeroUIManager;

namespace content {

class Town;

// After the rides, once the creatures, the boat and the helicopter exist.
void AddCatchModes(Town& town, engine::Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins, RQ_HeroUIManager& ui);

}  // namespace content
