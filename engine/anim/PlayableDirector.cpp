/*
 * Runs a timeline on its own clock and pushes the moment reached into objects, cameras, animators
 * and signal receivers. StepFromSystem picks the delta and Advance moves the clock, handles the
 * end, and calls ApplyTracks for the lasting state and FireSignals for the markers passed. The
 * first ApplyTracks records which targets were active, and Stop uses that record to put them back.
 * The record and the per-track clip indices belong to one asset, so they are dropped when the
 * asset is swapped.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Frame steps summed into the clock: a microsecond of slack keeps marks frame-exact.
constexpr double kEpsilon = 1e-6;
}  // namespace

double TimelineAsset::duration() const {
  if (fixedDuration >= 0) return fixedDuration;
  double d = 0;
  for (const auto& t : activationTracks)
    for (const auto& c : t.clips) d = std::max(d, c.end());
  for (const auto& t : animationTracks)
    for (const auto& c : t.clips) d = std::max(d, c.range.end());
  for (const auto& t : cameraTracks)
    for (const auto& c : t.clips) d = std::max(d, c.range.end());
  for (const auto& t : signalTracks)
    for (const auto& m : t.markers) d = std::max(d, m.time);
  return d;
}

// The clock, the saved flags and the registration keep their defaults, so a copy records its own
// targets when it first applies its tracks. Listeners of the stopped event are not carried over.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      asset_(other.asset_),
      playOnAwake_(other.playOnAwake_),
      wrapMode_(other.wrapMode_),
      updateMode_(other.updateMode_) {}

PlayableDirector::~PlayableDirector() {
  if (registered_)
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void PlayableDirector::EngineEnable() {
  AnimationSystem::Get().Add(*this);
  registered_ = true;
  // Cut-scenes start by activating their object.
  if (playOnAwake_ && asset_) {
    time_ = 0;
    // Play returns early while the state is Playing, so the state is reset first to make sure the
    // tracks are applied from time 0.
    state_ = PlayState::Paused;
    Play();
  }
}

// Targets stay as the timeline left them and the saved flags are kept, so a later Stop can still
// restore them. The registered_ test makes the second call from EngineDestroy do nothing.
void PlayableDirector::EngineDisable() {
  if (!registered_) return;
  registered_ = false;
  state_ = PlayState::Paused;
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void PlayableDirector::EngineDestroy() { EngineDisable(); }

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  asset_ = std::move(asset);
  // These lists are sized for the old asset's tracks. Clearing saved_ makes the next ApplyTracks
  // rebuild them before it indexes them.
  activeAnimationClip_.clear();
  savedActive_.clear();
  saved_ = false;
  time_ = 0;
}

double PlayableDirector::duration() const { return asset_ ? asset_->duration() : 0.0; }

void PlayableDirector::Play() {
  if (!asset_ || state_ == PlayState::Playing) return;
  if (time_ >= duration()) time_ = 0;
  state_ = PlayState::Playing;
  // Lets the first step include markers at exactly 0, which a step otherwise treats as already
  // passed.
  startedAtZero_ = time_ == 0;
  ApplyTracks(true, 0);
}

void PlayableDirector::Pause() { state_ = PlayState::Paused; }

void PlayableDirector::Stop() {
  // A paused director whose tracks were applied also counts as running. RestoreActivation clears
  // saved_, so a second Stop in a row raises no event.
  const bool wasRunning = state_ == PlayState::Playing || saved_;
  state_ = PlayState::Paused;
  time_ = 0;
  startedAtZero_ = false;
  RestoreActivation();
  activeAnimationClip_.assign(activeAnimationClip_.size(), -1);
  if (wasRunning) stopped.Invoke(Ref<PlayableDirector>(this));
}

void PlayableDirector::SetTime(double time) {
  const double d = duration();
  time_ = std::isfinite(time) ? std::clamp(time, 0.0, std::max(0.0, d)) : 0.0;
  // Without this, a jump made just after Play would let the next step fire markers lying exactly
  // at the new time.
  startedAtZero_ = false;
  if (asset_) ApplyTracks(true, 0);
}

void PlayableDirector::Evaluate() {
  if (asset_) ApplyTracks(true, 0);
}

void PlayableDirector::StepFromSystem(double scaledDelta, double unscaledDelta) {
  if (state_ != PlayState::Playing || !asset_) return;
  switch (updateMode_) {
    case DirectorUpdateMode::GameTime: Advance(scaledDelta); break;
    case DirectorUpdateMode::UnscaledGameTime: Advance(unscaledDelta); break;
    case DirectorUpdateMode::Manual: break;
  }
}

void PlayableDirector::Advance(double dt) {
  const double d = duration();
  const double from = time_;
  const bool includeFrom = startedAtZero_;
  startedAtZero_ = false;
  double to = time_ + dt;
  // Rounding may leave the summed steps just short of the end: with a duration of 5, a time of
  // 4.9999995 already counts as the end.
  if (to < d - kEpsilon) {
    time_ = to;
    ApplyTracks(false, dt);
    // Signals come after the tracks, so receivers see the new moment, and a signal that calls Stop
    // does not have its restored targets switched again by this step.
    FireSignals(from, to, includeFrom);
    return;
  }
  switch (wrapMode_) {
    // The state stays Playing, so the tracks are applied again on each step while the end is held.
    // The interval is then empty, so markers do not repeat.
    case DirectorWrapMode::Hold:
      // The end is exactly the duration, so "time ≥ duration" and "time == duration" both see it.
      time_ = d;
      ApplyTracks(false, dt);
      FireSignals(from, d, includeFrom);
      break;
    case DirectorWrapMode::Loop:
      // An empty timeline has no length to wrap by, and fmod with a zero divisor gives NaN.
      if (d <= 0) {
        time_ = 0;
        break;
      }
      // The step is split at the seam: with a duration of 4, going from 3.9 to 4.2 fires the
      // markers up to 4, wraps to 0.2, then fires those from 0 to 0.2 inclusive.
      FireSignals(from, d, includeFrom);
      time_ = std::fmod(to, d);
      ApplyTracks(false, dt);
      FireSignals(0, time_, true);
      break;
    case DirectorWrapMode::None:
      time_ = d;
      ApplyTracks(false, dt);
      FireSignals(from, d, includeFrom);
      Stop();
      break;
  }
}

namespace {
// The end is exclusive, so clips that touch do not overlap: with ranges 0–2 and 2–5, time 2
// belongs to the second alone.
bool Covers(const TimelineRange& r, double t, double duration) {
  // The last moment of the timeline still shows clips that end there (the held end).
  return t >= r.start && (t < r.end() || (t >= duration && r.end() >= duration));
}
}  // namespace

// The flags form one flat list: one per activation track, then one per camera clip.
// RestoreActivation must walk the tracks in this same order.
void PlayableDirector::RecordActivation() {
  savedActive_.clear();
  for (const auto& track : asset_->activationTracks) savedActive_.push_back(track.target && track.target->activeSelf());
  for (const auto& track : asset_->cameraTracks)
    for (const auto& c : track.clips) savedActive_.push_back(c.camera && c.camera->activeSelf());
  activeAnimationClip_.assign(asset_->animationTracks.size(), -1);
  saved_ = true;
}

void PlayableDirector::RestoreActivation() {
  if (!saved_ || !asset_) {
    saved_ = false;
    return;
  }
  std::size_t i = 0;
  for (const auto& track : asset_->activationTracks) {
    const bool before = i < savedActive_.size() && savedActive_[i];
    // The index moves on before the null test, so a target that no longer exists does not shift
    // the flags of those after it.
    ++i;
    GameObject* target = track.target.get();
    if (!target) continue;
    switch (track.postPlaybackState) {
      case ActivationPostPlayback::Revert: target->SetActive(before); break;
      case ActivationPostPlayback::Active: target->SetActive(true); break;
      case ActivationPostPlayback::Inactive: target->SetActive(false); break;
      case ActivationPostPlayback::LeaveAsIs: break;
    }
  }
  for (const auto& track : asset_->cameraTracks)
    for (const auto& c : track.clips) {
      const bool before = i < savedActive_.size() && savedActive_[i];
      ++i;
      if (GameObject* cam = c.camera.get()) cam->SetActive(before);
    }
  saved_ = false;
}

void PlayableDirector::ApplyTracks(bool jumped, double lead) {
  if (!saved_) RecordActivation();
  const double t = time_, d = duration();
  for (const auto& track : asset_->activationTracks) {
    GameObject* target = track.target.get();
    if (!target) continue;
    bool active = false;
    for (const auto& c : track.clips) active = active || Covers(c, t, d);
    if (target->activeSelf() != active) target->SetActive(active);
  }
  for (const auto& track : asset_->cameraTracks) {
    // The last clip that covers the time wins. Other cameras go off before the live one goes on,
    // and comparing objects rather than clips keeps a camera shared by two clips from being
    // switched off at the cut.
    GameObject* live = nullptr;
    for (const auto& c : track.clips)
      if (Covers(c.range, t, d)) live = c.camera.get();
    for (const auto& c : track.clips) {
      GameObject* cam = c.camera.get();
      if (cam && cam != live && cam->activeSelf()) cam->SetActive(false);
    }
    if (live && !live->activeSelf()) live->SetActive(true);
  }
  for (std::size_t k = 0; k < asset_->animationTracks.size(); ++k) {
    const AnimationTrack& track = asset_->animationTracks[k];
    int clip = -1;
    for (std::size_t c = 0; c < track.clips.size(); ++c)
      if (Covers(track.clips[c].range, t, d)) clip = static_cast<int>(c);
    int& current = activeAnimationClip_[k];
    const bool entered = clip != current;
    // Stored even when no clip covers the time, so coming back to the same clip after a gap counts
    // as entering it again.
    current = clip;
    if (clip < 0 || !(entered || jumped)) continue;
    Animator* animator = track.target.get();
    if (!animator) continue;
    const AnimationTrackClip& c = track.clips[static_cast<std::size_t>(clip)];
    // The animator still steps this frame: start it where that step lands on the director's
    // time (before the clip's start when it began within this frame, so its start events fire).
    double local = t - c.range.start - lead;
    // For a clip starting at 2 and a step of 0.02 that reaches 2.01, local is −0.01; at normal
    // speed the animator's own step then brings the state to 0.01, level with the director.
    animator->PlayInFixedTime(c.state, c.layer, static_cast<float>(local));
  }
}

// Both bounds shift by the same slack, so neighbouring steps still meet without overlap: a marker
// at 1 fires in a step ending at 0.9999995, and the next step, needing more than 1.0000005, skips
// it.
void PlayableDirector::FireSignals(double from, double to, bool includeFrom) {
  firing_.clear();
  for (const auto& track : asset_->signalTracks)
    for (const auto& m : track.markers)
      if ((includeFrom ? m.time >= from - kEpsilon : m.time > from + kEpsilon) && m.time <= to + kEpsilon)
        firing_.push_back(&m);
  if (firing_.empty()) return;
  // Stable, so markers at the same time fire in track order, then in their order within the track.
  std::stable_sort(firing_.begin(), firing_.end(), [](const SignalMarker* a, const SignalMarker* b) { return a->time < b->time; });
  Engine& engine = Engine::Current();
  // Copy: a signal may stop the director or swap its timeline.
  std::vector<const SignalMarker*> batch;
  batch.swap(firing_);
  // The batch points into the asset's markers, so this reference keeps them alive if a signal
  // replaces the timeline.
  auto keep = asset_;
  for (const SignalMarker* m : batch) {
    Object* receiver = m->receiver.get();
    if (!receiver) continue;
    engine.Guard(receiver, [&] {
      if (auto* go = dynamic_cast<GameObject*>(receiver)) go->SendMessage(m->operation, m->argument);
      else detail::InvokeOperation(*receiver, m->operation, m->argument);
    });
  }
  batch.clear();
  firing_.swap(batch);
}

}  // namespace engine
