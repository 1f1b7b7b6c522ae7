/*
 * Turns calls such as a move, a punch or a value tween into records owned by one TweenSystem, and
 * hands the caller a light handle made of slot and generation. Creating goes through
 * TweenSystem::Get, while later operations on a handle go through Find and do nothing, or report
 * zero or false, once the record no longer resolves. Punches and shakes are worked out up front as
 * lists of offset keys stored in the record; plain tweens store only their end value. Sequences
 * are records too, with Timeline motion, and their chained calls attach other tweens, gaps and
 * callbacks to that record.
 */
#include "kits/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "kits/tween/TweenRecord.h"
#include "kits/tween/TweenSystem.h"
#include "sdk/kit/KitLog.h"

namespace kit::tw {

using detail::Channel;
using detail::Motion;
using detail::Record;
using engine::Quaternion;
using engine::Vector3;

namespace {

TweenSystem& System() { return TweenSystem::Get(); }

// The handle owns nothing. The generation goes along with the slot so that Resolve can tell this
// record from another one using the same slot.
Tween HandleOf(const Record& r) { return Tween(r.slot, r.generation); }

// ---------------------------------------------------------------- punch and shake shapes

// Swings for `vibrato` a second over `duration`, kept to a sane count: a NaN, infinite or huge
// duration (or vibrato) must not become an undefined cast or a giant key list.
int SwingCount(int vibrato, float duration, int least, bool rounded) {
  // The cap is applied while the count is still a double, before the cast to int, so an infinite
  // product becomes 4096.
  constexpr double kMostSwings = 4096;
  double n = static_cast<float>(std::max(vibrato, 1)) * duration;
  // Written as a negated test so that NaN, which fails every comparison, lands here along with
  // zero and negative durations.
  if (!(n > 0)) return least;
  // With vibrato 10 and duration 0.25 the product is 2.5: rounding gives 3 swings, flooring gives
  // 2.
  n = std::min(rounded ? std::round(n) : std::floor(n), kMostSwings);
  return std::max(least, static_cast<int>(n));
}

// Fills `keys` with swings + 2 entries, zero at both ends. With 4 swings and elasticity 0.5 the
// factors on `punch` are 0, 1, -0.375, 0.5, -0.125, 0.
void PunchKeys(std::vector<Vector3>& keys, const Vector3& punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, duration, 1, true);
  elasticity = engine::Mathf::Clamp01(elasticity);
  keys.clear();
  keys.push_back(Vector3::zero);
  for (int j = 1; j <= swings; ++j) {
    // Out by the full punch first, dying away linearly; back swings scaled by the elasticity.
    float a = static_cast<float>(swings - j + 1) / static_cast<float>(swings);
    // Odd swings go out along the punch, even ones go back; elasticity 0 makes the back swings
    // stop at the rest point instead of crossing it.
    keys.push_back(j % 2 == 1 ? punch * a : punch * (-a * elasticity));
  }
  keys.push_back(Vector3::zero);
}

// Picks a unit vector by rejection: points outside the unit ball are thrown away, otherwise the
// corners of the cube would make diagonals more likely. Mask components are 0 or 1, and a masked
// axis stays 0. The mask needs at least one axis set, which ShakeKeys checks through `dims`.
Vector3 RandomDirection(engine::Rng& rng, const Vector3& mask) {
  for (int tries = 0; tries < 32; ++tries) {
    Vector3 v(rng.Range(-1.0f, 1.0f) * mask.x, rng.Range(-1.0f, 1.0f) * mask.y, rng.Range(-1.0f, 1.0f) * mask.z);
    float sq = v.sqrMagnitude();
    // The lower bound keeps near-zero vectors out of the normalisation, where their direction
    // would mean little.
    if (sq > 1e-4f && sq <= 1.0f) return v.normalized();
  }
  // Only reached with a mask of one axis and bad luck.
  return Vector3(mask.x, mask.x != 0 ? 0 : mask.y, (mask.x != 0 || mask.y != 0) ? 0 : mask.z).normalized();
}

// Produces segments + 1 keys: zero, segments - 1 swings, zero. Vibrato 10 over 1 second gives 10
// segments, so 9 swings between the two rest keys.
void ShakeKeys(std::vector<Vector3>& keys, engine::Rng& rng, const Vector3& strength, float duration, int vibrato,
               float randomness, bool fadeOut, ShakeMode mode) {
  // At least 2 segments, so there is one real swing and the divisor segments - 1 in the decay
  // below is never zero.
  const int segments = SwingCount(vibrato, duration, 2, false);
  randomness = engine::Mathf::Clamp(randomness, 0.0f, 180.0f);
  // Swing only along the axes that have strength, so a flat shake stays flat.
  const Vector3 mask(strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f);
  // The number of active axes decides how a swing may turn: freely in space, within a plane, or
  // not at all. With none, the direction stays zero and so do all the keys.
  const int dims = static_cast<int>(mask.x + mask.y + mask.z);
  keys.clear();
  keys.push_back(Vector3::zero);
  Vector3 dir = dims > 0 ? RandomDirection(rng, mask) : Vector3::zero;
  for (int i = 1; i < segments; ++i) {
    // The first swing uses the drawn direction as it is; later ones are derived from the swing
    // before.
    if (i > 1 && dims > 0) {
      Vector3 axis;
      if (dims == 3) {
        // The cross product gives an axis at right angles to the current direction. It vanishes
        // when the two directions are parallel, so up is tried next, and right covers a direction
        // that itself lies along up.
        axis = Vector3::Cross(dir, RandomDirection(rng, mask)).normalized();
        if (axis == Vector3::zero) axis = Vector3::Cross(dir, Vector3::up).normalized();
        if (axis == Vector3::zero) axis = Vector3::right;
      } else if (dims == 2) {
        // The one axis without strength becomes the turning axis: strength on x and z gives (0, 1,
        // 0), and the turn stays in the x-z plane.
        axis = Vector3(1.0f - mask.x, 1.0f - mask.y, 1.0f - mask.z);
      }
      // Reversing comes before the random turn, so randomness 0 swings back and forth on one line,
      // and larger values stray from it by up to that many degrees either way.
      dir = -dir;
      // With a single axis only the reversal applies; a turn would leave that axis, and `axis` has
      // not been chosen in that case.
      if (dims > 1) dir = (Quaternion::AngleAxis(rng.Range(-randomness, randomness), axis) * dir).normalized();
    }
    // Runs from 1 at the first swing down to 1 / (segments - 1) at the last: with 10 segments, 9/9
    // to 1/9.
    float decay = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments - 1) : 1.0f;
    float length = mode == ShakeMode::Full ? rng.Range(0.25f, 1.0f) : 1.0f;
    // Strength is applied last, per axis, so the turns above work on unit directions and uneven
    // strengths stretch only the result.
    keys.push_back(Vector3::Scale(dir * (decay * length), strength));
  }
  keys.push_back(Vector3::zero);
}

