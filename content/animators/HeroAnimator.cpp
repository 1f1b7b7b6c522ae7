/*
 * Builds the hero's animator controller on first use and hands the same object to later callers.
 * Curve helpers feed clip builders, State wraps a clip, To and AtEnd link states by name, and the
 * Add functions append states to one base layer passed by reference. Order matters: the land
 * states must be in the layer before AddWaterStates edits them, the any-state list is assigned
 * before others append to it, and the layer is copied into the controller last. Links are plain
 * name strings, so renaming a state means changing each transition that points at it.
 */
#include "content/animators/HeroAnimator.h"

#include "content/animators/HeroAnimator.Walls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace content {

using namespace engine;

namespace {

// Resting height of the hips on localPosition.y. Gait peaks at it and the standing poses are held
// at it, so a fade between them neither lifts nor drops the body.
constexpr float kHipsHeight = 0.95f;
constexpr float kTwoPi = 6.2831853f;

// A sine swing of one Euler channel: amplitude in degrees around `offset`, one cycle per clip.
ClipCurve Swing(const char* path, const char* channel, float amplitude, float offset, float length, float phase = 0) {
  // Nine keys, one at each eighth of the cycle, carry the sine's own slope on both sides. The last
  // key repeats the first in value and slope, so the loop closes without a jerk. `phase` counts
  // cycles, not degrees: 0.5 starts at the offset too, but moves the other way. With amplitude 28,
  // offset 0 and length 1, the key at 0.25 s is 28 and the one at 0.75 s is -28. `length` is a
  // divisor and must not be zero.
  std::vector<Keyframe> keys;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    const float t = length * static_cast<float>(i) / steps;
    const float a = kTwoPi * (static_cast<float>(i) / steps + phase);
    // The derivative of the value by time, in degrees per second: the angle covers one full turn
    // in `length` seconds, hence kTwoPi / length. Change the value formula below and this one must
    // change with it.
    const float slope = amplitude * kTwoPi / length * std::cos(a);
    keys.emplace_back(t, offset + amplitude * std::sin(a), slope, slope);
  }
  return {path, "Transform", channel, AnimationCurve(keys)};
}

// Hips height: a bob twice a cycle (each step) around `height`.
ClipCurve Bob(float amount, float height, float length) {
  // Two cosine cycles share the eight steps, so each gets only four: top, middle, bottom, middle.
  // That is few enough that the shape between keys rests on the slopes.
  std::vector<Keyframe> keys;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    const float t = length * static_cast<float>(i) / steps;
    const float a = 2 * kTwoPi * static_cast<float>(i) / steps;
    const float slope = amount * 2 * kTwoPi / length * -std::sin(a) * 0.5f;
    // 0.5 * (1 + cos) runs from 1 to 0, so `height` is the lowest point and height + amount the
    // highest, reached at the start. With amount 0.03 and height 0.92 the hips start at 0.95 and
    // are at 0.92 a quarter of the clip later.
    keys.emplace_back(t, height + amount * 0.5f * (1 + std::cos(a)), slope, slope);
  }
  return {kHeroHips, "Transform", "localPosition.y", AnimationCurve(keys)};
}

ClipCurve Hold(const char* path, const char* channel, float value, float length) {
  return {path, "Transform", channel, AnimationCurve::Constant(0, length, value)};
}

// Key times are seconds, while clip events are placed by fraction of the length. To make a pose
// and an event meet, convert: in a clip of 0.9 s the key at 0.45 s meets the event at 0.5.
ClipCurve Ease(const char* path, const char* channel, std::initializer_list<Keyframe> keys) {
  return {path, "Transform", channel, AnimationCurve(keys)};
}

// A walking cycle: legs and arms in opposition, the body leaning into the stride.
AnimationClip Gait(const char* name, float length, float legs, float arms, float lean, float bob) {
  // Each arm shares its phase with the leg of the other side. The curve order is relied on by
  // callers: 2 and 3 are the left and right arm, overwritten by the wade and the ladder climb, and
  // the last is the bob, overwritten by the crouched walk.
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  // The legs pass each other at the start and are furthest apart a quarter cycle later, which is
  // where the bob is lowest. Subtracting `bob` from the floor keeps the peak at kHipsHeight,
  // however strong the bob is. The head turns back by half the lean to keep the face up.
  c.curves = {Swing(kHeroLeftLeg, "localEulerAngles.x", legs, 0, length),
              Swing(kHeroRightLeg, "localEulerAngles.x", legs, 0, length, 0.5f),
              Swing(kHeroLeftArm, "localEulerAngles.x", arms, 0, length, 0.5f),
              Swing(kHeroRightArm, "localEulerAngles.x", arms, 0, length),
              Hold(kHeroHips, "localEulerAngles.x", lean, length),
              Hold(kHeroHead, "localEulerAngles.x", -lean * 0.5f, length),
              Bob(bob, kHipsHeight - bob, length)};
  return c;
}

AnimationClip Still(const char* name, float length, float hips, float legs, float arms, float lean) {
  // A held pose with a slight sway of 3 degrees in the arms and 0.01 in the hips, so that it does
  // not look frozen. It is marked as looping; callers that want it played once must clear the
  // flag. Index 3 is the right arm, which Pulled overwrites.
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  c.curves = {Hold(kHeroLeftLeg, "localEulerAngles.x", legs, length),
              Hold(kHeroRightLeg, "localEulerAngles.x", legs, length),
              Swing(kHeroLeftArm, "localEulerAngles.x", 3, arms, length),
              Swing(kHeroRightArm, "localEulerAngles.x", 3, arms, length),
              Hold(kHeroHips, "localEulerAngles.x", lean, length),
              Hold(kHeroHead, "localEulerAngles.x", 0, length),
              Swing(kHeroHips, "localPosition.y", 0.01f, hips, length)};
  return c;
}

AnimatorStateTransition To(const char* destination, std::vector<AnimatorCondition> conditions, float duration = 0.15f) {
  AnimatorStateTransition t;
  t.destination = destination;
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

AnimatorStateTransition AtEnd(const char* destination, float duration = 0.1f) {
  // Needs no parameter: exitTime is a fraction of the clip, so 1 means that it has played through
  // once. A 0.6 s roll therefore starts its fade 0.6 s after it began, and `duration` comes on top
  // of that.
  AnimatorStateTransition t;
  t.destination = destination;
  t.hasExitTime = true;
  t.exitTime = 1;
  t.duration = duration;
  return t;
}

// Both comparisons are strict, so a value exactly on a shared threshold passes neither. At an
// InputMagnitude of 0.75 the hero stays in Walk or in Run, whichever he is in, instead of
// flickering between them.
AnimatorCondition Above(const char* p, float v) { return {AnimatorConditionMode::Greater, p, v}; }
AnimatorCondition Below(const char* p, float v) { return {AnimatorConditionMode::Less, p, v}; }
AnimatorCondition Is(const char* p) { return {AnimatorConditionMode::If, p, 0}; }
AnimatorCondition IsNot(const char* p) { return {AnimatorConditionMode::IfNot, p, 0}; }

// The tag has an effect in this code: AddWaterStates leaves out states tagged "Dead", "Attack",
// "Roll" or "CustomAction" when it adds the ways into the water.
AnimatorState State(const char* name, AnimationClip clip, const char* tag = "") {
  AnimatorState s;
  s.name = name;
  s.tag = tag;
  s.motion = MakeClip(std::move(clip));
  return s;
}

// Conditions keep their threshold as a float even for integer parameters. The small whole numbers
// used here convert exactly, so testing for equality works.
AnimatorCondition IntIs(const char* p, int v) { return {AnimatorConditionMode::Equals, p, static_cast<float>(v)}; }
AnimatorCondition IntIsNot(const char* p, int v) { return {AnimatorConditionMode::NotEqual, p, static_cast<float>(v)}; }

// ---- water ------------------------------------------------------------------------------------
// The swim component's integers: SwimMode 0 none, 1 at the surface, 2 under water, 3 diving from
// the surface, 4 a diving jump; SwimState 0 idle, 1 swim, 2 up, 3 down, 4 dash, 6 drown.
constexpr const char* kMode = "SwimMode";
constexpr const char* kState = "SwimState";

// The body laid over: the hips pitched forward by `pitch` degrees and moved to `z`, `y`.
std::vector<ClipCurve> Pose(float pitch, float y, float z, float length) {
  // The order counts: index 0 is the hips' pitch, which both dives replace with a moving curve.
  // The head turns back by 60 % of the pitch, so the crawl at 82 degrees lifts the head by 49.2
  // and the hero looks ahead instead of at the bottom.
  return {Hold(kHeroHips, "localEulerAngles.x", pitch, length), Hold(kHeroHips, "localPosition.y", y, length),
          Hold(kHeroHips, "localPosition.z", z, length), Hold(kHeroHead, "localEulerAngles.x", -pitch * 0.6f, length)};
}

// Limb curves go in after the four of Pose, so those keep the indices 0 to 3. To animate a channel
// that Pose already holds, replace its curve; appending would leave two curves on one channel. The
// clip loops unless the caller clears the flag. The flying states use this builder as well.
AnimationClip SwimClip(const char* name, float length, float pitch, float y, float z, std::vector<ClipCurve> limbs) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  c.curves = Pose(pitch, y, z, length);
  for (auto& l : limbs) c.curves.push_back(std::move(l));
  return c;
}

