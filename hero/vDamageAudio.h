#pragma once
// On a melee AI character: a damage sound per blow taken, never two at once, and after death the
// character is made whole and put away 5 s later.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}
namespace com::tarvel::games {
class qvControlAIMelee;
}

class vDamageAudio : public engine::Behaviour {
  ENGINE_COMPONENT(vDamageAudio, engine::Behaviour)
 public:
  engine::Ref<engine::AudioSource> collisionSource;
  std::vector<engine::AudioClipPtr> damageAudioClips;
  engine::Ref<com::tarvel::games::qvControlAIMelee> ai;

  static constexpr float kDeathDelay = 5;

  void Start() override;
  void OnReceiveDamage();
  void Dead();
  void DeathDelay();

  static void Reflect(engine::TypeBuilder<vDamageAudio>& t);
};
