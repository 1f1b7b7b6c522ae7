#pragma once
// A shattered bottle: its pieces thrown apart, the whole gone after a while.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

class BrokenBottle : public engine::Behaviour {
  ENGINE_COMPONENT(BrokenBottle, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> pieces;  // each with a rigid body
  float velMultiplier = 2;
  float timeBeforeDestroying = 60;

  // Each piece's velocity: every axis drawn from 0 to 1, times velMultiplier.
  void RandomVelocities();

  void Start() override;
  static void Reflect(engine::TypeBuilder<BrokenBottle>& t);
};