// An `axis` of -1 means the whole vector; 0, 1 or 2 means only that component, and the other
// components of `end` are then just filler.
Tween TransformTween(engine::Transform& t, Channel channel, int axis, const Vector3& end, float duration) {
  Record& r = System().Create(Motion::Lerp, channel, duration, &t);
  r.axis = axis;
  r.to[0] = end.x;
  r.to[1] = end.y;
  r.to[2] = end.z;
  return HandleOf(r);
}

// The end is stored both as Euler angles and as a quaternion, because a quaternion cannot hold
// whole turns: 360 degrees about y is the same orientation as 0.
Tween RotateTween(engine::Transform& t, Channel channel, const Vector3& endEuler, float duration, RotateMode mode) {
  Record& r = System().Create(Motion::Lerp, channel, duration, &t);
  r.rotateMode = mode;
  r.to[0] = endEuler.x;
  r.to[1] = endEuler.y;
  r.to[2] = endEuler.z;
  r.qTo = Quaternion::Euler(endEuler);
  return HandleOf(r);
}

Tween Punch(engine::Transform& t, Channel channel, const Vector3& punch, float duration, int vibrato, float elasticity) {
  Record& r = System().Create(Motion::Punch, channel, duration, &t);
  PunchKeys(r.keys, punch, duration, vibrato, elasticity);
  return HandleOf(r);
}

