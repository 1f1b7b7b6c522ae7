#pragma once
// Dust thrown up under the bike from walking pace on while the engine runs.
#include "engine/core/Ref.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace com::tarvel::games {

class qvMotorcycleInput;

class qvGroundSmokeEmitter : public qvParticleEmitter {
  ENGINE_COMPONENT(qvGroundSmokeEmitter, qvParticleEmitter)
 public:
  float speedThreshold = 5;  // km/h
  engine::Ref<qvMotorcycleInput> vcInput;
  bool isOnAction = false;

  void Start() override;
  void OnUpdate(float dt);

 private:
  void OnDead(engine::GameObject* bike);
  int deadListener = 0;
};

}  // namespace com::tarvel::games
