#pragma once
// The parked-offer culling list: every parked vehicle, creature and mode entrance of the town,
// each with its DummyRobots marker, handed to the scene's CheckDistance.
#include "engine/core/Engine.h"

namespace content {

// Puts one object on the list (once), with a marker if it has none: an unmarked object that was
// switched off far away would never come back.
void AddToCulling(engine::GameObject& object);

// Every marked offer the scene holds and shows when it is built. Content that makes an offer
// later, or keeps one hidden at first, calls AddToCulling itself.
void AddVehicleCulling();

}  // namespace content
