#pragma once
// A rocket that turns toward its target homingDelay seconds after it starts, and explodes or
// flies on straight once it passes it.
#include "vehicles/weapons/qvVWRocketProjectile.h"

namespace com::tarvel::games {

class qvVWHomingRocketProjectile : public qvVWRocketProjectile {
  ENGINE_COMPONENT(qvVWHomingRocketProjectile, qvVWRocketProjectile)
 public:
  float homingDelay = 0.3f;
  float homingSpeed = 1;
  float homingDelayTimer = 0;

  void FixedUpdate() override;
  // One physics step of steering; the cast for hits follows in FixedUpdate.
  void Steer(float dt);
};

}  // namespace com::tarvel::games
