/*
 * Plays the inherited effect at the moment boost is pressed, driven by the input component's
 * onUpdate; holding adds nothing and releasing re-arms it.
 */
#include "vehicles/motorcycle/qvBoostOneShotPlayer.h"

#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvBoostOneShotPlayer::Start() {
  vcInput = GetComponentInParent<qvMotorcycleInput>();
  if (!vcInput || !vcInput->vc) {
    SetEnabled(false);
    return;
  }
  useAutoDestroy = false;
  onlyDeactivate = true;
  waitForAudio = true;
  vcInput->onUpdate.Remove(this, &qvBoostOneShotPlayer::OnUpdate);
  vcInput->onUpdate.Add(this, &qvBoostOneShotPlayer::OnUpdate);
}

void qvBoostOneShotPlayer::OnUpdate(float) {
  // With the engine off the trigger keeps its value, so a press held through a stop and restart
  // gives no second burst.
  if (!vcInput || !vcInput->vc || !vcInput->vc->isEngineOn) return;
  if (!vcInput->vc->boostInput) {
    trigger = false;
  } else if (!trigger) {
    trigger = true;
    Play();
  }
}

}  // namespace com::tarvel::games
