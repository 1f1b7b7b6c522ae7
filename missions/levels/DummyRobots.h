#pragma once
// A parked creature, vehicle or mode entrance the hero may take: which kind it is, its number and
// whether the hero has taken it. The hero's prompts read it; the distance culling switches only
// marked objects back on. A bull or gorilla takes up its idle pose each time it is switched on.
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

class DummyRobots : public engine::Behaviour {
  ENGINE_COMPONENT(DummyRobots, engine::Behaviour)
 public:
  int Count = 0;  // the kind's number, for its picture and its copy
  bool RobotBool = false, DinoBool = false, BullBool = false, GorillaBool = false, HelicopterBool = false,
       CrocodileBool = false, BoatBool = false, TramBool = false, DolphinBool = false, SharkBool = false;
  bool PickedUp = false;        // the hero has taken it
  bool FreeHeliCopter = false;  // a helicopter taken without a video
  // Mission and mode offers.
  bool CarMissionBool = false, CrocodileMissionBool = false, BottleModeBool = false, CarParkingModeBool = false,
       MegaRampModeBool = false, HeliCopterMissionBool = false, BoatMissionBool = false, DuckModeBool = false,
       WarZoneModeBool = false, TankMissionBool = false;
  engine::Ref<engine::Animator> BullAnimator, GorillaAnimator;  // found among the children when switched on

  void OnEnable() override;
};
