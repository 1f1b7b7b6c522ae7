#pragma once
// A parked creature or vehicle the hero may be offered: which kind it is, its number and whether
// the hero has taken it. The hero's prompts read it; its distance culling comes with the missions.
#include "engine/core/GameObject.h"

class DummyRobots : public engine::Behaviour {
  ENGINE_COMPONENT(DummyRobots, engine::Behaviour)
 public:
  bool RobotBool = false, DinoBool = false, BullBool = false, GorillaBool = false, HelicopterBool = false,
       CrocodileBool = false, BoatBool = false, TramBool = false;
  bool WarZoneModeBool = false;  // the warzone's entrance marker
  int Count = 0;          // the kind's number, for its picture and its copy
  bool PickedUp = false;  // the hero has taken it
};
