#pragma once
// Drives every particle system of an effect object (exhaust, wheel smoke, wind, bubbles):
// its owner turns emission up, down or off and bursts particles, with an optional sound.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "shell/toolkit/qvBehaviour.h"

namespace com::tarvel::games {

struct Burst {
  float burstConstant = 0;
  float burstConstantMin = 0, burstConstantMax = 0;
  engine::ParticleSystemCurveMode mode = engine::ParticleSystemCurveMode::Constant;
};

// A system's configured emission, kept while the owner changes it.
struct Emission {
  float rateOverTimeMultiplier = 0;
  float rateOverDistanceMultiplier = 0;
  std::vector<Burst> bursts;

  static Emission Of(const engine::ParticleSystem& system);
};

namespace particles {
// The rate a curve stands for, and setting it (constants, a two-constant range or a curve).
float RateOf(const engine::MinMaxCurve& curve);
void SetRate(engine::MinMaxCurve& curve, float rate);
// Particles one cached burst gives at `multiplier`; 0 for count forms that cannot burst.
int BurstCount(const Burst& burst, float multiplier);
void SetEmission(engine::ParticleSystem& system, bool on);
}  // namespace particles

class qvParticleEmitter : public qvBehaviour {
  ENGINE_COMPONENT(qvParticleEmitter, qvBehaviour)
 public:
  float randomPitchRange = 0.2f;
  std::vector<engine::AudioClipPtr> audioClipList;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  std::vector<Emission> emissons;

  void OnEnable() override;

  virtual void PlayOneShot();
  virtual void SetStartSpeed(float speed);
  virtual void SetStartSize(float size);
  virtual void SetRateOverTime(float multiplier);
  virtual void EmitMultiply(float multiplier);
  virtual void Emit(float value);

  static void Reflect(engine::TypeBuilder<qvParticleEmitter>& t);
};

}  // namespace com::tarvel::games
