#pragma once
// On traffic cars and parked-car triggers: the copies a car turns into. The hero reads it; the
// traffic issue fills it in.
#include "engine/core/GameObject.h"

class TrafficCarSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(TrafficCarSpawner, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> NewTrafficCar;  // the drivable copy the hero enters
  engine::Ref<engine::GameObject> DummyCar;       // the wreck copy a grabbed or blasted car becomes
  int CarCount = 0;                               // picture index in the reward panels
};
