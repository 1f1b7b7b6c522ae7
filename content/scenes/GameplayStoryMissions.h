#pragma once
// What the car chase, sniper, ship rescue and sky-wheel rescue need of the gameplay scene beyond
// the mission manager's own set-up: the hero's carry point and soft flying, the player's boat and
// the marker the ship rescue hands the skins handler.
#include "engine/core/GameObject.h"

class RQ_HeroPlayerSkinsHandler;

namespace content {

void AddStoryMissions(RQ_HeroPlayerSkinsHandler& skins, engine::GameObject& hero);

}  // namespace content
