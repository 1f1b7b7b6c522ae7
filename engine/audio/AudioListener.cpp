/*
 * Forwards master volume and pause to the audio module, and keeps this listener on the module's
 * list from enable until disable, destroy or destruction. registered_ makes repeated enable or
 * disable calls do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"

namespace engine {

AudioListener::~AudioListener() {
  // Find, unlike Get, does not create a module during teardown.
  if (registered_)
    if (AudioModule* m = AudioModule::Find()) m->RemoveListener(*this);
}

float AudioListener::volume() { return AudioModule::Get().masterVolume(); }
void AudioListener::SetVolume(float volume) { AudioModule::Get().SetMasterVolume(volume); }
bool AudioListener::pause() { return AudioModule::Get().paused(); }
void AudioListener::SetPause(bool paused) { AudioModule::Get().SetPaused(paused); }

void AudioListener::EngineEnable() {
  if (registered_) return;
  AudioModule::Get().AddListener(*this);
  registered_ = true;
}

void AudioListener::EngineDisable() {
  if (!registered_) return;
  if (AudioModule* m = AudioModule::Find()) m->RemoveListener(*this);
  registered_ = false;
}

void AudioListener::EngineDestroy() { EngineDisable(); }

}  // namespace engine
