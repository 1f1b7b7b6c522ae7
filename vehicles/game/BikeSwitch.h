#pragma once
// Keeps one bike of a fixed set active and driveable, with the bike camera on it.
#include <vector>

#include "engine/core/GameObject.h"

class BikeSwitch : public engine::Behaviour {
  ENGINE_COMPONENT(BikeSwitch, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> Bikes;  // each carries a BikeControl
  engine::Ref<engine::Transform> MyCamera;             // carries the BikeCamera
  int bikeCount = 0;                                   // the active bike

  void Start() override;
  // With no bikes these do nothing.
  void CurrentBikeActive(int index);
  void NextBike();
  void PreviousBike();

  static void Reflect(engine::TypeBuilder<BikeSwitch>& t);
};
