#pragma once
// The hero's (or the ambulance's) part in an ambulance level: lets the level's trigger points know
// who reached them, and runs the level's step for the point reached.
#include "engine/core/GameObject.h"

// The kinds of trigger point, in the order a level visits them.
enum class InteractionType { Start = 0, AtPickedPoint = 1, FromPickedPoint = 2, Patient = 3, DropPoint = 4, PatientDropInVehicle = 5 };
// Who a trigger point answers to.
enum class TriggerWith { Player = 0, Vehicle = 1 };

class LevelInteractionBase : public engine::Behaviour {
  ENGINE_COMPONENT(LevelInteractionBase, engine::Behaviour)
 public:
  TriggerWith triggerWith = TriggerWith::Player;
  virtual void Interaction() {}
};

class LevelInteraction : public LevelInteractionBase {
  ENGINE_COMPONENT(LevelInteraction, LevelInteractionBase)
 public:
  // The step for the current level's expected kind of point; then the next kind.
  void Interaction() override;
};
