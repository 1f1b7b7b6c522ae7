#pragma once
// A straight-flying missile: each frame it looks along its path for the nearest of its targets
// it would reach this frame; on a hit it leaves the damage number and an impact effect there and
// is gone. It also expires after its lifespan on the physics clock.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class Missile : public engine::Behaviour {
  ENGINE_COMPONENT(Missile, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::Collider>> enemies;  // possible targets; destroyed ones are skipped
  float speed = 0;     // m/s
  float damage = 0;    // the number shown on a hit
  engine::Ref<engine::Behaviour> abc;  // not used
  float lifespan = 0;  // seconds of physics clock
  float startTime = 0;
  engine::Ref<engine::Transform> hitReport;    // template carrying the Hit text
  engine::Ref<engine::Transform> particleHit;  // template of the impact effect

  void Start() override;
  void Update() override;

 private:
  void OnHit(engine::Collider& target);
};
