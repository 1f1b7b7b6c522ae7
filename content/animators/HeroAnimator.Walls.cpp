/*
 * Adds the hero's landing roll and wall run to an animator controller that is being put together.
 * Small helpers make curves, clips, states and transitions, and the one public function assembles
 * them into the base layer it is given. The roll runs once and leaves by itself, while the wall
 * states are entered and left through the integer WallRunState: 0 off the wall, 1 left, 2 right, 3
 * the jump.
 */
#include "content/animators/HeroAnimator.Walls.h"

#include <cmath>
#include <vector>

#include "content/animators/HeroAnimator.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHips = 0.95f;
constexpr float kTwoPi = 6.2831853f;
// The wall run's speed along the wall (the ability's wallRunSpeed): its run states carry it.
constexpr float kWallRunSpeed = 5;

ClipCurve Key(const char* path, const char* channel, std::initializer_list<Keyframe> keys) {
  return {path, "Transform", channel, AnimationCurve(keys)};
}

ClipCurve Held(const char* path, const char* channel, float value, float length) {
  return {path, "Transform", channel, AnimationCurve::Constant(0, length, value)};
}

// One full sine period in nine keys, each with the curve's true derivative as its slope, so the
// eight spans join smoothly. The first and last keys match in value and slope, which hides the
// seam of a looping clip. The phase is a fraction of the period. A leg with amplitude 55, offset
// -10, length 0.5 and phase 0 peaks at 45 at 0.125 s and bottoms at -65 at 0.375 s.
ClipCurve Sine(const char* path, const char* channel, float amplitude, float offset, float length, float phase) {
  std::vector<Keyframe> keys;
  for (int i = 0; i <= 8; ++i) {
    const float t = length * static_cast<float>(i) / 8;
    const float a = kTwoPi * (static_cast<float>(i) / 8 + phase);
    const float slope = amplitude * kTwoPi / length * std::cos(a);
    keys.emplace_back(t, offset + amplitude * std::sin(a), slope, slope);
  }
  return {path, "Transform", channel, AnimationCurve(keys)};
}

AnimatorCondition WallRunIs(int state) {
  return {AnimatorConditionMode::Equals, "WallRunState", static_cast<float>(state)};
}

// The any-state transitions made here hold for as long as WallRunState keeps its value; without
// the self-transition ban they would restart their state over and over.
AnimatorStateTransition Into(const char* destination, std::vector<AnimatorCondition> when, float duration) {
  AnimatorStateTransition t;
  t.destination = destination;
  t.conditions = std::move(when);
  t.duration = duration;
  t.canTransitionToSelf = false;
  return t;
}

AnimatorState StateOf(const char* name, AnimationClip clip, const char* tag = "") {
  AnimatorState s;
  s.name = name;
  s.tag = tag;
  s.motion = MakeClip(std::move(clip));
  return s;
}

// A run on the wall: a fast stride, the body leaning away from the wall (`lean` degrees of roll).
AnimationClip WallStride(const char* name, float lean) {
  const float length = 0.5f;
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  // At speed 1 the root covers 2.5 units in each half-second cycle.
  c.rootVelocity = {0, 0, kWallRunSpeed};
  // Phases 0 and 0.5 are half a stride apart: the legs alternate, and each arm swings with the
  // opposite leg.
  c.curves = {Sine(kHeroLeftLeg, "localEulerAngles.x", 55, -10, length, 0),
              Sine(kHeroRightLeg, "localEulerAngles.x", 55, -10, length, 0.5f),
              Sine(kHeroLeftArm, "localEulerAngles.x", 45, -20, length, 0.5f),
              Sine(kHeroRightArm, "localEulerAngles.x", 45, -20, length, 0),
              Held(kHeroHips, "localEulerAngles.z", lean, length),
              Held(kHeroHips, "localEulerAngles.x", 15, length),
              Held(kHeroHips, "localPosition.y", kHips, length)};
  return c;
}

}  // namespace

