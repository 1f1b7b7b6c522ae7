/*
 * Switches between bikes, cars and boats by showing one canvas and camera pair and asking the
 * matching switch object to bring up a vehicle. Each Activate method hides the vehicles and
 * controls of every kind before showing its own, so the kinds can be chosen in any order.
 */
#include "vehicles/game/VehicleManager.h"

#include "minigames/rides/DolphinSwitch.h"
#include "vehicles/game/BikeSwitch.h"
#include "vehicles/game/CarSwitch.h"

using namespace engine;

namespace {
// Both overloads ignore unset references, so a scene may lack a canvas, a camera or a vehicle.
void SetShown(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void SetShown(const Ref<Transform>& t, bool on) {
  if (t) t->gameObject().SetActive(on);
}
}  // namespace

void VehicleManager::Reflect(TypeBuilder<VehicleManager>& t) {
  t.Op("ActivateBike", &VehicleManager::ActivateBike)
      .Op("ActivateCar", &VehicleManager::ActivateCar)
      .Op("ActivateBoat", &VehicleManager::ActivateBoat)
      .Op("DeactivateAll", &VehicleManager::DeactivateAll)
      .Op("DeactivateVehicles", &VehicleManager::DeactivateVehicles);
}

// Hides the controls only; the vehicles stay as the scene has them until one kind is activated.
void VehicleManager::Start() { DeactivateAll(); }

void VehicleManager::DeactivateAll() {
  SetShown(bikeCanvas, false);
  SetShown(carCanvas, false);
  SetShown(boatCanvas, false);
  SetShown(bikeCamera, false);
  SetShown(carCamera, false);
  SetShown(boatCamera, false);
}

void VehicleManager::DeactivateVehicles() {
  // The vehicles are reached through the lists of their switch objects, so a kind whose switch is
  // unset is skipped.
  if (bikeSwitch)
    for (auto& b : bikeSwitch->Bikes) SetShown(b, false);
  if (carSwitch)
    for (auto& c : carSwitch->Cars)
      if (c) c->gameObject().SetActive(false);
  if (boatSwitch)
    for (auto& d : boatSwitch->Dolphins) SetShown(d, false);
}

void VehicleManager::ActivateBike() {
  DeactivateVehicles();
  DeactivateAll();
  SetShown(bikeCanvas, true);
  SetShown(bikeCamera, true);
  if (bikeSwitch) bikeSwitch->CurrentBikeActive(0);
}

void VehicleManager::ActivateCar() {
  DeactivateVehicles();
  DeactivateAll();
  SetShown(carCanvas, true);
  SetShown(carCamera, true);
  // The cars in the list were hidden above, so showing one again is left to the switch.
  if (carSwitch) carSwitch->NextCar();
}

void VehicleManager::ActivateBoat() {
  DeactivateVehicles();
  DeactivateAll();
  SetShown(boatCanvas, true);
  // The method name is plain text here, so the compiler will not notice if the receiver's method
  // is renamed.
  SetShown(boatCamera, true);
  // The dolphins answer by name; a scene without the dolphin ride has no switch here.
  if (boatSwitch) boatSwitch->gameObject().SendMessage("CurrentDolphinActive", 0);
}
