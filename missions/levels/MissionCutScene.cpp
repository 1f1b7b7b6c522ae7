/*
 * The trigger sits in OnEnable, not Start, so re-enabling repeats the wave.
 */
#include "missions/levels/MissionCutScene.h"

#include "engine/anim/Animator.h"

void MissionCutScene::OnEnable() {
  if (girlAnimator) girlAnimator->SetTrigger("Start Waving");
}
