/*
 * Keeps the game's view of what a source plays: one main voice plus a list of one-shots, each with
 * its own position. AudioModule calls AdvanceAudio to move the positions and AppendVoices to copy
 * them into the snapshot. The device runs its own cursors and takes a position from here only when
 * a voice's id or generation is new to it. A source is registered while enabled; disabling stops
 * all its voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Frame deltas arrive as sums of doubles; a microsecond of slack ends a clip on the frame
// its length is reached rather than one later.
constexpr double kEndSlackSeconds = 1e-6;
// A source spamming long one-shots keeps only the newest.
constexpr std::size_t kMaxOneShotsPerSource = 32;

// NaN gives the fallback: the setters pass the current value and so ignore it, while PlayOneShot
// passes 0 and plays silently.
float Clamp01(float v, float fallback) { return std::isnan(v) ? fallback : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Copies settings only. Voices, pause and registration stay at their defaults, so a copy starts
// silent and registers itself when enabled.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_),
      priority_(other.priority_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() {
  if (registered_)
    if (AudioModule* m = AudioModule::Find()) m->RemoveSource(*this);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Op("Play", &AudioSource::Play);
  t.Op("PlayDelayed", &AudioSource::PlayDelayed);
  t.Op("Stop", &AudioSource::Stop);
  t.Op("Pause", &AudioSource::Pause);
  t.Op("UnPause", &AudioSource::UnPause);
}

AudioModule& AudioSource::Module() { return AudioModule::Get(); }

// ---------------------------------------------------------------- settings

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing. A different one drops the main voice, while
  // one-shots play on.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  main_ = Voice{};
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp01(volume, volume_); }

void AudioSource::SetPitch(float pitch) {
  if (std::isnan(pitch)) return;
  // The positive floor keeps playback moving forwards; both the mixer and AdvanceVoice handle only
  // the far end of a clip.
  pitch_ = std::clamp(pitch, 0.01f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamp01(blend, spatialBlend_); }

void AudioSource::SetMinDistance(float metres) {
  if (std::isnan(metres)) return;
  minDistance_ = std::max(metres, 0.01f);
  // Keeps maximum at or above minimum: raising the minimum to 10 when the maximum is 5 lifts the
  // maximum to 10.
  maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::SetMaxDistance(float metres) {
  if (std::isnan(metres)) return;
  maxDistance_ = std::max(metres, minDistance_);
}

void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

// ---------------------------------------------------------------- position

float AudioSource::time() const {
  const AudioClipPtr& c = main_.clip ? main_.clip : clip_;
  if (!c || c->frequency() <= 0) return 0;
  return static_cast<float>(main_.position / c->frequency());
}

void AudioSource::SetTime(float seconds) {
  const AudioClipPtr& c = main_.clip ? main_.clip : clip_;
  if (!c) return;
  if (std::isnan(seconds)) seconds = 0;
  // Clamped to the clip, then rounded to the nearest frame: 0.5 s at 48000 Hz is frame 24000.
  SetTimeSamples(static_cast<int>(std::lround(std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(c->length())) *
                                              c->frequency())));
}

int AudioSource::timeSamples() const { return static_cast<int>(main_.position); }

void AudioSource::SetTimeSamples(int samples) {
  const AudioClipPtr& c = main_.clip ? main_.clip : clip_;
  if (!c) return;
  main_.position = std::clamp(samples, 0, c->samples());
  // Without a new generation the mixer would keep its own cursor and ignore the seek.
  ++main_.generation;
}

// Also true while a delayed start is waiting, since the voice is active from the moment of the
// call.
bool AudioSource::isPlaying() const { return !paused_ && (main_.active || !oneShots_.empty()); }

// ---------------------------------------------------------------- control

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  if (!warnedDisabled_) {
    Log::Warning("AudioSource '" + gameObject().name() + "': " + what + " on a disabled audio source", this);
    warnedDisabled_ = true;
  }
  return false;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delay) {
  if (!CanPlay("Play")) return;
  // The pause flag covers the whole source, so this also resumes paused one-shots.
  paused_ = false;
  if (!clip_ || clip_->samples() == 0) {
    main_ = Voice{};
    return;
  }
  // A fresh id gives the mixer no old cursor to continue from, so a restart really begins at the
  // start.
  main_.id = Module().NextVoiceId();
  main_.clip = clip_;
  // A position set before Play is discarded here.
  main_.position = 0;
  main_.delay = std::isnan(delay) ? 0.0 : std::max(0.0, static_cast<double>(delay));
  main_.volume = 1;
  main_.active = true;
}

void AudioSource::Stop() {
  main_ = Voice{};
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) {
    if (!warnedNoClip_) Log::Warning("AudioSource '" + gameObject().name() + "': PlayOneShot without a clip", this);
    warnedNoClip_ = true;
    return;
  }
  if (!CanPlay("PlayOneShot") || clip->samples() == 0) return;
  // One-shots are appended in order, so the front is the oldest.
  if (oneShots_.size() >= kMaxOneShotsPerSource) oneShots_.erase(oneShots_.begin());
  Voice v;
  v.id = Module().NextVoiceId();
  v.clip = clip;
  v.volume = Clamp01(volumeScale, 0.0f);
  v.active = true;
  oneShots_.push_back(std::move(v));
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume) {
  if (!clip) {
    Log::Warning("AudioSource: PlayClipAtPoint without a clip");
    return;
  }
  GameObject& go = GameObject::Create("One shot audio");
  go.transform().SetPosition(position);
  AudioSource& s = go.AddComponent<AudioSource>();
  s.clip_ = clip;
  s.spatialBlend_ = 1;
  s.SetVolume(volume);
  s.temporary_ = true;
  s.playOnAwake_ = true;  // made while a scene is built: plays when it wakes
  // An enabled source starts here; one that is not yet active is started by EngineEnable through
  // playOnAwake_.
  if (s.isActiveAndEnabled()) s.Play();
}

// ---------------------------------------------------------------- engine side

void AudioSource::EngineEnable() {
  AudioModule& m = Module();
  if (!registered_) {
    m.AddSource(*this);
    registered_ = true;
  }
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::EngineDisable() {
  // Positions are lost on disabling; enabling again plays from the start, and only with
  // playOnAwake_ set.
  Stop();
  if (registered_) {
    if (AudioModule* m = AudioModule::Find()) m->RemoveSource(*this);
    registered_ = false;
  }
}

void AudioSource::EngineDestroy() { EngineDisable(); }

// Moves one voice on and returns false once it has finished. Delay is counted in plain seconds,
// unaffected by pitch.
bool AudioSource::AdvanceVoice(Voice& v, double seconds, bool loop) const {
  double t = seconds;
  if (v.delay > 0) {
    if (t < v.delay - kEndSlackSeconds) {
      v.delay -= t;
      return true;
    }
    // Time left after the delay is played: 0.004 s of delay in a 0.016 s step leaves 0.012 s of
    // sound.
    t = std::max(0.0, t - v.delay);
    v.delay = 0;
  }
  const AudioClip& c = *v.clip;
  const double n = c.samples();
  if (n <= 0) return false;
  // In clip frames: 0.5 s at pitch 2 moves a 48000 Hz clip by 48000 frames.
  v.position += t * pitch_ * c.frequency();
  const double slack = kEndSlackSeconds * c.frequency();
  if (v.position >= n - slack) {
    if (!loop) return false;
    v.position = std::fmod(v.position, n);
    // A loop landing within the slack of either end snaps to 0, so rounding errors do not leave it
    // just before the seam.
    if (v.position >= n - slack) v.position = 0;
    if (v.position < slack) v.position = 0;
  }
  return true;
}

void AudioSource::AdvanceAudio(double seconds) {
  if (paused_ || seconds <= 0) return;
  if (main_.active && !AdvanceVoice(main_, seconds, loop_)) {
    // The clip stays in the voice, so time() reads 0 after a natural end and isPlaying() no longer
    // counts it.
    main_.active = false;
    main_.position = 0;
    ++main_.generation;
  }
  // remove_if keeps the order of the survivors, so the oldest one-shot stays in front for
  // PlayOneShot to drop.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](Voice& v) { return !AdvanceVoice(v, seconds, false); }),
                  oneShots_.end());
}

// The main voice goes first, so it is the last to be cut when the module trims a source to its
// voice budget.
void AudioSource::AppendVoices(std::vector<MixVoice>& out) const {
  if (main_.active) {
    MixVoice v;
    v.id = main_.id;
    v.generation = main_.generation;
    v.clip = main_.clip;
    v.position = main_.position;
    v.loop = loop_;
    // A delayed voice is published but held, so the device keeps its cursor at the start until the
    // delay has run out.
    v.held = paused_ || main_.delay > 0;
    out.push_back(std::move(v));
  }
  for (const Voice& s : oneShots_) {
    MixVoice v;
    v.id = s.id;
    v.generation = s.generation;
    v.clip = s.clip;
    v.position = s.position;
    v.volume = s.volume;
    v.held = paused_;
    out.push_back(std::move(v));
  }
}

}  // namespace engine
