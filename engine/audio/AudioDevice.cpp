#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
void DeviceCallback(void* user, Uint8* stream, int len) {
  auto* device = static_cast<AudioDevice*>(user);
  device->Render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(int wantRate, std::string& error) {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = wantRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &DeviceCallback;
  want.userdata = this;
  // SDL converts format and channel count for us; only the rate and block size follow the device.
  SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (id == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "unknown";
  rate_ = have.freq;
  device_ = id;
  SDL_PauseAudioDevice(id, 0);
  return true;
}

void AudioDevice::Close() {
  if (!device_) return;
  // Waits for a running callback, so nothing mixes after this.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Publish(std::shared_ptr<const MixSnapshot> snapshot) {
  std::lock_guard<std::mutex> lock(mutex_);
  latest_.swap(snapshot);
  // The old snapshot is released here, on the main thread, unless the device still holds it.
}

std::shared_ptr<const MixSnapshot> AudioDevice::latest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return latest_;
}

void AudioDevice::Render(float* out, int frames) {
  std::shared_ptr<const MixSnapshot> snap = latest();
  if (!snap) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    return;
  }
  Mix(*snap, mixer_, out, frames, rate_);
}

}  // namespace engine