// A moving stroke: the hero is carried on its moving part and glides through the rest.
void Stroke(AnimationClip& c, float restAt) {
  // Both times are fractions of the clip. The crawl lasts 1.2 s and rests at 0.8, so the hero is
  // carried from 0.024 s to 0.96 s and glides for the remaining 0.24 s. In a looping clip the pair
  // comes once per stroke.
  c.events.push_back({0.02f, "SetSwimMovement", true});
  c.events.push_back({restAt, "SetSwimMovement", false});
}

AnimatorState SwimState(const char* name, AnimationClip clip, std::vector<AnimatorStateTransition> transitions) {
  AnimatorState s = State(name, std::move(clip), "Swim");
  s.speedParameter = "AnimationSpeed";  // faster strokes while sprinting
  s.transitions = std::move(transitions);
  // Out of the water whatever the stroke.
  s.transitions.push_back(To("Idle", {IntIs(kMode, 0)}, 0.25f));
  return s;
}

// Idle of the mode the hero is in, once `when` holds.
std::vector<AnimatorStateTransition> BackToIdle(std::vector<AnimatorCondition> when, float duration = 0.3f) {
  // `when` is copied for each target and the mode is added to it. With an empty `when` the mode
  // alone decides, and in the modes 3 and 4 neither transition holds.
  auto above = when, under = when;
  above.push_back(IntIs(kMode, 1));
  under.push_back(IntIs(kMode, 2));
  return {To("AboveWater_Idle", above, duration), To("UnderWater_Idle", under, duration)};
}

