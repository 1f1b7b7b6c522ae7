#pragma once
// The hero's vehicle and area powers: the see-through look of a held vehicle and the effects
// of area rage, thunder clap, atomic rush and their jump.
#include "content/prefabs/hero/Hero.h"

namespace content {

void AddVehicleAndAreaPowers(Hero& h);

}  // namespace content
