#pragma once
// The boost trail: plays while the rider boosts, stops when he lets go or the engine stops.
#include "engine/core/Ref.h"
#include "shell/toolkit/qvParticlePlayer.h"

namespace com::tarvel::games {

class qvMotorcycleInput;

class qvBoostPlayer : public qvParticlePlayer {
  ENGINE_COMPONENT(qvBoostPlayer, qvParticlePlayer)
 public:
  engine::Ref<qvMotorcycleInput> vcInput;
  bool isOnAction = false;  // the engine ran last frame
  bool isBoosting = false;  // the trail plays: Play only when boost turns on, so its sound runs on

  void Start() override;
  void OnUpdate(float dt);

 private:
  void OnDead(engine::GameObject* bike);
  int deadListener = 0;
};

}  // namespace com::tarvel::games
