#pragma once
// Tweens: timed moves, turns, scales, shakes, punches and value changes, chained like
//
//   tw::LocalMoveY(transform(), 3.0f, 0.5f).SetEase(tw::Ease::OutBack).SetDelay(0.2f).OnComplete([this] { Open(); });
//
// A tw::Tween is a small value handle onto a pooled record. Once the tween is killed (or completes
// with auto-kill on, the default) every copy of the handle reads inactive and every operation on it
// does nothing, so fields can keep old handles around safely.
//
// Timing: all tweens advance once per frame, after the components' Update, on game time unless
// SetUnscaled(true). A tween takes its start value when it first runs, after its delay, and lands
// exactly on its end value when it completes and at every loop end. Callbacks may start or kill
// any tween, themselves included. While the app is suspended (a full-screen advert) no tween
// runs; unscaled ones catch up on the real time that passed when it resumes.
//
// Targets: every tween can name a target object. tw::KillTarget(obj) stops the tweens of that
// object, and a tween whose target is destroyed is dropped silently (no callbacks) before it would
// touch it again. The transform tweens below target their transform. A value tween written for a
// component passes the component as its target, so its getter and setter only run while the
// component lives. That is all a one-line shortcut for a widget needs:
//
//   inline tw::Tween Fade(ui::CanvasGroup& g, float alpha, float duration) {
//     return tw::To([&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, duration, &g);
//   }
//   inline tw::Tween Fade(ui::Image& i, float alpha, float duration) {
//     return tw::ToAlpha([&i] { return i.color(); }, [&i](engine::Color c) { i.SetColor(c); }, alpha, duration, &i);
//   }
//
// Keep lambda captures small (a pointer or two) and they are stored without allocating.
// A tween without a target survives scene loads; give one whenever the lambdas touch an object.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Ease.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace kit::tw {

// Restart jumps back to the start value; Yoyo plays back and forth; Incremental carries on from
// where the last loop ended (tweens only; a sequence loops as Restart).
enum class LoopType { Restart, Yoyo, Incremental };
// Shortest turns the short way to the end orientation; Beyond360 turns through the Euler angles
// as given, so 720 on Y is two full turns.
enum class RotateMode { Shortest, Beyond360 };
// Default: each swing goes back the opposite way, turned by up to `randomness` degrees, and
// stays centred. Full: the same, with each swing's length random too.
enum class ShakeMode { Default, Full };

class Tween;
class Sequence;

namespace detail {
struct Record;
class TweenOpsBase {
 public:
  TweenOpsBase() = default;
  TweenOpsBase(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

  // Alive: not killed (a completed tween with auto-kill off stays alive).
  bool IsActive() const;
  // Alive, not paused and not complete.
  bool IsPlaying() const;
  // Seconds played after the delay: in all loops, or in the current one.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all of them (infinity for endless loops).
  float Duration(bool includeLoops = true) const;

  // Kill(true) completes first (its OnComplete runs), then kills. OnKill runs either way.
  void Kill(bool complete = false) const;
  // Jumps to the end: exact end values, OnStepComplete and OnComplete. An endless tween goes to
  // the end of its current loop instead, with no OnComplete, and stops.
  void Complete() const;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  friend bool operator==(const TweenOpsBase& a, const TweenOpsBase& b) {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 protected:
  Record* Resolve() const;
  void DoSetEase(Ease ease) const;
  void DoSetDelay(float seconds) const;
  void DoSetLoops(int loops, LoopType type) const;
  void DoSetUnscaled(bool unscaled) const;
  void DoSetAutoKill(bool autoKill) const;
  void DoSetTarget(const engine::Object* target) const;
  void DoSetCallback(int which, std::function<void()> fn) const;
  void DoPause() const;
  void DoPlay() const;
  void DoRestart() const;
  void DoGoto(float seconds, bool andPlay) const;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: never a live tween
};

// The fluent options, returning the handle's own type so sequences stay sequences in a chain.
template <class Self>
class TweenOps : public TweenOpsBase {
 public:
  using TweenOpsBase::TweenOpsBase;

  Self SetEase(Ease ease) const { return (DoSetEase(ease), self()); }
  // Before the start; delays count inside a sequence too.
  Self SetDelay(float seconds) const { return (DoSetDelay(seconds), self()); }
  // loops: 1 plays once, n plays n times, -1 forever.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const { return (DoSetLoops(loops, type), self()); }
  Self SetUnscaled(bool unscaled = true) const { return (DoSetUnscaled(unscaled), self()); }
  // Off: a completed tween stays alive (paused at its end) and can be restarted.
  Self SetAutoKill(bool autoKill = true) const { return (DoSetAutoKill(autoKill), self()); }
  Self SetTarget(const engine::Object* target) const { return (DoSetTarget(target), self()); }

  // Once, when it first starts after its delay.
  Self OnStart(std::function<void()> fn) const { return (DoSetCallback(0, std::move(fn)), self()); }
  // After every frame's value change.
  Self OnUpdate(std::function<void()> fn) const { return (DoSetCallback(1, std::move(fn)), self()); }
  // At the end of every loop, the last one included.
  Self OnStepComplete(std::function<void()> fn) const { return (DoSetCallback(2, std::move(fn)), self()); }
  // When all loops are done; never for endless loops.
  Self OnComplete(std::function<void()> fn) const { return (DoSetCallback(3, std::move(fn)), self()); }
  // When killed (also after an auto-kill), not when dropped with a destroyed target.
  Self OnKill(std::function<void()> fn) const { return (DoSetCallback(4, std::move(fn)), self()); }

  Self Pause() const { return (DoPause(), self()); }
  Self Play() const { return (DoPlay(), self()); }
  // Back to the start values and playing again, delay included.
  Self Restart() const { return (DoRestart(), self()); }
  // To `seconds` after the delay without the loop ends in between; reaching the end completes.
  Self Goto(float seconds, bool andPlay = false) const { return (DoGoto(seconds, andPlay), self()); }

 private:
  Self self() const { return Self(slot_, generation_); }
};

}  // namespace detail

// Control over a tween inside a sequence belongs to the sequence: on a nested tween SetDelay,
// SetLoops and the controls log a warning and do nothing; ease, target and callbacks still apply.
class Tween : public detail::TweenOps<Tween> {
 public:
  using TweenOps::TweenOps;
  Tween() = default;
};

// A timeline of tweens, intervals and callbacks, played as one tween. Build it in one go: once it
// has started, adding to it is refused. A tween added to a sequence must be fresh (not yet
// playing, not in another sequence); an endless one plays once.
class Sequence : public detail::TweenOps<Sequence> {
 public:
  using TweenOps::TweenOps;
  Sequence() = default;
  operator Tween() const { return Tween(slot_, generation_); }

