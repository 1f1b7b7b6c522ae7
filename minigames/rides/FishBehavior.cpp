/*
 * Passes a player's touch on to the mode controllers that Start takes from the skins handler,
 * choosing by the handler's spawn flags at the moment of the touch.
 */
#include "minigames/rides/FishBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"

using namespace engine;

void FishBehavior::Reflect(TypeBuilder<FishBehavior>&) {}

void FishBehavior::Start() {
  // Read once: if the handler is absent now, both references stay as they are and are not looked
  // up again.
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) {
    fishModeController = skins->_FishModeController;
    boatModeController = skins->_BoatModeController;
  }
}

void FishBehavior::OnTriggerEnter(Collider& other) {
  if (other.gameObject().tag() != "Player") return;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!skins) return;
  const Ref<Object> fish(gameObject());
  if (skins->CrocodileSpawnBool && fishModeController) {
    // A toucher without an animator still catches the fish.
    if (auto animator = other.gameObject().GetComponent<Animator>()) animator->SetTrigger("Attack");
    fishModeController->gameObject().SendMessage("OnFishTriggered", fish);
  }
  // Tested apart from the crocodile, so with both flags set both modes get the report.
  if (skins->BoatSpawnBool && boatModeController) boatModeController->gameObject().SendMessage("OnBoatTriggered", fish);
}