// The caller's controller must itself declare IsGrounded and AnimationSpeed, and the base layer
// needs the states Idle and Airborne, since only WallRunState is added here. Call it once per
// controller: a second call would append the parameter and states again.
void AddLandingRollAndWallRunStates(AnimatorController& controller, AnimatorControllerLayer& base) {
  controller.parameters.push_back(AnimatorControllerParameter::Int("WallRunState"));

  // Tucked, over the shoulder and up again; its end hands the hero back.
  AnimationClip rollClip;
  rollClip.name = "LandingRoll";
  rollClip.length = 0.8f;
  // The hips make one whole turn by 0.55 s and then hold 360, the same pose as 0, while the body
  // rises from 0.45 back to standing height.
  rollClip.curves = {Key(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.25f, 180}, {0.55f, 360}, {0.8f, 360}}),
                     Key(kHeroHips, "localPosition.y", {{0, kHips}, {0.2f, 0.45f}, {0.55f, 0.45f}, {0.8f, kHips}}),
                     Key(kHeroLeftLeg, "localEulerAngles.x", {{0, -30}, {0.2f, -110}, {0.6f, -110}, {0.8f, 0}}),
                     Key(kHeroRightLeg, "localEulerAngles.x", {{0, -30}, {0.2f, -110}, {0.6f, -110}, {0.8f, 0}}),
                     Key(kHeroLeftArm, "localEulerAngles.x", {{0, -90}, {0.4f, -150}, {0.8f, 0}}),
                     Key(kHeroRightArm, "localEulerAngles.x", {{0, -90}, {0.4f, -150}, {0.8f, 0}})};
  rollClip.events = {{1, "FinishAction", {}}};
  AnimatorState roll = StateOf("LandingRoll", rollClip, "Roll");
  AnimatorStateTransition done;
  done.destination = "Idle";
  done.hasExitTime = true;
  // The exit waits for the whole 0.8 s roll, with no condition that could cut it short.
  done.exitTime = 1;
  done.duration = 0.1f;
  roll.transitions = {done};
  base.states.push_back(roll);

  // On the wall: left (the wall on the hero's left, leaning right) and right, and the jump off.
  AnimatorState left = StateOf("WallRun_Left", WallStride("WallRun_Left", -25));
  AnimatorState right = StateOf("WallRun_Right", WallStride("WallRun_Right", 25));
  AnimationClip leap;
  leap.name = "WallRun_Jump";
  leap.length = 1;  // the ability's wallJumpAnimationLength: played at the flight's speed
  leap.curves = {Key(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.5f, -20}, {1, 0}}),
                 Key(kHeroLeftLeg, "localEulerAngles.x", {{0, -60}, {1, -20}}),
                 Key(kHeroRightLeg, "localEulerAngles.x", {{0, 10}, {1, -20}}),
                 Key(kHeroLeftArm, "localEulerAngles.x", {{0, -160}, {1, -90}}),
                 Key(kHeroRightArm, "localEulerAngles.x", {{0, -160}, {1, -90}})};
  AnimatorState jump = StateOf("WallRun_Jump", leap);
  // The loop edits the three states through pointers and then pushes copies into the layer, so
  // everything must be set on a state before its push_back.
  for (AnimatorState* s : {&left, &right, &jump}) {
    s->speedParameter = "AnimationSpeed";
    // Off the wall: into the air or back onto the feet.
    AnimatorCondition airborne{AnimatorConditionMode::IfNot, "IsGrounded", 0};
    // The Idle condition holds in the air too, so the narrower Airborne transition has to stand
    // first.
    s->transitions = {Into("Airborne", {WallRunIs(0), airborne}, 0.15f), Into("Idle", {WallRunIs(0)}, 0.2f)};
    base.states.push_back(*s);
  }
  // Starting from any state lets a run go straight into the jump or to the other wall without
  // passing through Idle.
  base.anyStateTransitions.push_back(Into("WallRun_Left", {WallRunIs(1)}, 0.15f));
  base.anyStateTransitions.push_back(Into("WallRun_Right", {WallRunIs(2)}, 0.15f));
  base.anyStateTransitions.push_back(Into("WallRun_Jump", {WallRunIs(3)}, 0.1f));
}

}  // namespace content