// The keys are drawn here, at creation, from the generator the system shares between shakes, so
// the order in which shakes are created affects their patterns.
Tween Shake(engine::Transform& t, Channel channel, float duration, const Vector3& strength, int vibrato,
            float randomness, bool snapping, bool fadeOut, ShakeMode mode) {
  TweenSystem& sys = System();
  Record& r = sys.Create(Motion::Shake, channel, duration, &t);
  r.snap = snapping;
  ShakeKeys(r.keys, sys.rng(), strength, duration, vibrato, randomness, fadeOut, mode);
  return HandleOf(r);
}

// Common path for tweens driven by a getter and a setter. `end` must hold `count` values, one per
// component of T, and `op` names the public call in the warning.
template <class T>
Tween Custom(std::function<T()> get, std::function<void(T)> set, const double* end, int count, int axis,
             float duration, const engine::Object* target, const char* op) {
  if (!get || !set) {
    KitLog::Warning("tween", std::string(op) + ": a getter and a setter are needed; nothing tweened");
    return Tween();
  }
  Record& r = System().Create(Motion::Lerp, Channel::Custom, duration, target);
  // The accessors are moved into the record, so the check for empty ones has to come before this.
  r.access = detail::Access<T>{std::move(get), std::move(set)};
  r.axis = axis;
  for (int i = 0; i < count; ++i) r.to[i] = end[i];
  return HandleOf(r);
}

// Null for a dead handle and also for one whose record is not a timeline, which turns the chained
// sequence calls into no-ops.
Record* ResolveSequence(const detail::TweenOpsBase& h) {
  TweenSystem* sys = TweenSystem::Find();
  Record* r = sys ? sys->Resolve(h.slot(), h.generation()) : nullptr;
  return r && r->motion == Motion::Timeline ? r : nullptr;
}

