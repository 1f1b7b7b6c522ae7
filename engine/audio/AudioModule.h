#pragma once
// The audio system of an engine: clip registry, playing sources, listener state and the
// output device. Added to the engine the first time anything audio is used.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioModule final : public Module {
 public:
  // The mixer's rate until a device asks for another.
  static constexpr int kDefaultRate = 48000;
  // Sounds beyond this many are dropped from the mix, least important first.
  static constexpr int kMaxMixedVoices = 64;

  // The current engine's module, added when missing.
  static AudioModule& Get();
  static AudioModule* Find();

  AudioModule();
  ~AudioModule() override;

  // Opens the sound output; the app calls it once at start. Headless runs, the dummy SDL
  // driver or a failed open leave the silent device (one log line). Later calls change
  // nothing. True when a real device plays.
  bool OpenDevice(bool headless);
  bool hasDevice() const { return device_.isOpen(); }
  int outputRate() const { return rate_; }

  // Clips by name: content/audio/<name>.wav or .ogg when shipped, else synthesised; cached.
  AudioClipPtr GetClip(const std::string& name);

  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // The listener the mix is placed around: the first one enabled and still active.
  AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

  // What the device plays from (also kept without a device), rebuilt at the end of each frame.
  std::shared_ptr<const MixSnapshot> snapshot() const { return device_.latest(); }
  MixSnapshot BuildSnapshot() const;

  // Called by the components.
  void AddSource(AudioSource& source);
  void RemoveSource(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  std::uint64_t NextVoiceId() { return ++voiceIds_; }
  const std::vector<AudioSource*>& sources() const { return sources_; }

  void OnEndOfFrame() override;
  void OnObjectsDestroyed() override;

 private:
  void Advance();
  void Publish();

  Engine* engine_ = nullptr;
  int frameCallback_ = 0;
  double lastUnscaledTime_ = 0;
  bool deviceRequested_ = false;
  int rate_ = kDefaultRate;
  AudioDevice device_;

  std::unordered_map<std::string, AudioClipPtr> clips_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  bool warnedListeners_ = false;
  float masterVolume_ = 1;
  bool paused_ = false;
  std::uint64_t voiceIds_ = 0;
};

// Clips by name for content and game code.
struct AudioClips {
  static AudioClipPtr Get(const std::string& name) { return AudioModule::Get().GetClip(name); }
};

}  // namespace engine
