#pragma once
// Plays a one-off effect (splash, explosion, boost) with its sound, and can end it by itself:
// deactivated for pooled effects, destroyed otherwise.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "shell/toolkit/qvBehaviour.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace com::tarvel::games {

class qvParticlePlayer : public qvBehaviour {
  ENGINE_COMPONENT(qvParticlePlayer, qvBehaviour)
 public:
  static constexpr float kEndCheckInterval = 0.1f;

  bool useAutoDestroy = false;
  bool onlyDeactivate = true;
  std::vector<engine::AudioClipPtr> audioClipList;
  bool waitForAudio = true;
  engine::Event<> OnFinishAction;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  int particleCount = 0;
  std::vector<Emission> emissons;
  engine::Ref<engine::AudioSource> audioSource;

  void OnEnable() override;

  virtual void Play();
  virtual void Emit(float multiplier);
  virtual void Stop();
  virtual engine::Routine CheckIfAlive();

  static void Reflect(engine::TypeBuilder<qvParticlePlayer>& t);

 private:
  engine::RoutineHandle endCheckRoutine;
};

}  // namespace com::tarvel::games