Record* ResolveTween(const Tween& t) {
  TweenSystem* sys = TweenSystem::Find();
  return sys ? sys->Resolve(t.slot(), t.generation()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- handles

namespace detail {

// Looked up afresh on each call, so a handle may outlive its tween. Generation 0 never refers to a
// record.
Record* TweenOpsBase::Resolve() const {
  if (generation_ == 0) return nullptr;
  TweenSystem* sys = TweenSystem::Find();
  return sys ? sys->Resolve(slot_, generation_) : nullptr;
}

bool TweenOpsBase::IsActive() const { return Resolve() != nullptr; }

// A nested tween follows its outermost parent: inside a paused sequence it reports false even if
// its own paused flag is clear.
bool TweenOpsBase::IsPlaying() const {
  const Record* r = Resolve();
  if (!r) return false;
  while (r->parent) r = r->parent;
  return !r->paused && !r->complete;
}

float TweenOpsBase::Elapsed(bool includeLoops) const {
  const Record* r = Resolve();
  // Find needs no null check here or in the calls below, since a resolved record implies that the
  // system exists.
  return r ? TweenSystem::Find()->Elapsed(*r, includeLoops) : 0.0f;
}

float TweenOpsBase::Duration(bool includeLoops) const {
  const Record* r = Resolve();
  return r ? TweenSystem::Find()->Duration(*r, includeLoops) : 0.0f;
}

void TweenOpsBase::Kill(bool complete) const {
  if (Record* r = Resolve()) TweenSystem::Find()->Kill(*r, complete);
}

void TweenOpsBase::Complete() const {
  if (Record* r = Resolve()) TweenSystem::Find()->Complete(*r);
}

void TweenOpsBase::DoSetEase(Ease ease) const {
  if (Record* r = Resolve()) r->ease = ease;
}

void TweenOpsBase::DoSetDelay(float seconds) const {
  if (Record* r = Resolve()) TweenSystem::Find()->SetDelay(*r, seconds);
}

void TweenOpsBase::DoSetLoops(int loops, LoopType type) const {
  if (Record* r = Resolve()) TweenSystem::Find()->SetLoops(*r, loops, type);
}

void TweenOpsBase::DoSetUnscaled(bool unscaled) const {
  if (Record* r = Resolve()) r->unscaled = unscaled;
}

void TweenOpsBase::DoSetAutoKill(bool autoKill) const {
  if (Record* r = Resolve()) r->autoKill = autoKill;
}

// A null target clears the link. `hasTarget` is kept beside the reference so that "none was given"
// stays distinct from a reference that has since become empty.
void TweenOpsBase::DoSetTarget(const engine::Object* target) const {
  Record* r = Resolve();
  if (!r) return;
  r->target = target ? engine::Ref<engine::Object>(const_cast<engine::Object*>(target)) : engine::Ref<engine::Object>();
  r->hasTarget = target != nullptr;
}

// `which` indexes the record's callbacks directly and must be in range; setting one replaces the
// function stored there before.
void TweenOpsBase::DoSetCallback(int which, std::function<void()> fn) const {
  if (Record* r = Resolve()) r->callbacks[which] = std::move(fn);
}

void TweenOpsBase::DoPause() const {
  if (Record* r = Resolve()) TweenSystem::Find()->Pause(*r);
}

void TweenOpsBase::DoPlay() const {
  if (Record* r = Resolve()) TweenSystem::Find()->Play(*r);
}

void TweenOpsBase::DoRestart() const {
  if (Record* r = Resolve()) TweenSystem::Find()->Restart(*r);
}

void TweenOpsBase::DoGoto(float seconds, bool andPlay) const {
  if (Record* r = Resolve()) TweenSystem::Find()->Goto(*r, seconds, andPlay);
}

}  // namespace detail

// ---------------------------------------------------------------- sequences

Sequence NewSequence() {
  Record& r = System().Create(Motion::Timeline, Channel::None, 0.0f, nullptr);
  return Sequence(r.slot, r.generation);
}

// Returns the handle whether or not anything was added, so a chain on a dead sequence runs through
// without effect.
Sequence Sequence::Append(const Tween& tween) const {
  if (Record* s = ResolveSequence(*this))
    TweenSystem::Find()->Add(*s, ResolveTween(tween), TweenSystem::Place::Append, 0, {}, "Append");
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (Record* s = ResolveSequence(*this))
    TweenSystem::Find()->Add(*s, ResolveTween(tween), TweenSystem::Place::Join, 0, {}, "Join");
  return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  if (Record* s = ResolveSequence(*this))
    TweenSystem::Find()->Add(*s, ResolveTween(tween), TweenSystem::Place::Insert, seconds, {}, "Insert");
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (Record* s = ResolveSequence(*this)) TweenSystem::Find()->AppendInterval(*s, seconds);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (Record* s = ResolveSequence(*this)) TweenSystem::Find()->PrependInterval(*s, seconds);
  return *this;
}

// A null record together with a function is how Add is handed a callback instead of a tween.
Sequence Sequence::AppendCallback(std::function<void()> fn) const {
  if (Record* s = ResolveSequence(*this))
    TweenSystem::Find()->Add(*s, nullptr, TweenSystem::Place::Append, 0, std::move(fn), "AppendCallback");
  return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> fn) const {
  if (Record* s = ResolveSequence(*this))
    TweenSystem::Find()->Add(*s, nullptr, TweenSystem::Place::Insert, seconds, std::move(fn), "InsertCallback");
  return *this;
}

// The interval must be appended before the callback, or the callback would sit at time 0. No
// target is bound, so the call is tied to no object unless the caller sets one.
Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  return NewSequence().AppendInterval(seconds).AppendCallback(std::move(fn)).SetUnscaled(unscaled);
}

// Returns 0 when there is no system, since nothing can be running then.
int KillTarget(const engine::Object* target, bool complete) {
  TweenSystem* sys = TweenSystem::Find();
  return sys ? sys->KillTarget(target, complete) : 0;
}

int KillTarget(const engine::Object& target, bool complete) { return KillTarget(&target, complete); }

// ---------------------------------------------------------------- transforms

Tween Move(engine::Transform& t, const Vector3& end, float duration) {
  return TransformTween(t, Channel::Position, -1, end, duration);
}
Tween MoveX(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::Position, 0, Vector3(end, 0, 0), duration);
}
Tween MoveY(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::Position, 1, Vector3(0, end, 0), duration);
}
Tween MoveZ(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::Position, 2, Vector3(0, 0, end), duration);
}
Tween LocalMove(engine::Transform& t, const Vector3& end, float duration) {
  return TransformTween(t, Channel::LocalPosition, -1, end, duration);
}
Tween LocalMoveX(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::LocalPosition, 0, Vector3(end, 0, 0), duration);
}
Tween LocalMoveY(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::LocalPosition, 1, Vector3(0, end, 0), duration);
}
Tween LocalMoveZ(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::LocalPosition, 2, Vector3(0, 0, end), duration);
}
Tween Scale(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::LocalScale, -1, Vector3(end, end, end), duration);
}
Tween Scale(engine::Transform& t, const Vector3& end, float duration) {
  return TransformTween(t, Channel::LocalScale, -1, end, duration);
}
Tween ScaleX(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::LocalScale, 0, Vector3(end, 0, 0), duration);
}
Tween ScaleY(engine::Transform& t, float end, float duration) {
  return TransformTween(t, Channel::LocalScale, 1, Vector3(0, end, 0), duration);
}
Tween Rotate(engine::Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  return RotateTween(t, Channel::Rotation, endEuler, duration, mode);
}
Tween LocalRotate(engine::Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  return RotateTween(t, Channel::LocalRotation, endEuler, duration, mode);
}

