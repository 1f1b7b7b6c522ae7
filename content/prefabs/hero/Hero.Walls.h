#pragma once
// The hero's multi-jump, landing roll and wall run, added by BuildHero.
#include "content/prefabs/hero/Hero.h"

namespace content {

void AddJumpsRollAndWallRun(Hero& hero);

}  // namespace content