void AddWaterStates(AnimatorControllerLayer& base) {
  // The water states are gathered apart from the layer, so that the loop at the end goes over the
  // land states only, and nothing is appended to base.states while it is being walked.
  std::vector<AnimatorState> water;

  // At the surface: treading water upright, the crawl lying on the water.
  AnimationClip tread = SwimClip("AboveWater_Idle", 1.6f, 10, kHipsHeight, 0,
                                 {Swing(kHeroLeftLeg, "localEulerAngles.x", 25, -20, 1.6f),
                                  Swing(kHeroRightLeg, "localEulerAngles.x", 25, -20, 1.6f, 0.5f),
                                  Swing(kHeroLeftArm, "localEulerAngles.z", 20, -60, 1.6f),
                                  Swing(kHeroRightArm, "localEulerAngles.z", 20, 60, 1.6f)});
  AnimationClip crawl = SwimClip("AboveWater_Swim", 1.2f, 82, 1.0f, -0.35f,
                                 {Swing(kHeroLeftArm, "localEulerAngles.x", 160, -180, 1.2f),
                                  Swing(kHeroRightArm, "localEulerAngles.x", 160, -180, 1.2f, 0.5f),
                                  Swing(kHeroLeftLeg, "localEulerAngles.x", 18, 0, 0.4f),
                                  Swing(kHeroRightLeg, "localEulerAngles.x", 18, 0, 0.4f, 0.5f)});
  Stroke(crawl, 0.8f);
  // The two splashes come at 0.3 s and 0.9 s of the 1.2 s clip, half a cycle apart like the two
  // arms. The flag tells one side from the other.
  crawl.events.push_back({0.25f, "PlayFootWaterSplash", true});
  crawl.events.push_back({0.75f, "PlayFootWaterSplash", false});

  // Under water: floating nearly upright, the breaststroke lying along the way he swims.
  AnimationClip floatClip = SwimClip("UnderWater_Idle", 2.0f, 25, kHipsHeight, 0,
                                     {Swing(kHeroLeftLeg, "localEulerAngles.x", 12, -10, 2.0f),
                                      Swing(kHeroRightLeg, "localEulerAngles.x", 12, -10, 2.0f, 0.5f),
                                      Swing(kHeroLeftArm, "localEulerAngles.z", 15, -45, 2.0f),
                                      Swing(kHeroRightArm, "localEulerAngles.z", 15, 45, 2.0f)});
  // Left and right move together here, unlike in the crawl. The phase of 0.25 puts the legs a
  // quarter cycle ahead: they start at the end of their swing, at -25 + 35 = 10 degrees, while the
  // arms start in the middle of theirs.
  AnimationClip breast = SwimClip("UnderWater_Swim", 1.4f, 85, 1.0f, -0.35f,
                                  {Swing(kHeroLeftArm, "localEulerAngles.x", 40, -160, 1.4f),
                                   Swing(kHeroRightArm, "localEulerAngles.x", 40, -160, 1.4f),
                                   Swing(kHeroLeftArm, "localEulerAngles.z", 50, -50, 1.4f),
                                   Swing(kHeroRightArm, "localEulerAngles.z", 50, 50, 1.4f),
                                   Swing(kHeroLeftLeg, "localEulerAngles.x", 35, -25, 1.4f, 0.25f),
                                   Swing(kHeroRightLeg, "localEulerAngles.x", 35, -25, 1.4f, 0.25f)});
  Stroke(breast, 0.75f);

  // Straight up and head first down.
  AnimationClip up = SwimClip("SwimUp", 1.0f, -5, kHipsHeight, 0,
                              {Swing(kHeroLeftArm, "localEulerAngles.z", 60, -90, 1.0f),
                               Swing(kHeroRightArm, "localEulerAngles.z", 60, 90, 1.0f),
                               Swing(kHeroLeftLeg, "localEulerAngles.x", 30, -15, 0.5f),
                               Swing(kHeroRightLeg, "localEulerAngles.x", 30, -15, 0.5f, 0.5f)});
  Stroke(up, 0.8f);
  AnimationClip down = SwimClip("SwimDown", 1.0f, 150, 1.2f, 0,
                                {Swing(kHeroLeftArm, "localEulerAngles.x", 40, -170, 1.0f),
                                 Swing(kHeroRightArm, "localEulerAngles.x", 40, -170, 1.0f),
                                 Swing(kHeroLeftLeg, "localEulerAngles.x", 30, 0, 0.5f),
                                 Swing(kHeroRightLeg, "localEulerAngles.x", 30, 0, 0.5f, 0.5f)});
  Stroke(down, 0.8f);

  // Dashes: streamlined, arms ahead; the thrust a third of the way in.
  const auto dash = [](const char* name, float pitch) {
    // Pitches above 60 lie the body down and shift the hips back by 0.35, as in the swimming
    // strokes. The upward dash at -5 stays upright and needs no shift.
    AnimationClip c = SwimClip(name, 1.2f, pitch, 1.0f, pitch > 60 ? -0.35f : 0,
                               {Ease(kHeroLeftArm, "localEulerAngles.x", {{0, -120}, {0.3f, -175}, {1.2f, -175}}),
                                Ease(kHeroRightArm, "localEulerAngles.x", {{0, -120}, {0.3f, -175}, {1.2f, -175}}),
                                Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, -40}, {0.35f, 10}, {1.2f, 0}}),
                                Ease(kHeroRightLeg, "localEulerAngles.x", {{0, -40}, {0.35f, 10}, {1.2f, 0}})});
    // SwimClip marks its clips as looping. A dash is a single thrust, and a loop would bring its
    // event round again.
    c.loop = false;
    // At 0.3 of 1.2 s the event comes at 0.36 s, just after the arms have stretched out at 0.3 s
    // and the legs have kicked through at 0.35 s.
    c.events.push_back({0.3f, "StartSwimDashAction", {}});
    return c;
  };

  // Dives: bending in from wading, and the jump off a diving spot.
  AnimationClip duck = SwimClip("DivingAboveWater", 0.8f, 0, kHipsHeight, 0,
                                {Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.4f, -170}}),
                                 Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.4f, -170}})});
  // Overwrites the constant pitch that Pose put at index 0, so the hips bend from upright to 100
  // degrees in 0.6 s. The head curve was made from a pitch of 0 and stays level with the body.
  duck.curves[0] = Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.6f, 100}});
  duck.loop = false;
  AnimationClip jump = SwimClip("Diving_Start", 1.0f, 0, kHipsHeight, 0,
                                {Ease(kHeroLeftArm, "localEulerAngles.x", {{0, -60}, {0.25f, -175}}),
                                 Ease(kHeroRightArm, "localEulerAngles.x", {{0, -60}, {0.25f, -175}}),
                                 Hold(kHeroLeftLeg, "localEulerAngles.x", 5, 1.0f),
                                 Hold(kHeroRightLeg, "localEulerAngles.x", 5, 1.0f)});
  // Replaces the pitch at index 0 as in the duck: a slight lean back, the push off at 0.3 s, then
  // over to 160 degrees, nearly head down, at the end of the clip.
  jump.curves[0] = Ease(kHeroHips, "localEulerAngles.x", {{0, -10}, {0.3f, 20}, {1.0f, 160}});
  jump.loop = false;

  // Drowned: limp, arms adrift, sinking slowly.
  AnimationClip death = SwimClip("SwimDeath", 3.0f, 40, kHipsHeight, 0,
                                 {Swing(kHeroLeftArm, "localEulerAngles.z", 10, -70, 3.0f),
                                  Swing(kHeroRightArm, "localEulerAngles.z", 10, 70, 3.0f),
                                  Hold(kHeroLeftLeg, "localEulerAngles.x", -20, 3.0f),
                                  Hold(kHeroRightLeg, "localEulerAngles.x", 10, 3.0f)});

  const auto strokes = [](int mode) {
    // From any stroke of a mode to the others of that mode.
    std::vector<AnimatorStateTransition> t;
    // Any mode other than 1 is treated as under water, so this may only be called with 1 or 2.
    // SwimUp and SwimDown have one state for both modes and therefore appear in both lists.
    const char* idle = mode == 1 ? "AboveWater_Idle" : "UnderWater_Idle";
    const char* swim = mode == 1 ? "AboveWater_Swim" : "UnderWater_Swim";
    t.push_back(To(idle, {IntIs(kMode, mode), IntIs(kState, 0)}, 0.3f));
    t.push_back(To(swim, {IntIs(kMode, mode), IntIs(kState, 1)}, 0.3f));
    t.push_back(To("SwimUp", {IntIs(kMode, mode), IntIs(kState, 2)}, 0.3f));
    t.push_back(To("SwimDown", {IntIs(kMode, mode), IntIs(kState, 3)}, 0.3f));
    return t;
  };
  const auto except = [](std::vector<AnimatorStateTransition> t, const char* self) {
    // A state already meets the conditions of the transition to itself for as long as its stroke
    // lasts, so that transition has to go.
    std::erase_if(t, [&](const AnimatorStateTransition& x) { return x.destination == self; });
    return t;
  };
  const auto both = [&](const char* self) {
    // Covers the change of mode as well as of stroke. AboveWater_Idle keeps three targets from
    // mode 1 and gets all four from mode 2, seven in all. SwimUp loses itself from both lists and
    // ends with six.
    auto a = except(strokes(1), self), b = except(strokes(2), self);
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  water.push_back(SwimState("AboveWater_Idle", tread, both("AboveWater_Idle")));
  water.push_back(SwimState("AboveWater_Swim", crawl, both("AboveWater_Swim")));
  water.push_back(SwimState("UnderWater_Idle", floatClip, both("UnderWater_Idle")));
  water.push_back(SwimState("UnderWater_Swim", breast, both("UnderWater_Swim")));
  water.push_back(SwimState("SwimUp", up, both("SwimUp")));
  water.push_back(SwimState("SwimDown", down, both("SwimDown")));
  // A dash ends with its state; the next stroke follows from the idle.
  for (const auto& [name, pitch] : {std::pair{"SwimDash_FAboveWater", 82.0f}, std::pair{"SwimDash_FUnderWater", 85.0f},
                                    std::pair{"SwimDash_U", -5.0f}, std::pair{"SwimDash_D", 160.0f}})
    water.push_back(SwimState(name, dash(name, pitch), BackToIdle({IntIsNot(kState, 4)}, 0.25f)));
  // The dives have no condition besides the mode. They stay on while it is 3 or 4 and fade into
  // the matching idle when it becomes 1 or 2, however far the clip has come.
  water.push_back(SwimState("DivingAboveWater", duck, BackToIdle({}, 0.4f)));
  water.push_back(SwimState("Diving_Start", jump, BackToIdle({}, 0.4f)));
  // Built with State and not with SwimState, because the latter would add the way back to Idle on
  // mode 0.
  AnimatorState drown = State("SwimDeath", death, "Dead");
  water.push_back(drown);  // never left

  // Wading: the melee move set of the water walk, legs lifted high against the water.
  AnimationClip wadeIdle = Still("Wade_Idle", 2.4f, kHipsHeight, 0, -25, 0);
  AnimationClip wade = Gait("Wade", 1.3f, 40, 20, 12, 0.04f);
  // Swaps the arm curves of Gait from swinging forward and back to being held out sideways, 30
  // degrees from the body with a sway of 10. The channel changes from x to z, so this walk leaves
  // the x rotation of the arms without a curve.
  wade.curves[2] = Swing(kHeroLeftArm, "localEulerAngles.z", 10, -30, 1.3f);
  wade.curves[3] = Swing(kHeroRightArm, "localEulerAngles.z", 10, 30, 1.3f);
  AnimatorState wading = State("Wade_Idle", wadeIdle);
  AnimatorState walking = State("Wade", wade);
  walking.speedParameter = "AnimationSpeed";
  const AnimatorCondition wadeSet = IntIs("MoveSet_ID", kHeroWaterWalkMoveSet);
  const AnimatorCondition dry = IntIsNot("MoveSet_ID", kHeroWaterWalkMoveSet);
  // The move set splits the transitions: with it the input chooses between standing and walking,
  // without it the hero goes back to the dry states. Leaving from the walk leads to Run, whose own
  // bands then pass him on to Walk or Sprint if the input calls for it.
  wading.transitions = {To("Wade", {wadeSet, Above("InputMagnitude", 0.1f)}, 0.2f), To("Idle", {dry}, 0.25f)};
  walking.transitions = {To("Wade_Idle", {wadeSet, Below("InputMagnitude", 0.1f)}, 0.2f), To("Run", {dry}, 0.25f)};
  for (AnimatorState* w : {&wading, &walking}) {
    // Put in front of the others so that losing the ground comes first, as in the dry states. The
    // finished state is then copied into `water`.
    w->transitions.insert(w->transitions.begin(), To("Airborne", {IsNot("IsGrounded")}, 0.15f));
    water.push_back(*w);
  }

  // From anywhere on land into the water by the mode (after a blow, a landing, a dive): the
  // swim action cross-fades itself, this only catches what it did not.
  for (AnimatorState& s : base.states) {
    // A blow, a roll or a ladder step plays out first; its end leads through the idle.
    if (s.tag == "Dead" || s.tag == "Attack" || s.tag == "Roll" || s.tag == "CustomAction") continue;
    // Only states already in the layer are reached, so a state added after this function has to
    // bring its own way into the water. Under water goes in first and the surface in front of it,
    // which leaves the surface at index 0, under water at 1 and the state's earlier transitions
    // after them.
    s.transitions.insert(s.transitions.begin(), To("UnderWater_Idle", {IntIs(kMode, 2)}, 0.3f));
    s.transitions.insert(s.transitions.begin(), To("AboveWater_Idle", {IntIs(kMode, 1)}, 0.3f));
    if (s.name == "Idle" || s.name == "Walk" || s.name == "Run" || s.name == "Sprint") {
      // The offset of 2 puts wading behind the two swim entries and ahead of the rest. Idle then
      // lists the surface, under water, Wade_Idle, Airborne, Crouch and the bands, in that order.
      // It needs the two inserts above to have run.
      s.transitions.insert(s.transitions.begin() + 2,
                           To(s.name == "Idle" ? "Wade_Idle" : "Wade", {IntIs("MoveSet_ID", kHeroWaterWalkMoveSet)}, 0.25f));
    }
  }
  for (auto& w : water) base.states.push_back(std::move(w));
}

