#pragma once
// The guides that lead a player through the town: the missions' route line and arrow riding on
// the hero, the ground arrows from the start to the fairground, and the fairground guide who
// walks his drawn route to the sky wheel with his dog at heel.
#include "engine/core/Engine.h"

namespace content {

class Town;

void AddRouteGuides(Town& town, engine::GameObject& hero);

}  // namespace content
