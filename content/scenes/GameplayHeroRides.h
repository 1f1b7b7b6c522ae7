#pragma once
// What the hero's rides use in scenes 2 and 3 beyond the on-foot screen: the hero UI manager's
// car camera, driving canvas with its exit button, enter buttons, UI sets and the followers it
// moves onto the car; the car mode's spawn marker; the skins handler's bikes, creatures and
// driving mini-levels.
#include "engine/ui/UI.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"

namespace content {

class Town;

// After the scene's minimap, traffic, vehicle spawner and distance tracker exist.
void AddHeroRideContent(Town& town, engine::Canvas& gameplay, RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins);

// The hero UI manager's car path: camera, driving canvas, buttons, UI sets and followers.
void AddHeroCars(engine::Canvas& gameplay, RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins);

// The skins handler's rides: bikes, creatures and the driving mini-levels.
void AddHeroRides(Town& town, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
