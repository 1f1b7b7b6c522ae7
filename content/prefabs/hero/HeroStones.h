#pragma once
// The hero's stone power: the stone he conjures in his hand (its body, collider, bouncy-rough
// material and impact component), the rope-pull line, and the stone punch (P in debug builds)
// with its falling boulder, the stone lumps it leaves, its dust and its sounds.
#include "content/prefabs/hero/Hero.h"

namespace content {

void AddStones(Hero& hero);

}  // namespace content