AnimatorCondition RiderStateIs(float v) { return {AnimatorConditionMode::Equals, "VehicleRiderState", v}; }

// Sitting: thighs forward, shins down, arms reaching for the wheel.
AnimationClip SitPose(const char* name, float length, float armsForward) {
  // With armsForward 55 this matches the last pose of Boarding: hips at 0.5, legs at -85, arms at
  // -55. Change one of them and the hero will shift as he settles into the seat.
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  c.curves = {Hold(kHeroLeftLeg, "localEulerAngles.x", -85, length), Hold(kHeroRightLeg, "localEulerAngles.x", -85, length),
              Swing(kHeroLeftArm, "localEulerAngles.x", 2, -armsForward, length),
              Swing(kHeroRightArm, "localEulerAngles.x", 2, -armsForward, length, 0.5f),
              Hold(kHeroHips, "localEulerAngles.x", 0, length), Hold(kHeroHead, "localEulerAngles.x", 0, length),
              Hold(kHeroHips, "localPosition.y", 0.5f, length)};
  return c;
}

// Getting in: a step towards the seat, a duck under the roof, then down onto it; getting out
// is the same played backwards.
AnimationClip Boarding(const char* name, float length, bool enter, float duck) {
  auto curve = [&](const char* path, const char* channel, std::vector<std::pair<float, float>> points) {
    // Points are given as fraction and value for getting in. For getting out each fraction f
    // becomes 1 - f, which reverses the order, so the keys have to be sorted by time again. In a
    // clip of 1.4 s the hips' dip at 0.4 falls at 0.56 s on the way in and at 0.84 s on the way
    // out.
    std::vector<Keyframe> keys;
    for (auto [f, v] : points) keys.emplace_back((enter ? f : 1 - f) * length, v);
    std::sort(keys.begin(), keys.end(), [](const Keyframe& x, const Keyframe& y) { return x.time < y.time; });
    return ClipCurve{path, "Transform", channel, AnimationCurve(keys)};
  };
  AnimationClip c;
  c.name = name;
  c.length = length;
  // The values at fraction 1 are the seated pose and those at 0 the standing one, so either
  // direction starts and ends where its neighbouring state does. `duck` is the hips' pitch halfway
  // through, in degrees.
  c.curves = {curve(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.4f, kHipsHeight - 0.1f}, {1, 0.5f}}),
              curve(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.5f, duck}, {1, 0}}),
              curve(kHeroLeftLeg, "localEulerAngles.x", {{0, 0}, {0.35f, -50}, {1, -85}}),
              curve(kHeroRightLeg, "localEulerAngles.x", {{0, 0}, {0.6f, -30}, {1, -85}}),
              curve(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.5f, -60}, {1, -55}}),
              curve(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.5f, -40}, {1, -55}})};
  return c;
}

std::vector<AnimatorState> VehicleStates() {
  std::vector<AnimatorState> out;
  // The common way out of a ride: VehicleRiderState back at 0 sends the hero to Idle. It is a
  // function so that each state gets a transition of its own.
  auto broken = [] { return To("Idle", {RiderStateIs(0)}, 0.1f); };
  // The approach walks the hero onto the spot beside the door; the rider then fades into the door state.
  for (const char* name : {"Approach_Car_L", "Approach_Car_R"}) {
    AnimationClip walk = Gait(name, 0.6f, 28, 22, 3, 0.03f);
    walk.loop = false;
    AnimatorState s = State(name, walk, "Vehicle");
    // This is the only exit built for the approach. There is no transition into the door states
    // here, and reaching the end of the walk does not leave the state either.
    s.transitions = {broken()};
    out.push_back(s);
  }
  // One row gives both directions of a door. `length` is in seconds and `duck` in degrees: a low
  // car bends the hero by 35, the bus by only 5.
  struct Door {
    const char* enter;
    const char* exit;
    float length, duck;
  };
  for (const Door& d : {Door{"Low_Enter_L", "Low_Exit_L", 1.4f, 35}, Door{"Low_Enter_R", "Low_Exit_R", 1.4f, 35},
                        Door{"Bus_Enter", "Bus_Exit", 1.0f, 5}}) {
    AnimatorState in = State(d.enter, Boarding(d.enter, d.length, true, d.duck), "Vehicle");
    in.speedParameter = "AnimationSpeed";
    // Being broken off is listed ahead of the end of the clip, so an entry that is cancelled does
    // not go on into the seat.
    in.transitions = {broken(), AtEnd("Vehicle_Riding", 0.1f)};
    AnimatorState out_ = State(d.exit, Boarding(d.exit, d.length, false, d.duck), "Vehicle");
    out_.speedParameter = "AnimationSpeed";
    // Getting out has no broken-off transition: it ends in Idle in any case, and a rider state of
    // 0 does not cut the clip short.
    out_.transitions = {AtEnd("Idle", 0.1f)};
    out.push_back(in);
    out.push_back(out_);
  }
  AnimatorState sit = State("Vehicle_Riding", SitPose("Vehicle_Riding", 2, 55), "Vehicle");
  sit.transitions = {broken()};
  out.push_back(sit);
  return out;
}


// ---- grappling ----------------------------------------------------------------------------------

// The hook's "GrapplingHookState": 0 none, 1 the throw, 2 the pull; the rope's
// "GrapplingRopeState": 0 none, 1 aiming, 2 the throw, 3 the pull. The pulls are faded to by name.
void AddGrapplingParameters(std::vector<AnimatorControllerParameter>& parameters) {
  parameters.push_back(AnimatorControllerParameter::Int("GrapplingHookState"));
  parameters.push_back(AnimatorControllerParameter::Int("GrapplingRopeState"));
}

AnimationClip Throwing(const char* name, float length, std::vector<AnimationEvent> events) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  // The arm is at its furthest at 40 % of the length, the same fraction at which the two grappling
  // throws place their release event. In 0.5 s both fall at 0.2 s, and they have to be moved
  // together.
  c.curves = {Ease(kHeroRightArm, "localEulerAngles.x", {{0, -20}, {length * 0.4f, -170}, {length, -150}}),
              Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {length, -30}}),
              Ease(kHeroHips, "localEulerAngles.y", {{0, 0}, {length * 0.4f, -25}, {length, 0}})};
  c.events = std::move(events);
  return c;
}

AnimationClip Pulled(const char* name, float length, float hipsPitch, float legs, float leftArm) {
  // Still takes one angle for both arms, so the left arm's is passed and the right arm is then
  // replaced at index 3. The clip loops, which holds the pose for as long as the pull lasts,
  // whatever its length of 0.8 s.
  AnimationClip c = Still(name, length, kHipsHeight, legs, leftArm, hipsPitch);
  c.curves[3] = Hold(kHeroRightArm, "localEulerAngles.x", -165, length);  // the hand on the line
  return c;
}

