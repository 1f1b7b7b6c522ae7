#include "minigames/modes/JungleStuntContainerJump.h"

#include "engine/physics/Collider.h"
#include "kits/character/Damage.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"

void JungleStuntContainerJump::Start() { jungleStuntGameManager = RQ_JungleStuntGameManager::Instance; }

void JungleStuntContainerJump::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<kit::chr::DamageReceiver>() || !jungleStuntGameManager) return;
  // The manager counts this container once, however often the car (or a second collider of
  // it) comes through.
  jungleStuntGameManager->OnContainerJumped(engine::Ref<engine::GameObject>(gameObject()));
}
