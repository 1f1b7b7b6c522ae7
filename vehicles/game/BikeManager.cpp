/*
 * Compares the distance between the hero and the bike with the threshold on each frame, and calls
 * SetActive just where the state has to change.
 */
#include "vehicles/game/BikeManager.h"

#include "hero/RQ_HeroPlayerSkinsHandler.h"

using namespace engine;

void BikeManager::Start() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->SelectedPlayer) player = skins->SelectedPlayer;
}

void BikeManager::Update() {
  if (!player) return;
  // The distance is measured from the bike when one is set, otherwise from this object.
  GameObject& shown = bike ? *bike : gameObject();
  const bool near = Vector3::Distance(shown.transform().position(), player->transform().position()) <= distanceThreshold;
  if (&shown != &gameObject()) {
    if (shown.activeSelf() != near) shown.SetActive(near);
    return;
  }
  for (Transform* child : transform().childrenRaw())
    if (child->gameObject().activeSelf() != near) child->gameObject().SetActive(near);
}
