#pragma once
// The finish of a mega-ramp or car-parking course: the car controls give way to the finish
// camera and confetti, and the success panel follows with an advert.
#include <vector>

#include "engine/core/GameObject.h"

class FinishPointHandler : public engine::Behaviour {
  ENGINE_COMPONENT(FinishPointHandler, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> FinishPointCamera;
  std::vector<engine::Ref<engine::GameObject>> FinishPointConfetti;

  static constexpr float kMegaRampPanelDelay = 2, kCarParkingPanelDelay = 3;

  void FinishPoint();
  void FinishPointCarParking();
  void EnableFInsihPointPannel();
  void EnableFInsihPointPannelCarParking();

  static void Reflect(engine::TypeBuilder<FinishPointHandler>& t);

 private:
  void Finish();
};