Tween PunchPosition(engine::Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Channel::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween PunchScale(engine::Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Channel::LocalScale, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(engine::Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, Channel::LocalRotation, punch, duration, vibrato, elasticity);
}

// One strength for three axes shakes in every direction; for a flat shake use the vector overload
// with a zero on the axis to keep still.
Tween ShakePosition(engine::Transform& t, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut, ShakeMode mode) {
  return Shake(t, Channel::LocalPosition, duration, Vector3(strength, strength, strength), vibrato, randomness,
               snapping, fadeOut, mode);
}
Tween ShakePosition(engine::Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut, ShakeMode mode) {
  return Shake(t, Channel::LocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut, mode);
}
Tween ShakeRotation(engine::Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                    ShakeMode mode) {
  // Rotation shakes offer no snapping, hence the fixed false.
  return Shake(t, Channel::LocalRotation, duration, Vector3(strength, strength, strength), vibrato, randomness, false,
               fadeOut, mode);
}
Tween ShakeRotation(engine::Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut, ShakeMode mode) {
  return Shake(t, Channel::LocalRotation, duration, strength, vibrato, randomness, false, fadeOut, mode);
}

// ---------------------------------------------------------------- values

namespace detail {

Tween MakeTo(std::function<float()> get, std::function<void(float)> set, float end, float duration,
             const engine::Object* target) {
  const double e[1] = {end};
  return Custom<float>(std::move(get), std::move(set), e, 1, -1, duration, target, "To");
}

Tween MakeTo(std::function<engine::Vector2()> get, std::function<void(engine::Vector2)> set, engine::Vector2 end,
             float duration, const engine::Object* target) {
  const double e[2] = {end.x, end.y};
  return Custom<engine::Vector2>(std::move(get), std::move(set), e, 2, -1, duration, target, "To");
}

Tween MakeTo(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
             const engine::Object* target) {
  const double e[3] = {end.x, end.y, end.z};
  return Custom<Vector3>(std::move(get), std::move(set), e, 3, -1, duration, target, "To");
}

Tween MakeTo(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color end,
             float duration, const engine::Object* target) {
  const double e[4] = {end.r, end.g, end.b, end.a};
  return Custom<engine::Color>(std::move(get), std::move(set), e, 4, -1, duration, target, "To");
}

// The end travels as a double, which holds every 32-bit int exactly; a float would already turn
// 16777217 into 16777216.
Tween MakeTo(std::function<int()> get, std::function<void(int)> set, int end, float duration,
             const engine::Object* target) {
  const double e[1] = {static_cast<double>(end)};
  return Custom<int>(std::move(get), std::move(set), e, 1, -1, duration, target, "To");
}

}  // namespace detail

// Axis 3 is the alpha slot in the r, g, b, a order used for colours above, so the three zeros are
// filler and not a fade to black.
Tween ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float endAlpha,
              float duration, const engine::Object* target) {
  const double e[4] = {0, 0, 0, endAlpha};
  return Custom<engine::Color>(std::move(getter), std::move(setter), e, 4, 3, duration, target, "ToAlpha");
}

}  // namespace kit::tw
