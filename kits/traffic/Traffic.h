#pragma once
// The town's traffic, as far as the hero reaches it today: the marker on a live traffic
// vehicle and the system that takes vehicles out of the traffic. Lanes, driving and the
// spawning ring around the player come with the traffic issue.
#include "engine/core/GameObject.h"
#include "kits/traffic/LaneNetwork.h"

namespace kit::traffic {

class Vehicle : public engine::Behaviour {
  ENGINE_COMPONENT(Vehicle, engine::Behaviour)
 public:
  bool isDriving = true;
};

class System : public engine::Behaviour {
  ENGINE_COMPONENT(System, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> player;
  int numberOfVehicles = 20;
  float minDistanceToAdd = 60;
  float removalDistance = 90;
  engine::Ref<LaneNetwork> lanes;  // the roads the vehicles drive on

  // Takes a live traffic vehicle out and destroys it; anything else is left alone.
  bool RemoveVehicle(engine::GameObject& vehicle);
  // The vehicle leaves traffic control and keeps rolling as a plain body.
  void StopDriving(engine::GameObject& vehicle);
  int removed() const { return removed_; }

 private:
  int removed_ = 0;
};

}  // namespace kit::traffic
