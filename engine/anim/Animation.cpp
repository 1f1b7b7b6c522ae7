/*
 * Plays named clips on one object and blends those that overlap. The public calls only change a
 * state's enabled flag, time, weight and fade; StepFromSystem then does the work each frame,
 * advancing time, moving fades, firing events and sampling curves. Clip changes clear bound_, so
 * the curves are bound again at the start of the next step. Events run user code in the middle of
 * a step, so removals made there are deferred, and the step goes through states_ by index.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Hash.h"
#include "engine/math/Mathf.h"

namespace engine {

// Only a jump to exactly 0 lets an event at the very start fire in the next step; after a jump
// elsewhere, events at the new time itself count as passed.
void AnimationState::SetTime(float seconds) {
  time_ = seconds;
  eventsFromStart_ = seconds == 0;
}

void AnimationState::SetEnabled(bool enabled) {
  if (enabled && !enabled_) eventsFromStart_ = time_ == 0;
  enabled_ = enabled;
}

// Copies what is set up, not what is running: time, weight and fades start at their defaults, and
// registration and curve binding begin afresh for the new object. The clips themselves are shared.
Animation::Animation(const Animation& other)
    : Behaviour(other), clip_(other.clip_), playAutomatically_(other.playAutomatically_), wrapMode_(other.wrapMode_) {
  for (const auto& s : other.states_) {
    auto copy = std::make_unique<AnimationState>();
    copy->name_ = s->name_;
    copy->clip_ = s->clip_;
    copy->speed_ = s->speed_;
    copy->wrapMode_ = s->wrapMode_;
    states_.push_back(std::move(copy));
  }
}

Animation::~Animation() {
  if (registered_)
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animation::EngineEnable() {
  AnimationSystem::Get().Add(*this);
  registered_ = true;
  // EngineDisable leaves the states alone, so a clip cut off by it carries on here; the default
  // clip starts only when no state is enabled.
  if (playAutomatically_ && clip_ && !isPlaying()) Play();
}

void Animation::EngineDisable() {
  if (!registered_) return;
  registered_ = false;
  if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animation::EngineDestroy() { EngineDisable(); }

// ---------------------------------------------------------------- clips

AnimationState* Animation::Find(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

void Animation::SetClip(ClipPtr clip) {
  clip_ = std::move(clip);
  if (clip_ && !Find(clip_->name)) AddClip(clip_);
}

void Animation::AddClip(ClipPtr clip, std::string_view newName) {
  if (!clip) return;
  std::string name = newName.empty() ? clip->name : std::string(newName);
  // A name already in use keeps its state, with its time, speed and weight, and only swaps the
  // clip.
  if (AnimationState* s = Find(name)) {
    s->clip_ = std::move(clip);
  } else {
    auto state = std::make_unique<AnimationState>();
    state->name_ = std::move(name);
    state->clip_ = std::move(clip);
    states_.push_back(std::move(state));
  }
  bound_ = false;
}

void Animation::RemoveClip(std::string_view name) {
  if (stepping_) {
    // An event removed a clip while the player steps: drop it once the step is done.
    if (AnimationState* s = Find(name)) {
      StopState(*s);
      s->removed_ = true;
      // With the name gone, Find no longer returns this state for it, so the same name can be
      // added again within the step.
      s->name_.clear();
      removals_ = true;
    }
    return;
  }
  states_.erase(std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name_ == name; }),
                states_.end());
  bound_ = false;
}

// ---------------------------------------------------------------- playing

void Animation::StopState(AnimationState& s) {
  s.enabled_ = false;
  s.time_ = 0;
  s.weight_ = 0;
  s.fadeTarget_ = -1;
  s.stopWhenFaded_ = false;
}

bool Animation::Play() {
  if (!clip_) return false;
  return Play(clip_->name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = Find(name);
  if (!target) {
    Log::Warning("Animation '" + this->name() + "': no clip '" + std::string(name) + "'", this);
    return false;
  }
  for (auto& s : states_)
    if (s.get() != target) StopState(*s);
  if (!target->enabled_) target->SetEnabled(true);
  target->weight_ = 1;
  target->fadeTarget_ = -1;
  target->stopWhenFaded_ = false;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* target = Find(name);
  if (!target) {
    Log::Warning("Animation '" + this->name() + "': no clip '" + std::string(name) + "'", this);
    return;
  }
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  // Weight per second: a fade of 0.25 s gives a rate of 4, so a clip at weight 1 takes the full
  // 0.25 s, and one at 0.5 is out after 0.125 s.
  const float rate = 1.0f / fadeLength;
  for (auto& s : states_) {
    if (s.get() == target || !s->enabled_) continue;
    s->fadeTarget_ = 0;
    s->fadeRate_ = rate;
    s->stopWhenFaded_ = true;
  }
  // A clip already playing, even one on its way out, fades in from the weight it has, so there is
  // no jump.
  if (!target->enabled_) {
    target->SetEnabled(true);
    target->weight_ = 0;
  }
  target->fadeTarget_ = 1;
  target->fadeRate_ = rate;
  target->stopWhenFaded_ = false;
}

void Animation::Stop() {
  for (auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Find(name)) StopState(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  WrapMode w = s.wrapMode_ != WrapMode::Default ? s.wrapMode_ : wrapMode_;
  if (w == WrapMode::Default && s.clip_) w = s.clip_->wrapMode;
  if (w == WrapMode::Default) w = s.clip_ && s.clip_->loop ? WrapMode::Loop : WrapMode::Once;
  return w;
}

void Animation::FireEvents(AnimationState& s, float from, float to, WrapMode wrap) {
  const AnimationClip& clip = *s.clip_;
  if (clip.events.empty()) return;
  const double len = std::max(1e-3, static_cast<double>(clip.length));
  const bool inclusive = s.eventsFromStart_;
  if (wrap != WrapMode::PingPong) {
    detail::FireClipEvents(gameObject(), clip, from / len, to / len, inclusive, wrap == WrapMode::Loop, eventWarnings_);
    return;
  }
  if (to <= from) return;
  // Ping-pong: each cycle of 2·length passes an event going out and again coming back.
  const double period = 2 * len;
  // At most 17 cycles are handled in one step, so a very long step or a very short clip cannot
  // stall the frame. With a length of 2 s the period is 4 s, and an event at 0.25 fires at 0.5 s
  // going out and at 3.5 s coming back.
  const double first = std::floor(from / period), last = std::min(std::floor(to / period), first + 16);
  for (double c = first; c <= last; c += 1) {
    for (const AnimationEvent& e : clip.events) {
      double t = c * period + e.normalizedTime * len;
      if ((inclusive ? t >= from : t > from) && t <= to) detail::DispatchClipEvent(gameObject(), clip, e, eventWarnings_);
    }
    for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
      if (it->normalizedTime >= 1) continue;  // the turn itself fired on the way out
      double t = c * period + period - it->normalizedTime * len;
      if (t > from && t <= to) detail::DispatchClipEvent(gameObject(), clip, *it, eventWarnings_);
    }
  }
}

void Animation::StepFromSystem(float dt) {
  if (states_.empty()) return;
  if (!bound_) {
    bound_ = true;
    curves_.Clear();
    for (auto& s : states_) s->slot_ = s->clip_ ? curves_.Bind(gameObject(), *s->clip_, this) : -1;
  }
  float totalWeight = 0;
  stepping_ = true;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (!s.enabled_ || !s.clip_ || s.removed_) continue;
    const float len = s.clip_->length;
    const WrapMode wrap = EffectiveWrap(s);
    const float from = s.time_;
    s.time_ += dt * s.speed_;
    if (s.fadeTarget_ >= 0) {
      s.weight_ = Mathf::MoveTowards(s.weight_, s.fadeTarget_, s.fadeRate_ * std::fabs(dt));
      if (s.weight_ == s.fadeTarget_) {
        s.fadeTarget_ = -1;
        if (s.stopWhenFaded_ && s.weight_ <= 0) {
          StopState(s);
          continue;
        }
      }
    }
    // A clip of 1 s at 0.95 s stepped by 0.1 s reaches 1.05 s; events and pose then use exactly 1,
    // so an event at the end still fires and nothing past it is sampled. Played backwards, the end
    // is 0.
    const bool ends = wrap == WrapMode::Once && (s.speed_ >= 0 ? s.time_ >= len : s.time_ <= 0);
    float to = ends ? (s.speed_ >= 0 ? len : 0.0f) : s.time_;
    if (s.weight_ > 0) FireEvents(s, from, to, wrap);
    s.eventsFromStart_ = false;
    float sampleTime = to;
    switch (wrap) {
      case WrapMode::Loop: sampleTime = len > 0 ? Mathf::Repeat(to, len) : 0; break;
      case WrapMode::PingPong: sampleTime = len > 0 ? Mathf::PingPong(to, len) : 0; break;
      default: sampleTime = std::clamp(to, 0.0f, len); break;
    }
    if (s.slot_ >= 0 && s.weight_ > 0) {
      if (totalWeight == 0) curves_.BeginLayer();
      curves_.Sample(s.slot_, sampleTime, s.weight_, false);
      totalWeight += s.weight_;
    }
    // A clip played once stops at its end and rewinds, its last pose written.
    if (ends) StopState(s);
  }
  stepping_ = false;
  if (removals_) {
    removals_ = false;
    states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->removed_; }),
                  states_.end());
    bound_ = false;
  }
  if (totalWeight > 0) {
    // The total handed on is at least 1: a lone clip faded in to 0.3 passes 1, while weights of 1
    // and 0.5 pass 1.5.
    curves_.EndLayer(1.0f, false, std::max(1.0f, totalWeight));
    curves_.Write(false);
  }
}

}  // namespace engine
