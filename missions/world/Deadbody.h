#pragma once
// The parts of a lifeless body (a wreck, a fallen machine): each time it is switched on its rigid
// bodies get a random push and spin, and after DestroyTime (0: never) the object is removed.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

class Deadbody : public engine::Behaviour {
  ENGINE_COMPONENT(Deadbody, engine::Behaviour)
 public:
  float DestroyTime = 10;
  bool AddRandomForce = true;
  bool AddRandomTouque = true;
  engine::Vector3 Direction{0.1f, 1, 0.15f};
  float RandomMinForce = 50, RandomMaxForce = 100;
  float MinTorque = 50, MaxTorque = 100;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;  // the body's parts
  std::vector<engine::Ref<engine::Transform>> allpositions;  // unused

  void OnEnable() override;
  void offObj();

  static void Reflect(engine::TypeBuilder<Deadbody>& t);
};
