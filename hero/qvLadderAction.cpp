/*
 * Decides when the enter key may start a ladder climb, and lines the ladder's match target up with
 * the hero's height once the climb has been triggered.
 */
#include "hero/qvLadderAction.h"

namespace com::tarvel::games {

void qvLadderAction::EnterLadderInput() {
  kit::chr::IMotor* m = motor();
  if (!targetLadder || !m || m->customAction) return;
  if (useOnlyOnGrounded && (!m->isGrounded || m->isJumping || m->isRolling)) return;
  // A ladder with autoAction set is not entered by key.
  if (!enterInput.GetButtonDown() || inEnterLadder || isUsingLadder || targetLadder->autoAction) return;
  TriggerEnterLadder();
}

void qvLadderAction::TriggerEnterLadder() {
  kit::chr::LadderAction::TriggerEnterLadder();
  auto trigger = targetLadder.As<qvTriggerLadderAction>();
  if (!trigger || trigger->isStaticEnterMatchTarget || !trigger->matchTarget) return;
  engine::Vector3 p = trigger->matchTarget->position();
  // Only the height moves: a hero at y 3 with an offset of 0.5 puts the target at 3.5, its x and z
  // unchanged.
  p.y = transform().position().y + trigger->enterMatchTargetYOffset;
  trigger->matchTarget->SetPosition(p);
}

}  // namespace com::tarvel::games
