/*
 * Finds the clip's state by name; a missing player or clip changes nothing.
 */
#include "shell/AnimSpeedAdjustment.h"

void AnimSpeedAdjustment::Start() {
  anim = GetComponent<engine::Animation>();
  if (!anim) return;
  if (engine::AnimationState* state = anim->GetState(animName)) state->SetSpeed(animSpeed);
}
