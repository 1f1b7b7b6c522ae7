#pragma once
// What the hero's two managers use in scenes 2 and 3 beyond the on-foot screen: the car camera,
// the driving canvas with its exit button, the enter buttons' operations and UI sets, and the
// followers they move onto the car; the car mode's spawn marker.
#include "engine/ui/UI.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"

namespace content {

class Town;

// After the scene's minimap, traffic, vehicle spawner and distance tracker exist.
void AddHeroManagerContent(Town& town, engine::Canvas& gameplay, RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins);

// The hero UI manager's car path: camera, driving canvas, buttons, UI sets and followers.
void AddHeroCars(engine::Canvas& gameplay, RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins);

// The skins handler's rides: bikes, creatures and the driving mini-levels.
void AddHeroRides(Town& town, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
