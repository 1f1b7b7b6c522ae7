#pragma once
// The hero's lock-on: the shooter variant, since the hero's input is the shooter chain.
#include "content/prefabs/hero/Hero.h"

namespace content {

void AddLockOn(Hero& h);

}  // namespace content