void AddGrapplingStates(AnimatorControllerLayer& base) {
  // The hook leaves the hand at 40 % of the throw; the pull starts at its end.
  AnimatorState hookThrow = State("GrapplingHookThrow", Throwing("GrapplingHookThrow", 0.5f,
                                                                 {{0.4f, "ThrowHook", {}}, {0.95f, "ReadyToGrapple", {}}}));
  // The throw does not move on to a pull by itself; its only transition leads back when the hook
  // is put away.
  hookThrow.transitions = {To("Idle", {IntIs("GrapplingHookState", 0)}, 0.1f)};
  base.states.push_back(hookThrow);
  struct Pull {
    const char* name;
    float pitch, legs, arm;
  };
  // Twist-flip tucks, the swing hangs, up reaches, normal leans in.
  for (const Pull& p : {Pull{"GrapplingTwistFlip", 60, -90, -120}, Pull{"GrapplingSwing", 10, -20, -160},
                        Pull{"GrapplingUp", -10, -10, -175}, Pull{"GrapplingNormal", 25, -35, -60}}) {
    AnimatorState pull = State(p.name, Pulled(p.name, 0.8f, p.pitch, p.legs, p.arm));
    // A finished hook pull goes to Airborne, which passes on to Land by itself once the hero is
    // grounded. The rope's states return to Idle instead.
    pull.transitions = {To("Airborne", {IntIs("GrapplingHookState", 0)}, 0.15f)};
    base.states.push_back(pull);
  }
  AnimatorState ropeThrow = State("GrapplingRopeThrow", Throwing("GrapplingRopeThrow", 0.5f,
                                                                 {{0.4f, "ThrowRope", {}}, {0.95f, "ReadyToGrappleRope", {}}}));
  ropeThrow.transitions = {To("Idle", {IntIs("GrapplingRopeState", 0)}, 0.1f)};
  base.states.push_back(ropeThrow);
  AnimatorState ropeMove = State("GrapplingRopeMove", Pulled("GrapplingRopeMove", 0.8f, 20, -45, -140));
  ropeMove.transitions = {To("Idle", {IntIs("GrapplingRopeState", 0)}, 0.15f)};
  base.states.push_back(ropeMove);
  for (const auto& [parameter, value, state] : {std::tuple{"GrapplingHookState", 1, "GrapplingHookThrow"},
                                                std::tuple{"GrapplingRopeState", 2, "GrapplingRopeThrow"}}) {
    AnimatorStateTransition t = To(state, {IntIs(parameter, value)}, 0.05f);
    // The integer keeps its value for the whole throw, so the condition still holds while the
    // throw is playing. Without this flag the throw could be entered again from itself.
    t.canTransitionToSelf = false;
    base.anyStateTransitions.push_back(t);
  }
}

// ---- punch follow -------------------------------------------------------------------------------
// The combo's blows, played by name on contact with the dashed-at car. Each lands at its hit delay
// (the hand collider's routine does the damage) and lasts long enough for it, then hands the
// controls back through DisableHandAndFootCollider before fading to Idle.
void AddPunchFollowStates(AnimatorControllerLayer& base) {
  struct Blow {
    const char* name;
    float length, hitAt;  // seconds; hitAt is the default hit delay
    const char* limb;
    float reach, hipsPitch, hipsYaw;
  };
  for (const Blow& b : {Blow{"PushBackPunch", 0.9f, 0.56f, kHeroRightArm, -95, 5, -30},
                        Blow{"PushUpPunch", 1.0f, 0.66f, kHeroRightArm, -170, -10, -15},
                        Blow{"PushBackKick", 0.6f, 0.195f, kHeroRightLeg, -90, -15, 0},
                        Blow{"PushupKick", 0.8f, 0.45f, kHeroRightLeg, -130, -25, 10},
                        Blow{"PushRollPunch", 1.0f, 0.6f, kHeroRightArm, -110, 40, -20}}) {
    AnimationClip c;
    c.name = b.name;
    c.length = b.length;
    // The limb is drawn back for 60 % of the time to the hit, strikes, and stays out for up to
    // 0.25 s. The cap at 92 % leaves time to come back. PushBackPunch has its hit at 0.56 s, so it
    // winds up until 0.336 s and rests until min(0.828, 0.81) = 0.81 s. A new blow needs hitAt
    // below 0.92 of its length, or the keys fall out of order.
    const float wind = b.hitAt * 0.6f, rest = std::min(b.length * 0.92f, b.hitAt + 0.25f);
    c.curves = {Ease(b.limb, "localEulerAngles.x", {{0, 0}, {wind, 25}, {b.hitAt, b.reach}, {rest, b.reach}, {b.length, 0}}),
                Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {b.hitAt, b.hipsPitch}, {b.length, 0}}),
                Ease(kHeroHips, "localEulerAngles.y", {{0, 0}, {wind, -b.hipsYaw}, {b.hitAt, b.hipsYaw}, {b.length, 0}})};
    // A fraction of the clip, so it comes at 0.855 s of a 0.9 s blow: after the hit, and before
    // AtEnd leaves the state at 1. An event placed after the exit could be missed.
    c.events = {{0.95f, "DisableHandAndFootCollider", {}}};
    AnimatorState s = State(b.name, c, "Attack");
    s.transitions = {AtEnd("Idle", 0.1f)};
    base.states.push_back(std::move(s));
  }
}

// The stone power: the hand goes down for the stone and lifts it overhead; the throw swings it
// forward; the stone punch is a straight right jab at what the crosshair points at.
void AddStoneStates(AnimatorControllerLayer& base) {
  AnimationClip pick;
  pick.name = "PickStone";
  pick.length = 0.6f;
  pick.curves = {Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.2f, 30}, {0.6f, -165}}),
                 Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.2f, 25}, {0.6f, 0}})};
  AnimatorState picked = State("PickStone", pick);
  picked.transitions = {AtEnd("Idle", 0.2f)};
  base.states.push_back(picked);
  // Shares the grappling throw's movement but passes no events, so the clip itself does not say
  // when the stone leaves the hand.
  AnimatorState thrown = State("ThrowStone", Throwing("ThrowStone", 0.5f, {}));
  thrown.transitions = {AtEnd("Idle", 0.15f)};
  base.states.push_back(thrown);
  AnimationClip jab;
  jab.name = "StonePunch";
  jab.length = 0.45f;
  jab.curves = {Ease(kHeroRightArm, "localEulerAngles.x", {{0, -30}, {0.15f, -90}, {0.45f, -20}}),
                Ease(kHeroHips, "localEulerAngles.y", {{0, 0}, {0.15f, 30}, {0.45f, 0}})};
  AnimatorState punch = State("StonePunch", jab, "Attack");
  punch.transitions = {AtEnd("Idle", 0.1f)};
  base.states.push_back(punch);
}

// The motorcycle: a swing of the leg over the saddle from either side (near from beside the
// bike, far with a few steps and a hop first), the riding crouch over the tank, and the way off.
// Each get-on runs past the rider's end time (0.9) before it fades into the ride.
std::vector<AnimatorState> MotorcycleStates() {
  std::vector<AnimatorState> out;
  // The motorcycle has its own parameter: these states watch RiderState, while the car and bus
  // states watch VehicleRiderState.
  const AnimatorCondition off = IntIs("RiderState", 0);  // thrown off or broken off
  struct Way {
    const char* name;
    float length;
    bool on;
  };
  for (const Way& w : {Way{"GetOnMotorcycle_L_Near", 1.0f, true}, Way{"GetOnMotorcycle_R_Near", 1.0f, true},
                       Way{"GetOnMotorcycle_L_Far", 1.4f, true}, Way{"GetOnMotorcycle_R_Far", 1.4f, true},
                       Way{"GetOffMotorcycle_L", 1.0f, false}, Way{"GetOffMotorcycle_R", 1.0f, false}}) {
    AnimatorState s = State(w.name, Boarding(w.name, w.length, w.on, 10), "Vehicle");
    // Getting on can be broken off and otherwise runs into the ride. Getting off does not look at
    // RiderState and always plays to its end.
    if (w.on) s.transitions = {To("Idle", {off}, 0.1f), AtEnd("Motorcycle_Riding", 0.1f)};
    else s.transitions = {AtEnd("Idle", 0.15f)};
    out.push_back(s);
  }
  // A seated pose of 0.1 s that puts the hero on the saddle without the climb. SitPose makes
  // looping clips, so the flag is cleared for this single pass.
  AnimationClip placeOn = SitPose("GetOnMotorcycle_Dummy", 0.1f, 70);
  placeOn.loop = false;
  AnimatorState dummyOn = State("GetOnMotorcycle_Dummy", placeOn, "Vehicle");
  // A fade of 0 is enough, because this pose and the ride are built by the same SitPose with the
  // same arm angle of 70.
  dummyOn.transitions = {To("Idle", {off}, 0.1f), AtEnd("Motorcycle_Riding", 0)};
  out.push_back(dummyOn);
  AnimationClip placeOff = Still("GetOffMotorcycle_Dummy", 0.1f, kHipsHeight, 0, 0, 0);
  placeOff.loop = false;
  AnimatorState dummyOff = State("GetOffMotorcycle_Dummy", placeOff, "Vehicle");
  dummyOff.transitions = {AtEnd("Idle", 0)};
  out.push_back(dummyOff);
  AnimatorState ride = State("Motorcycle_Riding", SitPose("Motorcycle_Riding", 2, 70), "Vehicle");
  ride.transitions = {To("Idle", {off}, 0.1f)};
  out.push_back(ride);
  return out;
}

