#pragma once
// Lock-on in the gameplay scene: the target manager with its marker overlay, the lock-on button,
// and the town's first target, the sparring figure by the start.
#include "content/ui/GameplayHud.h"

namespace content {

void BuildLockOn(const ui::GameplayHud& hud);

}  // namespace content
