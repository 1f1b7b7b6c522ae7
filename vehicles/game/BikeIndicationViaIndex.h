#pragma once
// On a parked dummy bike: the drivable bike that takes its place when the hero gets on.
#include "engine/core/GameObject.h"

class BikeIndicationViaIndex : public engine::Behaviour {
  ENGINE_COMPONENT(BikeIndicationViaIndex, engine::Behaviour)
 public:
  int index = 0;  // the bike's number; nothing reads it
  engine::Ref<engine::GameObject> realBikeObject;
};
