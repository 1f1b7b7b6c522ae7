/*
 * Starts a timed chain of particle players when boost is held while the bike rolls forward. The
 * input component's onUpdate drives it, so without that component or its bike Start switches this
 * one off. The trigger flag allows one chain per press, and the routine handle keeps a second from
 * overlapping the first.
 */
#include "vehicles/motorcycle/qvBoostExplostionPlayer.h"

#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvBoostExplostionPlayer::Start() {
  vcInput = GetComponentInParent<qvMotorcycleInput>();
  if (!vcInput || !vcInput->vc) {
    SetEnabled(false);
    return;
  }
  // Removing before adding keeps a single subscription should Start run again.
  vcInput->onUpdate.Remove(this, &qvBoostExplostionPlayer::OnUpdate);
  vcInput->onUpdate.Add(this, &qvBoostExplostionPlayer::OnUpdate);
  vcInput->vc->onDead.RemoveListener(deadListener);
  deadListener = vcInput->vc->onDead.AddListener([this](engine::GameObject* bike) { OnDead(bike); });
}

void qvBoostExplostionPlayer::OnUpdate(float) {
  if (!vcInput || !vcInput->vc || !vcInput->vc->isEngineOn) return;
  const qvMotorcycle& bike = *vcInput->vc;
  if (!bike.boostInput) {
    trigger = false;
  } else if (bike.localVelocityZ > 0 && !trigger && !boostExplosionRoutine) {
    trigger = true;
    boostExplosionRoutine = StartRoutine(PlaySequence());
  }
}

engine::Routine qvBoostExplostionPlayer::PlaySequence() {
  engine::WaitForSeconds waitInterval{interval};
  for (auto& player : boostExplosionPlayers) {
    if (player) player->Play();
    co_await waitInterval;
  }
  // OnUpdate takes a set handle as still running, so it must be emptied here. Three players at 0.5
  // s hold it for about 1.5 s, because the wait also follows the last one.
  boostExplosionRoutine = {};
}

void qvBoostExplostionPlayer::OnDead(engine::GameObject*) {
  StopAllRoutines();
  boostExplosionRoutine = {};
  if (vcInput) {
    vcInput->onUpdate.Remove(this, &qvBoostExplostionPlayer::OnUpdate);
    if (vcInput->vc) vcInput->vc->onDead.RemoveListener(deadListener);
  }
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
