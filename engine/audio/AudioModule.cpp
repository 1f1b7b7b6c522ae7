/*
 * Connects the game's audio components to the output device. At each frame's start Advance moves
 * the sources' clocks; at its end BuildSnapshot copies what they play into a MixSnapshot, which
 * Publish hands to the device. Sources and listeners are held as raw pointers, so they must take
 * themselves off the lists before they die. Clips are found by name in a cache, then as files,
 * then synthesised.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Clip names come from content; only plain relative names may reach the file system.
bool SafeFileName(const std::string& name) {
  // Inner slashes pass, so a name can reach a subfolder, but two dots in a row are refused
  // anywhere, even in "a..b".
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (c == '\\' || c == '\0' || c == ':') return false;
  return true;
}
}  // namespace

AudioModule& AudioModule::Get() {
  Engine& e = Engine::Current();
  if (AudioModule* m = e.GetModule<AudioModule>()) return *m;
  return e.AddModule(std::make_unique<AudioModule>());
}

// Returns null without an engine or module and never creates one, which is why components use it
// when unregistering.
AudioModule* AudioModule::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<AudioModule>() : nullptr;
}

AudioModule::AudioModule() : engine_(&Engine::Current()) {
  lastUnscaledTime_ = engine_->clock().unscaledTime;
  // After the clock, also while the app is suspended: sounds go on under an advert.
  frameCallback_ = engine_->AddFrameBeginCallback([this] { Advance(); });
}

AudioModule::~AudioModule() {
  device_.Close();
  // The callback captures `this`, so it must not outlive the module.
  engine_->RemoveFrameBeginCallback(frameCallback_);
}

bool AudioModule::OpenDevice(bool headless) {
  if (deviceRequested_) return device_.isOpen();
  // Set before the outcome is known, so a failed or headless open is not tried again.
  deviceRequested_ = true;
  if (headless) {
    Log::Info("Audio: headless run, no sound output");
    return false;
  }
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::strcmp(driver, "dummy") == 0) {
    Log::Info("Audio: SDL_AUDIODRIVER=dummy, no sound output");
    return false;
  }
  std::string error;
  if (!device_.Open(kDefaultRate, error)) {
    Log::Warning("Audio: no output device (" + error + "), playing silently");
    return false;
  }
  // Clips requested from here on are made at the device's rate; those already cached keep theirs
  // and are resampled by the mixer.
  rate_ = device_.rate();
  Log::Info("Audio: " + device_.driver() + " output at " + std::to_string(rate_) + " Hz");
  // Gives the device something to play before the first end of frame; until then Render writes
  // silence.
  Publish();
  return true;
}

AudioClipPtr AudioModule::GetClip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (name.empty()) {
    Log::Warning("Audio: a clip was asked for without a name");
    return nullptr;
  }
  AudioClipPtr clip;
  if (SafeFileName(name)) {
    const std::string base = Application::contentPath() + "/audio/" + name;
    // The first file that exists settles the search: if a .wav fails to load, an .ogg beside it is
    // not tried.
    for (const char* ext : {".wav", ".ogg"}) {
      const std::string path = base + ext;
      if (!Application::FileExists(path)) continue;
      clip = AudioClip::LoadFile(path, name, rate_);
      if (clip->loadState() == AudioDataLoadState::Failed) clip.reset();  // logged; made up below
      break;
    }
  }
  if (!clip) clip = AudioSynth::Make(name, rate_);
  // Cached whatever its origin, so a file that failed is not read again on the next request.
  clips_[name] = clip;
  return clip;
}

void AudioModule::SetMasterVolume(float volume) {
  // std::clamp would return NaN unchanged and spoil the whole mix.
  if (std::isnan(volume)) return;
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- components

void AudioModule::AddSource(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioModule::RemoveSource(AudioSource& source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioModule::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) return;
  // Order matters: the front entry is the active listener, and the next takes over when it is
  // removed.
  listeners_.push_back(&listener);
  if (listeners_.size() > 1 && !warnedListeners_) {
    warnedListeners_ = true;
    Log::Warning("AudioListener: " + std::to_string(listeners_.size()) + " active listeners, hearing from '" +
                 listeners_.front()->gameObject().name() + "'");
  }
}

void AudioModule::RemoveListener(AudioListener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

// ---------------------------------------------------------------- frame

void AudioModule::Advance() {
  const double now = engine_->clock().unscaledTime;
  const double dt = now - lastUnscaledTime_;
  // Updated before the early return, so time spent paused is not delivered as one large step on
  // resuming.
  lastUnscaledTime_ = now;
  if (paused_ || !(dt > 0)) return;
  // sources_ must not change during this loop, since adding or removing an entry would invalidate
  // the iteration.
  for (AudioSource* s : sources_) {
    s->AdvanceAudio(dt);
    // PlayClipAtPoint's object goes once its sound has finished (not when merely paused).
    if (s->temporary() && s->voiceCount() == 0 && !s->gameObject().IsPendingDestroy()) Destroy(&s->gameObject());
  }
}

// Reads the components and copies their state, sharing only the clips, so the device thread can
// mix without touching game objects.
MixSnapshot AudioModule::BuildSnapshot() const {
  MixSnapshot snap;
  snap.masterVolume = masterVolume_;
  snap.paused = paused_;
  SpatialInput place;
  if (AudioListener* l = activeListener()) {
    place.hasListener = true;
    place.listener = l->transform().position();
    place.listenerRight = l->transform().right();
  }
  struct Ranked {
    int priority;
    float loudness;
    MixSource source;
  };
  std::vector<Ranked> ranked;
  std::size_t voices = 0;
  for (const AudioSource* s : sources_) {
    if (s->voiceCount() == 0) continue;
    MixSource ms;
    // Going through 32 unsigned bits stops a negative ID from being sign-extended: -1 becomes
    // 4294967295.
    ms.id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(s->GetInstanceID()));
    ms.pitch = s->pitch();
    // A muted source keeps its voices in the snapshot at zero gain, so their cursors move on and
    // unmuting resumes mid-sound.
    place.volume = s->mute() ? 0.0f : s->volume();
    place.spatialBlend = s->spatialBlend();
    place.minDistance = s->minDistance();
    place.maxDistance = s->maxDistance();
    place.source = s->transform().position();
    SpatialGains(place, ms.gainLeft, ms.gainRight);
    if (auto f = s->GetComponent<AudioLowPassFilter>(); f && f->isActiveAndEnabled()) ms.lowPassCutoff = f->cutoffFrequency();
    s->AppendVoices(ms.voices);
    voices += ms.voices.size();
    // Braced initialisers are evaluated left to right, so the gains are read before ms is moved
    // away.
    ranked.push_back({s->priority(), std::max(ms.gainLeft, ms.gainRight), std::move(ms)});
  }
  if (voices > static_cast<std::size_t>(kMaxMixedVoices)) {
    // Most important first, then loudest; the rest stay silent (their time still runs).
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
      return a.priority != b.priority ? a.priority < b.priority : a.loudness > b.loudness;
    });
    // If the first source has 60 voices and the second 10, the second keeps 4. AppendVoices puts
    // the main voice first and then one-shots from oldest to newest, so the newest one-shots are
    // cut first.
    std::size_t budget = kMaxMixedVoices;
    for (Ranked& r : ranked) {
      if (r.source.voices.size() > budget) r.source.voices.resize(budget);
      budget -= r.source.voices.size();
    }
  }
  snap.sources.reserve(ranked.size());
  // Sources left without voices by the budget are skipped.
  for (Ranked& r : ranked)
    if (!r.source.voices.empty()) snap.sources.push_back(std::move(r.source));
  return snap;
}

// Each snapshot is new and const; the device swaps the pointer and never sees a half-built mix.
void AudioModule::Publish() { device_.Publish(std::make_shared<const MixSnapshot>(BuildSnapshot())); }

void AudioModule::OnEndOfFrame() { Publish(); }
// A fresh snapshot drops the voices of sources that have unregistered since the last one.
void AudioModule::OnObjectsDestroyed() { Publish(); }

}  // namespace engine
