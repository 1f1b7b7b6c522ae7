/*
 * Slows the hero's ragdoll while it is in water. Start launches a routine that finds the swim
 * component, the ragdoll and the bodies, and only then sets the available flag that FixedUpdate
 * waits for.
 */
#include "abilities/swimming/qvRagdollWaterResistance.h"

#include "abilities/swimming/qvSwimming.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "kits/character/Ragdoll.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

void qvRagdollWaterResistance::Start() { StartRoutine(StartUp()); }

engine::Routine qvRagdollWaterResistance::StartUp() {
  // The look-ups wait until the first frame has ended; if either component is missing, this one
  // removes itself.
  co_await engine::WaitForEndOfFrame{};
  mSwimming = GetComponent<qvSwimming>();
  ragdoll = GetComponent<kit::chr::Ragdoll>();
  if (!mSwimming || !ragdoll) {
    engine::Destroy(*this);
    co_return;
  }
  ragdollRBs = GetComponentsInChildren<engine::Rigidbody>(true);
  SetIsAvailable(true);
  SetIsOnAction(false);
}

void qvRagdollWaterResistance::FixedUpdate() {
  if (!IsAvailable() || !mSwimming || mSwimming->SwimMode() == SwimModeAnimatorState::None) return;
  if (!mSwimming->IsInWater() || !ragdoll || !ragdoll->isActive) {
    SetIsOnAction(false);
    return;
  }
  SetIsOnAction(true);
  const float r = waterResistance > 0 ? waterResistance : mSwimming->waterResistance;
  // At 2.5 per second and a 0.02 s step the share is 0.05, so a body keeps 95% of its velocity.
  // The clamp stops a large product from reversing the motion.
  const float share = engine::Mathf::Clamp01(r * qvTime::fixedDeltaTime());
  for (auto& body : ragdollRBs)
    if (body) body->SetVelocity(body->velocity() * (1 - share));
}

}  // namespace com::tarvel::games
