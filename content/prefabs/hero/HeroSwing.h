#pragma once
// The hero's rope swing (Right Control held swings from a building ahead and above, release lets
// go; W A D thrust, Space pulls in just after a grab, S pays out) and his hand IK: carry and
// flying targets, and the switch that puts his hands on the carry targets.
#include "content/prefabs/hero/Hero.h"

namespace content {

void AddSwing(Hero& hero);
void AddHandIK(Hero& hero);

}  // namespace content
