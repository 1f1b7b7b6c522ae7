#pragma once
// The ambulance levels of scenes 2 and 3, handed to the levels manager as templates: each an
// ambulance with its doors, stretcher and patients, a casualty, six trigger points on the
// sidewalks and kerbs with their instructions, and a cut-scene. Level 1 opens with the bear
// accident; level 2 is a points-collecting run on foot.
#include "engine/core/Engine.h"

namespace content {

class Town;

void AddAmbulanceLevels(Town& town, engine::GameObject& hero);

}  // namespace content
