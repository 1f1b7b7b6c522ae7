/*
 * Turns the boost input into single Play and Stop calls by remembering in isBoosting which came
 * last. Updates arrive from the input component; the bike's death drops both subscriptions and
 * destroys the object.
 */
#include "vehicles/motorcycle/qvBoostPlayer.h"

#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvBoostPlayer::Start() {
  vcInput = GetComponentInParent<qvMotorcycleInput>();
  if (!vcInput || !vcInput->vc) {
    SetEnabled(false);
    return;
  }
  vcInput->onUpdate.Remove(this, &qvBoostPlayer::OnUpdate);
  vcInput->onUpdate.Add(this, &qvBoostPlayer::OnUpdate);
  vcInput->vc->onDead.RemoveListener(deadListener);
  // The returned number is kept because a lambda cannot be compared, so it is the handle for
  // removal.
  deadListener = vcInput->vc->onDead.AddListener([this](engine::GameObject* bike) { OnDead(bike); });
}

void qvBoostPlayer::OnUpdate(float) {
  if (!vcInput || !vcInput->vc) return;
  const qvMotorcycle& bike = *vcInput->vc;
  if (bike.isEngineOn) {
    isOnAction = true;
    if (bike.boostInput && !isBoosting) {
      isBoosting = true;
      Play();
    } else if (!bike.boostInput && isBoosting) {
      isBoosting = false;
      Stop();
    }
  } else if (isOnAction) {
    // Runs once per engine stop, as isOnAction is cleared right after. Clearing isBoosting too
    // lets a boost still held at the restart play again.
    Stop();
    isOnAction = false;
    isBoosting = false;
  }
}

void qvBoostPlayer::OnDead(engine::GameObject*) {
  if (vcInput) {
    vcInput->onUpdate.Remove(this, &qvBoostPlayer::OnUpdate);
    if (vcInput->vc) vcInput->vc->onDead.RemoveListener(deadListener);
  }
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
