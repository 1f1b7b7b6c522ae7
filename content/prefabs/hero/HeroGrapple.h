#pragma once
// The hero's grappling: the melee hook with its drawn line (the throw and pull sounds on the
// line's object), limited to 10 hooks with 5 to start, and the shooter rope with its own line,
// unlimited. Keys: Y throws and cancels the hook and cancels the rope, T aims the rope; the
// touch controls press "Hook" and "RopeAim".
#include "content/prefabs/hero/Hero.h"

namespace content {

void AddGrappling(Hero& hero);

}  // namespace content
