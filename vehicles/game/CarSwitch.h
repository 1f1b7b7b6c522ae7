#pragma once
// Keeps one car of a fixed set active and driveable, with the chase camera and that car's
// camera settings on it.
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/carphysics/Controller.h"

class CarCameraSettings;
namespace kit::car {
class Camera;
}

class CarSwitch : public engine::Behaviour {
  ENGINE_COMPONENT(CarSwitch, engine::Behaviour)
 public:
  std::vector<engine::Ref<kit::car::Controller>> Cars;
  engine::Ref<kit::car::Camera> ChaseCam;  // follows the active car
  int currentCarIndex = 0;
  engine::Ref<CarCameraSettings> camManager;  // the active car's camera settings

  void Start() override;
  // With no cars these do nothing.
  void ActivateCar(int index);
  void NextCar();
  void PreviousCar();
  void EnableCarControl(const engine::Ref<kit::car::Controller>& car, bool state);

  static void Reflect(engine::TypeBuilder<CarSwitch>& t);
};
