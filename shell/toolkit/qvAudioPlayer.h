#pragma once
// Plays sounds on one audio source with a slightly random pitch. The source is shared by
// every play, so a new sound replaces the one playing.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvAudioPlayer : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvAudioPlayer, kit::chr::Behaviour)
 public:
  engine::Ref<engine::AudioSource> Source;
  float volume = 1;
  float pitchRange = 0.2f;  // pitch varies by up to this much around 1
  bool loop = false;

  bool IsPlaying() const { return Source && Source->isPlaying(); }

  virtual void Play() = 0;
  virtual void Play(const engine::AudioClipPtr& clip);
  virtual void Play(const engine::AudioClipPtr& clip, float range, float playVolume);
  virtual void StopAudio();

  static void Reflect(engine::TypeBuilder<qvAudioPlayer>& t) {
    t.Lambda("Play", engine::ArgKind::None, [](qvAudioPlayer& p, const engine::OpArg&) { p.Play(); })
        .Op("StopAudio", &qvAudioPlayer::StopAudio);
  }

 protected:
  static float RandomPitch(float range);
  virtual void Play(const engine::AudioClipPtr& clip, float pitch, bool playLoop, float playVolume);
};

}  // namespace com::tarvel::games
