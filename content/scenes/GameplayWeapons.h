#pragma once
// The gameplay scenes' vehicle weapons: the armed pickup parked by the warzone shore with its
// two fire buttons on the driving controls, and the blast handling of the traffic models.
#include <vector>

#include "content/prefabs/hero/Hero.h"
#include "content/town/Town.h"
#include "content/ui/GameplayHud.h"

namespace content {

// The pickup facing the coast road's turning plaza from "Warzone Target"; none without the place.
engine::GameObject* ParkArmedPickup(Town& town, const HeroEffects& fx, engine::Canvas& canvas, const ui::VehicleHud& hud);

}  // namespace content
