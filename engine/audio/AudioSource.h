#pragma once
// Plays clips on an object: its own clip (play, pause, loop, seek) plus overlapping
// one-shots. The state the game reads advances on the main thread with unscaled time.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioModule;
struct MixVoice;

class AudioSource : public Behaviour {
  ENGINE_COMPONENT(AudioSource, Behaviour)
 public:
  AudioSource() = default;
  // Copies the settings, not the playback.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;
  static void Reflect(TypeBuilder<AudioSource>& t);

  const AudioClipPtr& clip() const { return clip_; }
  // A new clip stops the current playback.
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  // Speed and duration; clamped to [0.01, 3] (no reverse playback).
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // Plays whenever the source becomes enabled and active.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // 0 = flat 2-D, 1 = placed in 3-D relative to the listener.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float metres);
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float metres);
  // 0 most important … 256 least; decides which sounds drop out when too many play.
  int priority() const { return priority_; }
  void SetPriority(int priority);

  // Playback position of the clip in seconds / sample frames.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);
  // True while the clip or any one-shot sounds; false while paused.
  bool isPlaying() const;

  // Starts the clip from the beginning.
  void Play();
  // Starts the clip after `delay` seconds of audio time (isPlaying is true meanwhile).
  void PlayDelayed(float delay);
  // Stops the clip and every one-shot; time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();
  // Overlapping sound; the clip and time are untouched.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  // A temporary object at `position` plays the clip fully placed and removes itself when done.
  static void PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1.0f);

  // Engine side (the audio module).
  void AdvanceAudio(double seconds);
  void AppendVoices(std::vector<MixVoice>& out) const;
  bool temporary() const { return temporary_; }
  int voiceCount() const { return static_cast<int>(oneShots_.size()) + (main_.active ? 1 : 0); }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;

 private:
  struct Voice {
    std::uint64_t id = 0;
    std::uint32_t generation = 0;
    AudioClipPtr clip;
    double position = 0;  // sample frames
    double delay = 0;     // seconds before it starts
    float volume = 1;
    bool active = false;
  };
  bool CanPlay(const char* what);
  bool AdvanceVoice(Voice& v, double seconds, bool loop) const;
  AudioModule& Module();

  AudioClipPtr clip_;
  float volume_ = 1, pitch_ = 1, spatialBlend_ = 0, minDistance_ = 1, maxDistance_ = 500;
  int priority_ = 128;
  bool loop_ = false, mute_ = false, playOnAwake_ = true;

  Voice main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
  bool temporary_ = false;
  bool registered_ = false;
  bool warnedDisabled_ = false;  // each warning once per source: game code may retry every frame
  bool warnedNoClip_ = false;
};

}  // namespace engine
