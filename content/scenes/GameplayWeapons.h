#pragma once
// The gameplay scenes' vehicle weapons: the armed pickup parked by the warzone shore with its
// two fire buttons on the driving controls, and the blast handling of the traffic models.
#include <vector>

#include "content/prefabs/hero/Hero.h"
#include "content/town/Town.h"
#include "content/ui/GameplayHud.h"

class RQ_HeroUIManager;
class RQ_HeroPlayerSkinsHandler;

namespace content {

// The pickup facing the coast road's turning plaza from "Warzone Target"; none without the place.
engine::GameObject* ParkArmedPickup(Town& town, const HeroEffects& fx, engine::Canvas& canvas, const ui::VehicleHud& hud);

// The rocket tower at the shore's east end, with the lock-on marker the scene's lock-on uses.
engine::GameObject* PlaceRocketTower(Town& town, const HeroEffects& fx);

// The drivable cars' SHOOT button on the driving controls (CarShootingButton): "Shoot" for the
// tank's cannon and the weapon car's guns, shown by the hero code when the car is armed.
void AddCarShootingButton(RQ_HeroUIManager& ui, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
