#pragma once
// The hero's states for the landing roll and the wall run, added to the base layer by the
// hero's controller.
#include "engine/anim/AnimatorController.h"

namespace content {

// "LandingRoll" (its clip calls FinishAction at its end); "WallRunState" with a run on a left
// and on a right wall, carried along the hero's forward at 5 m/s by root motion and played at
// "AnimationSpeed", and the jump off the wall.
void AddLandingRollAndWallRunStates(engine::AnimatorController& controller, engine::AnimatorControllerLayer& base);

}  // namespace content
