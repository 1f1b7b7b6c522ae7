#include "minigames/rides/FishBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"

using namespace engine;

void FishBehavior::Start() {
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  if (!hero) return;
  if (!fishModeController) fishModeController = hero->_FishModeController;
  if (!boatModeController) boatModeController = hero->_BoatModeController;
}

void FishBehavior::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  if (!hero) return;
  // Both rides may hear one touch; each mode ignores a fish it already hid.
  if (hero->CrocodileSpawnBool && fishModeController) {
    // A toucher without an animator still makes the catch.
    if (auto animator = other.gameObject().GetComponent<Animator>()) animator->SetTrigger("Attack");
    fishModeController->OnFishTriggered(gameObject());
  }
  if (hero->BoatSpawnBool && boatModeController) boatModeController->OnBoatTriggered(gameObject());
}
