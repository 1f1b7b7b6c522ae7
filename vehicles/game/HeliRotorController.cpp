/*
 * Adds up the spin in rotateDegree and writes it over one of the angles saved at Start.
 */
#include "vehicles/game/HeliRotorController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void HeliRotorController::SetRotarSpeed(float v) { _rotarSpeed = Mathf::Clamp(v, 0.0f, 3000.0f); }

void HeliRotorController::Start() { OriginalRotate = transform().localEulerAngles(); }

void HeliRotorController::Update() {
  // Wrapping keeps the sum small, so it loses no precision over time: 350 plus 20 becomes 10.
  rotateDegree = std::fmod(rotateDegree + _rotarSpeed * Time::deltaTime(), 360.0f);
  Vector3 e = OriginalRotate;
  if (RotateAxis == Axis::X) e.x = rotateDegree;
  else if (RotateAxis == Axis::Y) e.y = rotateDegree;
  else e.z = rotateDegree;
  transform().SetLocalEulerAngles(e);
}