// ---- air --------------------------------------------------------------------------------------
// The flight component's integer "FlyingState": 0 none, 1 the take-off rise, 2 flying, 3 the
// boost wind-up, 4 the air brake, 5 landing, 6 falling. The flight cross-fades into the rise and
// the flight itself, and into "LandHard" after a soft crash; the rest follows the integer.
constexpr const char* kFlying = "FlyingState";

void AddFlyingStates(AnimatorControllerLayer& base) {
  // Lying along the flight: the capsule lies with its centre at the hero's origin.
  AnimationClip fly = SwimClip("SoftFlying", 1.6f, 85, 0.0f, 0.1f,
                               {Swing(kHeroLeftArm, "localEulerAngles.x", 6, 170, 1.6f),
                                Swing(kHeroRightArm, "localEulerAngles.x", 6, 170, 1.6f, 0.5f),
                                Swing(kHeroLeftLeg, "localEulerAngles.x", 4, 5, 1.6f),
                                Swing(kHeroRightLeg, "localEulerAngles.x", 4, 5, 1.6f, 0.5f)});
  // The rise: a crouch and a spring up, leaning into the flight with the arms thrown up.
  AnimationClip rise;
  rise.name = "JumpToFlying";
  rise.length = 0.8f;
  rise.curves = {Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.2f, 0.7f}, {0.8f, 0.6f}}),
                 Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.2f, 10}, {0.8f, 60}}),
                 Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.3f, -170}, {0.8f, -175}}),
                 Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.3f, -170}, {0.8f, -175}}),
                 Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, -40}, {0.3f, 10}, {0.8f, 5}}),
                 Ease(kHeroRightLeg, "localEulerAngles.x", {{0, -40}, {0.3f, 10}, {0.8f, 5}})};
  // The wind-up: curled up, arms back; the boost starts as it ends.
  AnimationClip windUp = SwimClip("ReadyToBoost", 0.6f, 40, 0.9f, 0,
                                  {Ease(kHeroLeftArm, "localEulerAngles.x", {{0, -60}, {0.6f, 40}}),
                                   Ease(kHeroRightArm, "localEulerAngles.x", {{0, -60}, {0.6f, 40}}),
                                   Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, 0}, {0.6f, -70}}),
                                   Ease(kHeroRightLeg, "localEulerAngles.x", {{0, 0}, {0.6f, -70}})});
  // The wind-up has to run once and stop curled up. SwimClip sets the loop flag, which would open
  // the pose again and repeat the event below.
  windUp.loop = false;
  // 0.95 of 0.6 s is 0.57 s, just before the arms and legs reach their last keys at 0.6 s.
  windUp.events.push_back({0.95f, "StartBoost", {}});
  // Braking upright, legs thrown ahead.
  AnimationClip brake = SwimClip("AirBrake", 1.2f, -15, kHipsHeight, 0,
                                 {Hold(kHeroLeftLeg, "localEulerAngles.x", -35, 1.2f),
                                  Hold(kHeroRightLeg, "localEulerAngles.x", -25, 1.2f),
                                  Swing(kHeroLeftArm, "localEulerAngles.z", 8, -70, 1.2f),
                                  Swing(kHeroRightArm, "localEulerAngles.z", 8, 70, 1.2f)});
  AnimationClip landing = SwimClip("FlyingLanding", 1.0f, 5, kHipsHeight, 0,
                                   {Hold(kHeroLeftLeg, "localEulerAngles.x", -15, 1.0f),
                                    Hold(kHeroRightLeg, "localEulerAngles.x", -10, 1.0f),
                                    Swing(kHeroLeftArm, "localEulerAngles.z", 5, -45, 1.0f),
                                    Swing(kHeroRightArm, "localEulerAngles.z", 5, 45, 1.0f)});
  AnimationClip falling = SwimClip("FlyingFalling", 0.6f, -10, kHipsHeight, 0,
                                   {Swing(kHeroLeftArm, "localEulerAngles.z", 40, -120, 0.6f),
                                    Swing(kHeroRightArm, "localEulerAngles.z", 40, 120, 0.6f, 0.5f),
                                    Swing(kHeroLeftLeg, "localEulerAngles.x", 30, -20, 0.6f),
                                    Swing(kHeroRightLeg, "localEulerAngles.x", 30, -20, 0.6f, 0.5f)});
  // A hard touch-down after a soft crash: down on one knee and up again.
  AnimationClip hard;
  hard.name = "LandHard";
  hard.length = 0.7f;
  hard.curves = {Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.15f, 0.55f}, {0.5f, 0.55f}, {0.7f, kHipsHeight}}),
                 Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.15f, 30}, {0.7f, 0}}),
                 Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, 0}, {0.15f, -90}, {0.5f, -90}, {0.7f, 0}}),
                 Ease(kHeroRightLeg, "localEulerAngles.x", {{0, 0}, {0.15f, -20}, {0.5f, -20}, {0.7f, 0}})};
  AnimatorState landHard = State("LandHard", hard);
  landHard.transitions = {AtEnd("Idle", 0.1f)};

  // A state per value; each follows the integer to the others, and out to the ground or the air.
  const char* byValue[] = {nullptr, "JumpToFlying", "SoftFlying", "ReadyToBoost", "AirBrake", "FlyingLanding", "FlyingFalling"};
  AnimationClip clips[] = {{}, rise, fly, windUp, brake, landing, falling};
  for (int v = 1; v <= 6; ++v) {
    AnimatorState s = State(byValue[v], clips[v], "Flying");
    // Each state gets five transitions to the others and two ways out, so any change of the
    // integer can be followed directly, with no set order of phases.
    for (int to = 1; to <= 6; ++to)
      if (to != v) s.transitions.push_back(To(byValue[to], {IntIs(kFlying, to)}, 0.25f));
    // Value 0 ends the flight in either case: the two conditions on IsGrounded exclude each other
    // and together cover everything, so no flying state is left hanging.
    s.transitions.push_back(To("Land", {IntIs(kFlying, 0), Is("IsGrounded")}, 0.1f));
    s.transitions.push_back(To("Airborne", {IntIs(kFlying, 0), IsNot("IsGrounded")}, 0.2f));
    base.states.push_back(std::move(s));
  }
  base.states.push_back(std::move(landHard));
}


// ---- vehicle and area powers ------------------------------------------------------------------
// "Pick" lifts the vehicle overhead (the hand takes it at 0.45 s; events are at normalised times) and holds it while the bool
// "Pick" is set. "AreaRage" is a jump and slam; only its clip carries the jump events, so an
// ordinary landing never blasts. "Clap" is played by the generic action, "GroundHit" by name.
AnimationClip PowerClip(const char* name, float length, std::vector<ClipCurve> curves, std::vector<AnimationEvent> events) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.curves = std::move(curves);
  c.events = std::move(events);
  return c;
}

