/*
 * Answers a car's touch with an effect and a sound, then hides the coin. The manager fetched in
 * Start supplies both; without it the coin is still hidden.
 */
#include "missions/levels/CoinCollector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/Damage.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"

using namespace engine;

namespace {
constexpr float kEffectLifetime = 2;
}

void CoinCollector::Start() { gameManager = RQ_JungleStuntGameManager::Instance; }

void CoinCollector::OnTriggerEnter(Collider& other) {
  // Looks on the collider's own object only, so a child collider without a receiver of its own
  // does not collect.
  if (!other.gameObject().GetComponent<kit::chr::DamageReceiver>()) return;
  if (gameManager && gameManager->coinParticle) {
    // The copy is a separate object, so hiding the coin below does not cut the effect short.
    GameObject& effect = Instantiate(*gameManager->coinParticle, transform().position(), Quaternion::identity);
    effect.SetActive(true);
    Destroy(effect, kEffectLifetime);
  }
  // Played through the music's source because the coin itself goes inactive a moment later.
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (gameManager && gameManager->coinSound && skins && skins->backgroundMusic)
    skins->backgroundMusic->PlayOneShot(gameManager->coinSound);
  // Put away, not destroyed: the course is reused, and shows its coins again for the next round.
  gameObject().SetActive(false);
}
