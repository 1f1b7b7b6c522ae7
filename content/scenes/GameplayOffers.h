#pragma once
// The offers' content in scenes 2 and 3: reward and mission panels, the town's offer markers, the
// spawn menu, pause, mute and music, and the tram ride.
#include "engine/ui/UI.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

namespace content {
class Town;
void AddOffersContent(Town& town, engine::Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins);
}  // namespace content
