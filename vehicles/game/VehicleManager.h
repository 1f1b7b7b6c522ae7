#pragma once
// The vehicle switcher: one kind of vehicle at a time (bikes, cars or boats), each with its
// control canvas and camera.
#include "engine/core/GameObject.h"

class BikeSwitch;
class CarSwitch;
class DolphinSwitch;

class VehicleManager : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleManager, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> bikeCanvas, carCanvas, boatCanvas;
  engine::Ref<engine::Transform> bikeCamera, carCamera, boatCamera;
  engine::Ref<BikeSwitch> bikeSwitch;
  engine::Ref<CarSwitch> carSwitch;
  engine::Ref<DolphinSwitch> boatSwitch;  // optional: the dolphin ride's

  void Start() override;
  void ActivateBike();
  void ActivateCar();
  void ActivateBoat();
  void DeactivateAll();
  void DeactivateVehicles();

  static void Reflect(engine::TypeBuilder<VehicleManager>& t);
};
