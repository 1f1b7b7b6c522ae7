#pragma once
// The hit detector in the thief's car's trigger: one hit per contact by the player's car, each
// taking damageValue off the thief's health and the mission's health bar, and slowing the car
// while the player's car stays against it.
#include <vector>

#include "engine/core/GameObject.h"

namespace kit::car {
class AIDriver;
}
class ChaseCar;

class DetectPlayerChaseMission : public engine::Behaviour {
  ENGINE_COMPONENT(DetectPlayerChaseMission, engine::Behaviour)
 public:
  engine::Ref<ChaseCar> chaseCar;
  bool isTriggerExit = true;  // no hit in progress
  float totalHealth = 1;      // not read
  float damageValue = 0.25f;
  float currentHealt = 1;
  engine::Ref<kit::car::AIDriver> carController;
  float originalSpeed = 60, afterHitSpeed = 25;  // km/h

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The player's colliders in the trigger: a car touches with several, and one ram lasts until
  // the last of them has left.
  std::vector<engine::Ref<engine::Collider>> inside_;
};
