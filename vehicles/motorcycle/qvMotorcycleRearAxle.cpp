/*
 * Picks a pivot on waking, the parent or itself, and turns it toward the wheel model when
 * UpdateRotation is called.
 */
#include "vehicles/motorcycle/qvMotorcycleRearAxle.h"

namespace com::tarvel::games {

using namespace engine;

void qvMotorcycleRearAxle::Awake() {
  Transform* parent = transform().parentRaw();
  pivot = hasPivotParent && parent ? Ref<Transform>(*parent) : Ref<Transform>(transform());
}

// Decided once: a body assigned after this does not switch the turning on.
void qvMotorcycleRearAxle::Start() { isOnAction = static_cast<bool>(body); }

void qvMotorcycleRearAxle::TurnPivotToward(const Vector3& target) {
  if (!pivot || !body) return;
  pivot->SetRotation(Quaternion::LookRotation(target - pivot->position()) * Quaternion::Inverse(body->localRotation()));
}

void qvMotorcycleRearAxle::UpdateRotation() {
  if (!isOnAction || !wheelModel) return;
  TurnPivotToward(wheelModel->position() + offset);
}

}  // namespace com::tarvel::games
