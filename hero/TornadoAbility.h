#pragma once
// A tornado in the town: every traffic car that comes within its radius leaves traffic, is pulled
// to the centre, spun up a rising spiral for a few seconds and flung outward. One routine per car;
// a car whose body is gone or turns kinematic is let go.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class TornadoAbility : public engine::Behaviour {
  ENGINE_COMPONENT(TornadoAbility, engine::Behaviour)
 public:
  float pullRadius = 10;
  float pullForce = 10;   // towards the centre, then towards the rising spin point
  float spinForce = 100;  // tangential, while spinning
  float pushForce = 50;   // outward impulse at release
  float spinDuration = 3;
  float liftForce = 5;  // upward while pulled in
  float maxHeight = 20;  // of the spin point above the tornado at the end of the spin
  std::string TrafficCarTag = "TrafficCar";
  std::vector<engine::Ref<engine::Rigidbody>> vehicles;  // cars being handled, each once
  int caught = 0;  // cars caught since the start, for the run's report

  void Update() override;
  // One catch pass (the body of Update).
  void CatchCars();
  bool Holds(const engine::Rigidbody& body) const;

 private:
  engine::Routine HandleCar(engine::Ref<engine::Rigidbody> body);
  void Forget(const engine::Ref<engine::Rigidbody>& body);
};
