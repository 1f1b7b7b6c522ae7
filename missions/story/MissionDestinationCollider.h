#pragma once
// A task mission's destination: the hero or a vehicle entering it fires the event content wires
// (the missions manager's DecreaseTaskCount).
#include "engine/core/Engine.h"

class MissionDestinationCollider : public engine::Behaviour {
  ENGINE_COMPONENT(MissionDestinationCollider, engine::Behaviour)
 public:
  engine::Event<> EventToInvoke;

  void OnTriggerEnter(engine::Collider& other) override;
};
