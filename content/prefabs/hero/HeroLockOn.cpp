#include "content/prefabs/hero/HeroLockOn.h"

#include "abilities/lockon/qvLockOnShooter.h"

namespace content {

void AddLockOn(Hero& h) {
  auto& lockOn = h.root->AddComponent<com::tarvel::games::qvLockOnShooter>();
  // The middle mouse button, and the "LockOn" button on screen and on the pad (input.json).
  lockOn.lockOnInput = kit::chr::InputBinding("Mouse2", "", "LockOn");
  lockOn.findTargetRate = 2;
}

}  // namespace content
