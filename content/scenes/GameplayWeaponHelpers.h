#pragma once
// The gun helpers of the gameplay scenes: each gun model held at its grip and at its turn on the
// body, the weapon manager's gun buttons under the weapons panel (the pistol and empty hands
// free, the others after a rewarded video), and the manager on the hero's item manager.
#include "content/prefabs/hero/Hero.h"

class RQ_HeroPlayerSkinsHandler;

namespace content {

void AddWeaponHelpers(const Hero& hero, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