  // At the end of the timeline.
  Sequence Append(const Tween& tween) const;
  // With the item added last.
  Sequence Join(const Tween& tween) const;
  // At `seconds` from the start of the timeline.
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  // Pushes everything added so far later by `seconds`.
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> fn) const;
  Sequence InsertCallback(float seconds, std::function<void()> fn) const;
};

// An empty sequence completes on the next update, never inside the call that builds it.
Sequence NewSequence();

// Calls fn after `seconds` (the next update for 0), on game time unless unscaled.
Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

// Stops the tweens of `target` (those nested in sequences included); complete first with
// `complete`. Returns how many tweens it stopped.
int KillTarget(const engine::Object* target, bool complete = false);
int KillTarget(const engine::Object& target, bool complete = false);

// ---------------------------------------------------------------- transforms
Tween Move(engine::Transform& t, const engine::Vector3& end, float duration);
Tween MoveX(engine::Transform& t, float end, float duration);
Tween MoveY(engine::Transform& t, float end, float duration);
Tween MoveZ(engine::Transform& t, float end, float duration);
Tween LocalMove(engine::Transform& t, const engine::Vector3& end, float duration);
Tween LocalMoveX(engine::Transform& t, float end, float duration);
Tween LocalMoveY(engine::Transform& t, float end, float duration);
Tween LocalMoveZ(engine::Transform& t, float end, float duration);
// Local scale.
Tween Scale(engine::Transform& t, float end, float duration);
Tween Scale(engine::Transform& t, const engine::Vector3& end, float duration);
Tween ScaleX(engine::Transform& t, float end, float duration);
Tween ScaleY(engine::Transform& t, float end, float duration);
// Euler angles in degrees.
Tween Rotate(engine::Transform& t, const engine::Vector3& endEuler, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(engine::Transform& t, const engine::Vector3& endEuler, float duration,
                  RotateMode mode = RotateMode::Shortest);

// Punches swing out by `punch` and back, `vibrato` swings a second, the back swings scaled by
// `elasticity` (0..1), and end where they started. Local position, local scale, local rotation
// (degrees). They and the shakes run linearly unless given an ease.
Tween PunchPosition(engine::Transform& t, const engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(engine::Transform& t, const engine::Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(engine::Transform& t, const engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Shakes swing `vibrato` times a second up to `strength` (per axis for a vector), dying away with
// `fadeOut`, and end at the start value. Local position (snapping rounds to whole units) and local
// rotation (degrees).
Tween ShakePosition(engine::Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                    ShakeMode mode = ShakeMode::Default);
Tween ShakePosition(engine::Transform& t, float duration, const engine::Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                    ShakeMode mode = ShakeMode::Default);
Tween ShakeRotation(engine::Transform& t, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Default);
Tween ShakeRotation(engine::Transform& t, float duration, const engine::Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true, ShakeMode mode = ShakeMode::Default);

// ---------------------------------------------------------------- values
namespace detail {
Tween MakeTo(std::function<float()> get, std::function<void(float)> set, float end, float duration,
             const engine::Object* target);
Tween MakeTo(std::function<engine::Vector2()> get, std::function<void(engine::Vector2)> set, engine::Vector2 end,
             float duration, const engine::Object* target);
Tween MakeTo(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set, engine::Vector3 end,
             float duration, const engine::Object* target);
Tween MakeTo(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color end,
             float duration, const engine::Object* target);
Tween MakeTo(std::function<int()> get, std::function<void(int)> set, int end, float duration,
             const engine::Object* target);
template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                   std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                                   std::is_same_v<T, engine::Color>;
}  // namespace detail

// Tweens whatever the getter reads (float, int, Vector2, Vector3 or Color: the getter's type
// decides) from its value at the start to `end`. Ints round to the nearest step.
template <class Getter, class Setter, class End>
Tween To(Getter&& getter, Setter&& setter, const End& end, float duration, const engine::Object* target = nullptr) {
  using T = std::decay_t<std::invoke_result_t<Getter&>>;
  static_assert(detail::kTweenable<T>, "tw::To tweens float, int, Vector2, Vector3 or Color");
  return detail::MakeTo(std::function<T()>(std::forward<Getter>(getter)),
                        std::function<void(T)>(std::forward<Setter>(setter)), static_cast<T>(end), duration, target);
}

// Tweens only the alpha of a colour; the other channels are read fresh every frame.
Tween ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float endAlpha,
              float duration, const engine::Object* target = nullptr);

}  // namespace kit::tw
