/*
 * Fires the spawner's enter or exit event when the hero crosses the radius, with PlayerInArea
 * remembering the side he was on so that staying put raises no further events.
 */
#include "missions/spawner/vManualPosition.h"

#include "missions/spawner/vSpawnerSettings.h"

using namespace engine;

namespace Corvalix {

void vManualPosition::Update() {
  Ref<Transform> hero = vSpawnerSettings::Hero();
  if (!hero) {
    vSpawnerSettings::LogNoHero();
    return;
  }
  PlayerDist = Vector3::Distance(transform().position(), hero->position());
  // Exactly on the radius neither branch runs: at radius 50, a distance of 50 keeps the previous
  // state.
  if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
    PlayerInArea = false;
    if (AISpawner) AISpawner->onPlayerExitRadiusAreaSpawner.Invoke();
  } else if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
    PlayerInArea = true;
    if (AISpawner) AISpawner->onPlayerEnterRadiusAreaSpawner.Invoke();
  }
  // Inside any watched position counts, not whichever watcher changed last.
  if (AISpawner) AISpawner->UpdateManualArea();
}

}  // namespace Corvalix
