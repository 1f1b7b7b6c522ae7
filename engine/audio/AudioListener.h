#pragma once
// The ears of the scene, usually on the camera. Master volume and the global pause are
// statics, as game code reaches them without a listener at hand.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
  ENGINE_COMPONENT(AudioListener, Behaviour)
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& other) : Behaviour(other) {}
  ~AudioListener() override;

  // Master volume, clamped to [0, 1].
  static float volume();
  static void SetVolume(float volume);
  // Pauses every source where it is (an advert on screen); false resumes them.
  static bool pause();
  static void SetPause(bool paused);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
