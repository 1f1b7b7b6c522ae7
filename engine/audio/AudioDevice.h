#pragma once
// The sound card, through SDL. Until it opens (and in headless runs) nothing is played and
// the published mixes are only kept; the game's audio state runs the same either way.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Float stereo at `wantRate` or whatever rate the device offers. False, with the reason,
  // when there is no device; the object then stays silent.
  bool Open(int wantRate, std::string& error);
  void Close();
  bool isOpen() const { return device_ != 0; }
  int rate() const { return rate_; }
  const std::string& driver() const { return driver_; }

  // Main thread: the mix the device plays from now on.
  void Publish(std::shared_ptr<const MixSnapshot> snapshot);
  std::shared_ptr<const MixSnapshot> latest() const;

  // Device thread.
  void Render(float* out, int frames);

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const MixSnapshot> latest_;
  MixerState mixer_;  // device thread only
  std::uint32_t device_ = 0;
  int rate_ = 48000;
  std::string driver_;
};

}  // namespace engine
