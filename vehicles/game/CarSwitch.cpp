/*
 * Sends each selection through ActivateCar: the set goes off, one car comes on, and the camera,
 * the controls and the camera settings follow in that order. NextCar and PreviousCar only move
 * currentCarIndex round the list first.
 */
#include "vehicles/game/CarSwitch.h"

#include "kits/carphysics/Camera.h"
#include "vehicles/game/CarCameraSettings.h"

using namespace engine;

void CarSwitch::Reflect(TypeBuilder<CarSwitch>& t) {
  t.Op("NextCar", &CarSwitch::NextCar).Op("PreviousCar", &CarSwitch::PreviousCar).Op("ActivateCar", &CarSwitch::ActivateCar);
}

void CarSwitch::Start() { ActivateCar(currentCarIndex); }

void CarSwitch::ActivateCar(int index) {
  const int n = static_cast<int>(Cars.size());
  // A bad index returns before the loop, so the present car stays active.
  if (n == 0 || index < 0 || index >= n) return;
  for (auto& car : Cars)
    if (car) car->gameObject().SetActive(false);
  auto& chosen = Cars[static_cast<std::size_t>(index)];
  if (!chosen) return;
  chosen->gameObject().SetActive(true);
  if (ChaseCam) ChaseCam->SetTarget(chosen->gameObject());
  EnableCarControl(chosen, true);
  camManager = chosen->GetComponent<CarCameraSettings>();
  // A car without settings leaves camManager empty, and no distance or height is applied here.
  if (camManager) camManager->ApplyCameraSettings();
}

void CarSwitch::EnableCarControl(const Ref<kit::car::Controller>& car, bool state) {
  if (car) car->SetCanControl(state);
}

void CarSwitch::NextCar() {
  const int n = static_cast<int>(Cars.size());
  if (n == 0) return;
  currentCarIndex = (currentCarIndex + 1) % n;
  ActivateCar(currentCarIndex);
}

void CarSwitch::PreviousCar() {
  const int n = static_cast<int>(Cars.size());
  if (n == 0) return;
  // Wraps from the first car to the last: with 3 cars, 0 goes to 2.
  currentCarIndex = currentCarIndex - 1 < 0 ? n - 1 : currentCarIndex - 1;
  ActivateCar(currentCarIndex);
}