void AddVehicleAndAreaPowerStates(AnimatorControllerLayer& base) {
  // The event at 0.64 of 0.7 s comes at 0.448 s, as the arms arrive overhead at 0.45 s. There is
  // no AtEnd: the state stays past the end of its clip until the bool is cleared.
  AnimatorState pick = State(
      "Pick", PowerClip("Pick", 0.7f,
                        {Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.45f, -175}, {0.7f, -175}}),
                         Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.45f, -175}, {0.7f, -175}}),
                         Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.2f, kHipsHeight - 0.2f}, {0.45f, kHipsHeight}})},
                        {{0.64f, "PickUpNearestVehicle", {}}}));
  pick.transitions = {To("Idle", {IsNot("Pick")}, 0.15f)};
  base.states.push_back(pick);
  AnimatorStateTransition toPick = To("Pick", {Is("Pick")}, 0.1f);
  // "Pick" remains true while the vehicle is held, so the any-state transition would otherwise
  // apply to the state it has just led to.
  toPick.canTransitionToSelf = false;
  base.anyStateTransitions.push_back(toPick);

  // The events follow the hips. 0.14 of 1.1 s is 0.154 s, at the bottom of the crouch at 0.15 s;
  // 0.73 is 0.803 s, when the slam reaches its lowest point at 0.8 s. If the length or the keys
  // change, work the fractions out again.
  AnimatorState rage = State(
      "AreaRage", PowerClip("AreaRage", 1.1f,
                            {Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.15f, kHipsHeight - 0.3f}, {0.5f, kHipsHeight + 1.2f},
                                                                 {0.8f, kHipsHeight - 0.35f}, {1.1f, kHipsHeight}}),
                             Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.5f, -170}, {0.8f, -20}, {1.1f, 0}}),
                             Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.5f, -170}, {0.8f, -20}, {1.1f, 0}}),
                             Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, 0}, {0.5f, -60}, {0.8f, -30}, {1.1f, 0}}),
                             Ease(kHeroRightLeg, "localEulerAngles.x", {{0, 0}, {0.5f, -60}, {0.8f, -30}, {1.1f, 0}})},
                            {{0.14f, "StartJumpEvent", {}}, {0.73f, "StopJumpEvent", {}}}));
  rage.transitions = {AtEnd("Idle", 0.1f)};
  base.states.push_back(rage);

  // The hands meet when the y rotation of both arms reaches 0 at 0.35 s, and the event at 0.5 of
  // 0.7 s falls at that moment.
  AnimatorState clap = State(
      "Clap", PowerClip("Clap", 0.7f,
                        {Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.2f, -90}, {0.35f, -90}, {0.7f, 0}}),
                         Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.2f, -90}, {0.35f, -90}, {0.7f, 0}}),
                         Ease(kHeroRightArm, "localEulerAngles.y", {{0, 0}, {0.2f, -50}, {0.35f, 0}, {0.7f, 0}}),
                         Ease(kHeroLeftArm, "localEulerAngles.y", {{0, 0}, {0.2f, 50}, {0.35f, 0}, {0.7f, 0}})},
                        {{0.5f, "ApplyForwardForceToObjectsInArea", {}}}),
      "CustomAction");
  clap.transitions = {AtEnd("Idle", 0.1f)};
  base.states.push_back(clap);

  // The hips drop to 0.55 at 0.45 s, which is 0.5 of 0.9 s, so the force comes with the impact.
  // The particles follow at 0.504 s.
  AnimatorState ground = State(
      "GroundHit", PowerClip("GroundHit", 0.9f,
                             {Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.3f, kHipsHeight + 0.3f}, {0.45f, 0.55f},
                                                                  {0.9f, kHipsHeight}}),
                              Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.3f, -170}, {0.45f, 30}, {0.9f, 0}}),
                              Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.45f, 35}, {0.9f, 0}})},
                             {{0.5f, "ForceAppliedUpwardDirection", {}}, {0.56f, "StartGroundHitParticle", {}}}));
  ground.transitions = {AtEnd("Idle", 0.1f)};
  base.states.push_back(ground);
}
}  // namespace

