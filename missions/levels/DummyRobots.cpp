/*
 * Looks the animator up on each enable for the flagged kind only; one already assigned plays its
 * clip even without the flag.
 */
#include "missions/levels/DummyRobots.h"

#include "engine/anim/Animator.h"

using namespace engine;

void DummyRobots::OnEnable() {
  if (BullBool) BullAnimator = GetComponentInChildren<Animator>(true);
  if (GorillaBool) GorillaAnimator = GetComponentInChildren<Animator>(true);
  if (BullAnimator) BullAnimator->Play("IdleRunAttack");
  if (GorillaAnimator) GorillaAnimator->Play("PunchStand");
}
