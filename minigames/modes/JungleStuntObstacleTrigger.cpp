/*
 * Plays the manager's obstacle sound when an object carrying a CarHandler hits this one.
 */
#include "minigames/modes/JungleStuntObstacleTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "vehicles/game/CarHandler.h"

void JungleStuntObstacleTrigger::Start() { jungleStuntGameManager = RQ_JungleStuntGameManager::Instance; }

void JungleStuntObstacleTrigger::OnCollisionEnter(const engine::Collision& collision) {
  engine::Log::Info("Player collided with obstacle!", this);
  engine::GameObject* other = collision.gameObject.get();
  // The CarHandler must sit on the colliding object itself; other objects, or a missing manager,
  // end the call here.
  if (!other || !other->GetComponent<CarHandler>() || !jungleStuntGameManager) return;
  jungleStuntGameManager->PlayObstacleSound();
}
