/*
 * Stretches and aims the absorber from the wheel's current distance to the pivot, relative to the
 * distance measured once in Awake.
 */
#include "vehicles/motorcycle/qvMotorcycleShockAbsorber.h"

#include "shell/toolkit/KVXTransform.h"

namespace com::tarvel::games {

using namespace engine;

float qvMotorcycleShockAbsorber::WheelDistance() const {
  if (!pivot || !wheelModel) return 0;
  return Vector3::Distance(pivot->position(), wheelModel->TransformPoint(offset));
}

void qvMotorcycleShockAbsorber::Awake() {
  qvMotorcycleRearAxle::Awake();
  originDistance = WheelDistance();
}

void qvMotorcycleShockAbsorber::Start() { isOnAction = body && wheelModel; }

void qvMotorcycleShockAbsorber::UpdateScale() {
  // A missing pivot or wheel in Awake leaves originDistance at 0, which also rules out a division
  // by zero.
  if (!isOnAction || originDistance <= 0) return;
  // At 0.5 originally and 0.4 now, the Z scale becomes 0.8.
  KVXTransform::SetLocalScaleZ(pivot, WheelDistance() / originDistance);
  TurnPivotToward(wheelModel->position() + offset);
}

}  // namespace com::tarvel::games
