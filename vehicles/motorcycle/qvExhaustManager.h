#pragma once
// The exhaust: its emitters smoke harder, faster and bigger with the throttle at low throttle
// and with the speed above it; nothing with the engine off.
#include <vector>

#include "engine/core/Ref.h"
#include "shell/toolkit/qvBehaviour.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace com::tarvel::games {

class qvMotorcycleInput;

class qvExhaustManager : public qvBehaviour {
  ENGINE_COMPONENT(qvExhaustManager, qvBehaviour)
 public:
  float throttleInputThreshold = 0.35f;  // from here the speed drives the smoke
  qvFloatMinMax emissionMinMax{5, 50, 0};
  qvFloatMinMax sizeMinMax{2.5f, 5, 0};
  qvFloatMinMax speedMinMax{0.5f, 4, 0};
  std::vector<engine::Ref<qvParticleEmitter>> exhaustEmitters;
  engine::Ref<qvMotorcycleInput> vcInput;

  void Start() override;
  void OnUpdate(float dt);

 private:
  // Sets the rate without the emitter's one-shot (it would sound every frame); the clip plays
  // only when the smoke switches on.
  void EmitRate(qvParticleEmitter& emitter, float rate);
  std::vector<bool> emitting;
};

}  // namespace com::tarvel::games
