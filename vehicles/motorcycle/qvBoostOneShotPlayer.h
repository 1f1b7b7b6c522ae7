#pragma once
// One burst per boost press.
#include "engine/core/Ref.h"
#include "shell/toolkit/qvParticlePlayer.h"

namespace com::tarvel::games {

class qvMotorcycleInput;

class qvBoostOneShotPlayer : public qvParticlePlayer {
  ENGINE_COMPONENT(qvBoostOneShotPlayer, qvParticlePlayer)
 public:
  engine::Ref<qvMotorcycleInput> vcInput;
  bool trigger = false;  // this press has had its burst

  void Start() override;
  void OnUpdate(float dt);
};

}  // namespace com::tarvel::games