ControllerPtr HeroAnimatorController() {
  // A function-local static: the lambda runs on the first call only, and the language guarantees
  // that this happens once even with several threads. Later calls return the same controller, so
  // its users share one set of states and parameters.
  static ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Hero";
    using P = AnimatorControllerParameter;
    // Conditions and speedParameter refer to these by name, so the spelling here has to match. Two
    // starting values matter: AnimationSpeed at 1 gives clips their normal pace, and IsGrounded at
    // true keeps the first Idle from fading to Airborne at once.
    c->parameters = {P::Float("InputHorizontal"), P::Float("InputVertical"), P::Float("InputMagnitude"),
                     P::Float("GroundDistance"), P::Float("VerticalVelocity"), P::Float("AnimationSpeed", 1),
                     P::Float("HorizontalInput"), P::Float("VerticalInput"), P::Float("HorizontalVelocity"),
                     P::Bool("IsGrounded", true), P::Bool("IsStrafing"), P::Bool("IsSprinting"),
                     P::Bool("IsCrouching"), P::Bool("IsSliding"), P::Bool("IgnoreFalling"), P::Bool("IgnoreGravity"),
                     P::Bool("FlipAnimation"), P::Bool("IsBlocking"), P::Bool("IsAiming"), P::Bool("Strafe"),
                     P::Bool("Pick"), P::Int("MoveSet_ID"), P::Trigger("WeakAttack"), P::Trigger("StrongAttack"),
                     P::Int("SwimMode"), P::Int("SwimState"), P::Float("VehicleRidingMode"),
                     P::Int("VehicleRiderState"), P::Float("RotationMagnitude"), P::Int("RiderState"),
                     P::Bool("IsReloading"), P::Bool("IsEquipping")};
    AddGrapplingParameters(c->parameters);
    c->parameters.push_back(P::Int("FlyingState"));

    // Locomotion: by how hard the hero is pushed (0.5 walk, 1 run, 1.5 sprint).
    struct Band {
      const char* name;
      float lo, hi;
    };
    // The bands meet without gaps, each upper limit being the next lower one. The -1 of Idle is a
    // marker for no lower limit and is tested in the loop below.
    const Band bands[] = {{"Idle", -1, 0.1f}, {"Walk", 0.1f, 0.75f}, {"Run", 0.75f, 1.25f}, {"Sprint", 1.25f, 10}};
    std::vector<AnimatorState> states;
    states.push_back(State("Idle", Still("Idle", 2.4f, kHipsHeight, 0, 0, 0)));
    states.push_back(State("Walk", Gait("Walk", 1.0f, 28, 22, 3, 0.03f)));
    states.push_back(State("Run", Gait("Run", 0.66f, 42, 38, 10, 0.06f)));
    states.push_back(State("Sprint", Gait("Sprint", 0.46f, 58, 55, 18, 0.08f)));
    for (auto& s : states) {
      s.speedParameter = "AnimationSpeed";
      for (const Band& b : bands) {
        // Each state can reach the three others directly. From Idle an input of 1 fits only Run,
        // since it is above 0.75 and below 1.25, so the hero need not pass through Walk.
        if (s.name == b.name) continue;
        std::vector<AnimatorCondition> when;
        if (b.lo > -1) when.push_back(Above("InputMagnitude", b.lo));
        when.push_back(Below("InputMagnitude", b.hi));
        s.transitions.push_back(To(b.name, when, 0.2f));
      }
      // Both are inserted at the front, so the second ends up first: Airborne, then Crouch, then
      // the bands. Swapping these two lines would swap their order in the list.
      s.transitions.insert(s.transitions.begin(), To("Crouch", {Is("IsCrouching")}, 0.2f));
      s.transitions.insert(s.transitions.begin(), To("Airborne", {IsNot("IsGrounded")}, 0.15f));
    }

    AnimatorState crouch = State("Crouch", Still("Crouch", 2.4f, 0.6f, -70, 10, 25));
    crouch.transitions = {To("Airborne", {IsNot("IsGrounded")}), To("Idle", {IsNot("IsCrouching")}, 0.2f),
                          To("CrouchWalk", {Above("InputMagnitude", 0.1f)}, 0.2f)};
    AnimationClip crouchWalkClip = Gait("CrouchWalk", 1.1f, 25, 15, 25, 0.02f);
    // The last curve of Gait is the bob at standing height. The new one moves the hips between 0.6
    // and 0.62, which fits the crouched idle at 0.6.
    crouchWalkClip.curves.back() = Bob(0.02f, 0.6f, 1.1f);
    AnimatorState crouchWalk = State("CrouchWalk", crouchWalkClip);
    // Standing up while moving leads to Run whatever the input is. With an input of 0.5 the band
    // of Walk then takes over from there.
    crouchWalk.transitions = {To("Airborne", {IsNot("IsGrounded")}), To("Run", {IsNot("IsCrouching")}, 0.2f),
                              To("Crouch", {Below("InputMagnitude", 0.1f)}, 0.2f)};

    AnimationClip jumpClip;
    jumpClip.name = "Jump";
    jumpClip.length = 0.3f;
    jumpClip.curves = {Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, 0}, {0.3f, -35}}),
                       Ease(kHeroRightLeg, "localEulerAngles.x", {{0, 0}, {0.3f, 20}}),
                       Ease(kHeroLeftArm, "localEulerAngles.x", {{0, 0}, {0.3f, -150}}),
                       Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.3f, -150}})};
    AnimatorState jump = State("Jump", jumpClip);
    // The jump plays its 0.3 s and goes to Airborne without asking for IsGrounded. Testing it here
    // could end the jump while the hero has not yet left the ground.
    jump.transitions = {AtEnd("Airborne", 0.1f)};

    AnimationClip airClip = Still("Airborne", 1.2f, kHipsHeight, -25, -120, 5);
    AnimatorState airborne = State("Airborne", airClip);
    airborne.transitions = {To("Land", {Is("IsGrounded")}, 0.05f)};

    AnimationClip landClip;
    landClip.name = "Land";
    landClip.length = 0.25f;
    landClip.curves = {Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.1f, 0.7f}, {0.25f, kHipsHeight}}),
                       Ease(kHeroLeftLeg, "localEulerAngles.x", {{0, -40}, {0.25f, 0}}),
                       Ease(kHeroRightLeg, "localEulerAngles.x", {{0, -40}, {0.25f, 0}})};
    AnimatorState land = State("Land", landClip);
    // Losing the ground again comes before the end of the clip, so a hero who slips off an edge as
    // he lands goes straight back to falling.
    land.transitions = {To("Airborne", {IsNot("IsGrounded")}), AtEnd("Idle", 0.1f)};

    AnimationClip rollClip;
    rollClip.name = "Roll";
    rollClip.length = 0.6f;
    rollClip.curves = {Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.2f, 75}, {0.45f, 75}, {0.6f, 0}}),
                       Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.2f, 0.45f}, {0.45f, 0.45f}, {0.6f, kHipsHeight}}),
                       Hold(kHeroLeftLeg, "localEulerAngles.x", -80, 0.6f),
                       Hold(kHeroRightLeg, "localEulerAngles.x", -80, 0.6f)};
    AnimatorState roll = State("Roll", rollClip, "Roll");
    roll.transitions = {AtEnd("Idle", 0.1f)};

    AnimationClip deadClip;
    deadClip.name = "Dead";
    deadClip.length = 1.0f;
    deadClip.curves = {Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.7f, -80}}),
                       Ease(kHeroHips, "localPosition.y", {{0, kHipsHeight}, {0.7f, 0.2f}}),
                       Ease(kHeroLeftArm, "localEulerAngles.z", {{0, 0}, {0.7f, -60}}),
                       Ease(kHeroRightArm, "localEulerAngles.z", {{0, 0}, {0.7f, 60}})};
    // Has no transitions, so it does not end by itself, and its tag keeps AddWaterStates from
    // adding one.
    AnimatorState dead = State("Dead", deadClip, "Dead");

    // The hit window of a blow is its middle; the melee manager opens and closes it.
    AnimationClip punchClip;
    punchClip.name = "Punch";
    punchClip.length = 0.5f;
    punchClip.curves = {Ease(kHeroRightArm, "localEulerAngles.x", {{0, 0}, {0.15f, -95}, {0.35f, -95}, {0.5f, 0}}),
                        Ease(kHeroHips, "localEulerAngles.y", {{0, 0}, {0.15f, -20}, {0.5f, 0}})};
    // The window is given as fractions: 0.3 and 0.7 of 0.5 s are 0.15 s and 0.35 s, exactly the
    // stretch during which the arm is held out.
    punchClip.events = {{0.3f, "OpenHitBoxes", 15}, {0.7f, "CloseHitBoxes", {}}};
    AnimatorState punch = State("Punch", punchClip, "Attack");
    punch.transitions = {AtEnd("Idle", 0.1f)};
    AnimationClip kickClip;
    kickClip.name = "Kick";
    kickClip.length = 0.6f;
    kickClip.curves = {Ease(kHeroRightLeg, "localEulerAngles.x", {{0, 0}, {0.2f, -85}, {0.4f, -85}, {0.6f, 0}}),
                       Ease(kHeroHips, "localEulerAngles.x", {{0, 0}, {0.2f, -12}, {0.6f, 0}})};
    // Here 0.3 and 0.7 of 0.6 s are 0.18 s and 0.42 s, slightly wider than the 0.2 s to 0.4 s
    // during which the leg is out.
    kickClip.events = {{0.3f, "OpenHitBoxes", 25}, {0.7f, "CloseHitBoxes", {}}};
    AnimatorState kick = State("Kick", kickClip, "Attack");
    kick.transitions = {AtEnd("Idle", 0.1f)};

    // Ladder: stepping on and off are custom actions; climbing follows the vertical input.
    AnimationClip enterLadder = Still("EnterLadder", 0.3f, kHipsHeight, -30, -140, 0);
    enterLadder.loop = false;
    AnimatorState enter = State("EnterLadder", enterLadder, "CustomAction");
    AnimationClip climbClip = Gait("ClimbLadder", 0.9f, 40, 45, 0, 0.02f);
    // Replaces the arms at the indices 2 and 3 with a reach overhead, between -170 and -110
    // degrees. The phases are the ones Gait uses, so each hand still moves with the opposite foot.
    climbClip.curves[2] = Swing(kHeroLeftArm, "localEulerAngles.x", 30, -140, 0.9f, 0.5f);
    climbClip.curves[3] = Swing(kHeroRightArm, "localEulerAngles.x", 30, -140, 0.9f);
    AnimatorState climb = State("ClimbLadder", climbClip, "CustomAction");
    AnimationClip exitLadder = Still("ExitLadder", 0.3f, kHipsHeight, -40, -60, 10);
    exitLadder.loop = false;
    AnimatorState exit = State("ExitLadder", exitLadder, "CustomAction");
    // Of the three ladder states only the step off returns to Idle by itself. Stepping on and
    // climbing get no transitions here.
    exit.transitions = {AtEnd("Idle", 0.1f)};

    // Seated vehicles: the state names are the seats' enter and exit animations. The car's door
    // swings open over 0.6 s and closes over the next 0.6 s, so the hero steps in while it opens
    // and sits down as it closes. Any state here falls back to Idle when the ride is broken off.
    std::vector<AnimatorState> riding = VehicleStates();

    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.iKPass = true;  // the rider pins hands and feet to the wheel and the pedals
    base.defaultState = "Idle";
    for (auto& s : states) base.states.push_back(s);
    for (auto* s : {&crouch, &crouchWalk, &jump, &airborne, &land, &roll, &dead, &punch, &kick, &enter, &climb, &exit})
      base.states.push_back(*s);
    for (auto& s : riding) base.states.push_back(s);
    for (auto& s : MotorcycleStates()) base.states.push_back(s);
    AnimatorStateTransition toPunch = To("Punch", {Is("WeakAttack")}, 0.05f);
    toPunch.canTransitionToSelf = false;
    AnimatorStateTransition toKick = To("Kick", {Is("StrongAttack")}, 0.05f);
    toKick.canTransitionToSelf = false;
    // This assigns the whole list, so it has to stay ahead of AddGrapplingStates and
    // AddVehicleAndAreaPowerStates, which append to it; moved below them it would wipe their
    // entries.
    base.anyStateTransitions = {toPunch, toKick};
    // Must follow the loops that fill base.states, because it also edits the land states found
    // there. The states added by the calls below do not get its water transitions.
    AddWaterStates(base);
    AddGrapplingStates(base);
    AddPunchFollowStates(base);
    AddStoneStates(base);
    AddFlyingStates(base);
    AddVehicleAndAreaPowerStates(base);
    AddLandingRollAndWallRunStates(*c, base);
    // The layer is copied at this point. A state added to `base` afterwards would not reach the
    // controller.
    c->layers.push_back(base);
    return ControllerPtr(c);
  }();
  return controller;
}

}  // namespace content
