#pragma once
// A trigger point of an ambulance level: runs the interaction of whoever it answers to, when the
// level expects its kind of point next.
#include "engine/core/GameObject.h"
#include "missions/levels/LevelInteraction.h"

class CheckTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(CheckTrigger, engine::Behaviour)
 public:
  ::InteractionType InteractionType = ::InteractionType::Start;  // the kind it serves
  TriggerWith triggerWith = TriggerWith::Player;

  void OnTriggerEnter(engine::Collider& other) override;
};
