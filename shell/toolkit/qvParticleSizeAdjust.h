#pragma once
// Scales an effect's particles (a splash sized by how hard the hero hit the water): every
// particle system on the object and its children starts its particles at its configured size
// times a ratio.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

class qvParticleSizeAdjust : public qvBehaviour {
  ENGINE_COMPONENT(qvParticleSizeAdjust, qvBehaviour)
 public:
  // The configured sizes are taken at the first call, so an effect not yet enabled can be sized
  // and calls never compound. A negative or non-finite ratio changes nothing.
  void SetSizeRatio(float ratio);

  static void Reflect(engine::TypeBuilder<qvParticleSizeAdjust>& t);

 private:
  struct Configured {
    engine::Ref<engine::ParticleSystem> system;
    engine::MinMaxCurve startSize;
  };
  std::vector<Configured> configured_;
  bool taken_ = false;
};

}  // namespace com::tarvel::games
