#pragma once
// The clip player: plays named clips directly on an object, without a state machine
// (doors, pickups, UI flourishes). Events and curves work as on the animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipEvents.h"
#include "engine/anim/PropertyBinding.h"
#include "engine/core/Component.h"

namespace engine {

class Animation;

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const ClipPtr& clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length : 0.0f; }
  // Seconds; grows past the length for looping clips.
  float time() const { return time_; }
  void SetTime(float seconds);  // a jump: events in between do not fire
  float normalizedTime() const { return length() > 0 ? time_ / length() : 0.0f; }
  void SetNormalizedTime(float t) { SetTime(t * length()); }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Default: the player's wrap mode, else the clip's own (its `loop` flag when that is Default too).
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

 private:
  friend class Animation;
  std::string name_;
  ClipPtr clip_;
  float time_ = 0, speed_ = 1, weight_ = 0;
  bool enabled_ = false;
  WrapMode wrapMode_ = WrapMode::Default;
  float fadeTarget_ = -1, fadeRate_ = 0;  // fadeTarget_ < 0: no fade
  bool stopWhenFaded_ = false;
  bool eventsFromStart_ = false;
  bool removed_ = false;
  int slot_ = -1;
};

class Animation : public Behaviour {
  ENGINE_COMPONENT(Animation, Behaviour)
 public:
  Animation() = default;
  Animation(const Animation& other);  // clips and settings; nothing playing
  ~Animation() override;

  // The clip Play() plays; set it and it is also one of the player's clips.
  const ClipPtr& clip() const { return clip_; }
  void SetClip(ClipPtr clip);
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Clips by name (the clip's own name unless another is given).
  void AddClip(ClipPtr clip, std::string_view newName = {});
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
  // Null when there is no clip of that name.
  AnimationState* GetState(std::string_view name) { return Find(name); }
  AnimationState* operator[](std::string_view name) { return Find(name); }

  // Stops the others; a clip already playing carries on without rewinding.
  bool Play();
  bool Play(std::string_view name);
  // Fades the clip in and the others out over `fadeLength` seconds.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // The system's per-frame step (game time).
  void StepFromSystem(float dt);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;

 private:
  AnimationState* Find(std::string_view name) const;
  WrapMode EffectiveWrap(const AnimationState& s) const;
  void FireEvents(AnimationState& s, float from, float to, WrapMode wrap);
  void StopState(AnimationState& s);

  ClipPtr clip_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<std::unique_ptr<AnimationState>> states_;
  bool registered_ = false;
  bool bound_ = false;
  bool stepping_ = false;
  bool removals_ = false;
  detail::CurveBinder curves_;
  detail::ClipEventWarnings eventWarnings_;
};

}  // namespace engine
