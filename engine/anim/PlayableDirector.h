#pragma once
// The sequence director that plays cut-scenes: a timeline of tracks (activation,
// animation, camera cuts, signals) over its own clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"

namespace engine {

class Animator;
class GameObject;

struct TimelineRange {
  double start = 0, duration = 0;
  double end() const { return start + duration; }
};

enum class ActivationPostPlayback { Revert, LeaveAsIs, Active, Inactive };

// The target is active while the time lies in one of the ranges.
struct ActivationTrack {
  Ref<GameObject> target;
  std::vector<TimelineRange> clips;
  ActivationPostPlayback postPlaybackState = ActivationPostPlayback::Revert;
};

// Plays `state` on the track's animator when the time enters the clip (and places it there
// on a jump); the animator runs the state on its own from then.
struct AnimationTrackClip {
  TimelineRange range;
  std::string state;
  int layer = -1;
};
struct AnimationTrack {
  Ref<Animator> target;
  std::vector<AnimationTrackClip> clips;
};

// Cuts between camera objects: each clip's camera object is active during its range.
struct CameraCutClip {
  TimelineRange range;
  Ref<GameObject> camera;
};
struct CameraTrack {
  std::vector<CameraCutClip> clips;
};

// Calls a named operation on a component, or on every component of an object that has it.
struct SignalMarker {
  double time = 0;
  Ref<Object> receiver;
  std::string operation;
  OpArg argument;
};
struct SignalTrack {
  std::vector<SignalMarker> markers;
};

struct TimelineAsset {
  std::string name;
  double fixedDuration = -1;  // below 0: the end of the last clip or marker
  std::vector<ActivationTrack> activationTracks;
  std::vector<AnimationTrack> animationTracks;
  std::vector<CameraTrack> cameraTracks;
  std::vector<SignalTrack> signalTracks;

  double duration() const;
};

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

class PlayableDirector : public Behaviour {
  ENGINE_COMPONENT(PlayableDirector, Behaviour)
 public:
  PlayableDirector() = default;
  PlayableDirector(const PlayableDirector& other);  // asset and settings; not playing
  ~PlayableDirector() override;

  const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
  void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  DirectorWrapMode extrapolationMode() const { return wrapMode_; }
  void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
  DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
  void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

  // Writing the time is a jump: the tracks take that moment at once, signals in between stay silent.
  double time() const { return time_; }
  void SetTime(double time);
  double duration() const;
  PlayState state() const { return state_; }

  void Play();   // from the present time (from the start once the end was reached)
  void Pause();
  void Resume() { Play(); }
  void Stop();   // back to the start; activation tracks apply their post-playback state
  void Evaluate();  // applies the tracks at the present time

  Event<Ref<PlayableDirector>> stopped;

  // The system's per-frame step: scaled and unscaled deltas of the frame.
  void StepFromSystem(double scaledDelta, double unscaledDelta);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;

 private:
  void Advance(double dt);
  // `lead`: time the driven animators still advance this frame after the director.
  void ApplyTracks(bool jumped, double lead);
  void FireSignals(double from, double to, bool includeFrom);
  void RecordActivation();
  void RestoreActivation();

  std::shared_ptr<const TimelineAsset> asset_;
  bool playOnAwake_ = true;
  DirectorWrapMode wrapMode_ = DirectorWrapMode::Hold;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  double time_ = 0;
  PlayState state_ = PlayState::Paused;
  bool registered_ = false;
  bool startedAtZero_ = false;
  std::vector<int> activeAnimationClip_;       // per animation track: clip index in play, −1 none
  std::vector<bool> savedActive_;              // activation targets' state when play began
  bool saved_ = false;
  std::vector<const SignalMarker*> firing_;
};

}  // namespace engine
