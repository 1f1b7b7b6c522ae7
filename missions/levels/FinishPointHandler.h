#pragma once
// A challenge level's finish: its camera. What the hero's level ends reach of it; the finish
// itself comes with the missions.
#include "engine/core/GameObject.h"

class FinishPointHandler : public engine::Behaviour {
  ENGINE_COMPONENT(FinishPointHandler, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> FinishPointCamera;
};
