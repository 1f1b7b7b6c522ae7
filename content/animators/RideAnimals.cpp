/*
 * Builds the animal controllers in code from short clips that turn model parts about one axis.
 * Small helpers make the parameters, states and transitions; each animal's function joins them
 * into a single layer or, for the gorilla, adds them to a copy of the hero's controller. A
 * controller is built on the first call and kept in a function static, so later calls hand out the
 * same read-only object. States go into a layer by value, so their transitions must be added
 * first.
 */
#include "content/animators/RideAnimals.h"

#include <string>

#include "content/animators/HeroAnimator.h"
#include "engine/anim/AnimationClip.h"

namespace content {

using namespace engine;
using ControllerPtr = std::shared_ptr<const AnimatorController>;

namespace {

AnimatorControllerParameter Param(const char* name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = name;
  p.type = type;
  return p;
}

// A state whose clip swings one part about one axis: 0, `angle`, back to 0 over `length`.
AnimatorState Swing(const char* name, const char* path, const char* axis, float angle, float length, bool loop) {
  // The middle key sits at half the length: an angle of 18 over 0.8 gives 0 at 0, 18 at 0.4 and 0
  // at 0.8. Equal first and last keys let a looping clip repeat without a jump.
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = loop;
  clip.curves.push_back(
      {path, "Transform", std::string("localEulerAngles.") + axis,
       AnimationCurve({Keyframe(0, 0), Keyframe(length * 0.5f, angle), Keyframe(length, 0)})});
  AnimatorState s;
  s.name = name;
  s.motion = MakeClip(clip);
  return s;
}

AnimatorStateTransition To(const char* state, std::vector<AnimatorCondition> when, float duration = 0.15f) {
  AnimatorStateTransition t;
  t.destination = state;
  t.conditions = std::move(when);
  t.duration = duration;
  return t;
}

AnimatorStateTransition AtEnd(const char* state) {
  AnimatorStateTransition t;
  t.destination = state;
  // There are no conditions, so the clip's end alone starts this; the exit time is a fraction of
  // the clip, 1 being all of it.
  t.hasExitTime = true;
  t.exitTime = 1;
  t.duration = 0.1f;
  return t;
}

AnimatorCondition If(const char* p) { return {AnimatorConditionMode::If, p, 0}; }
AnimatorCondition IfNot(const char* p) { return {AnimatorConditionMode::IfNot, p, 0}; }

ControllerPtr Make(const char* name, std::vector<AnimatorControllerParameter> params, AnimatorControllerLayer layer) {
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  c->parameters = std::move(params);
  layer.name = "Base Layer";
  c->layers.push_back(std::move(layer));
  return ControllerPtr(c);
}

}  // namespace

ControllerPtr DolphinAnimator() {
  static ControllerPtr controller = [] {
    AnimatorControllerLayer layer;
    AnimatorState swim = Swing("Swim", "Model/Tail", "x", 18, 0.8f, true);
    AnimatorState jump = Swing("Jump", "Model", "x", -25, 1.2f, false);
    jump.transitions.push_back(AtEnd("Swim"));
    layer.states = {swim, jump};
    layer.defaultState = "Swim";
    // Taken from any state, so Swim needs no transition of its own; barring a transition to itself
    // keeps a second trigger from restarting a leap under way.
    AnimatorStateTransition leap = To("Jump", {If("Jump")});
    leap.canTransitionToSelf = false;
    layer.anyStateTransitions.push_back(leap);
    using T = AnimatorControllerParameterType;
    return Make("Dolphin", {Param("Speed", T::Float), Param("Direction", T::Float), Param("Jump", T::Trigger)}, layer);
  }();
  return controller;
}

ControllerPtr CrocodileAnimator() {
  static ControllerPtr controller = [] {
    AnimatorControllerLayer layer;
    AnimatorState walk = Swing("Walk", "Model/Tail", "y", 20, 0.7f, true);
    AnimatorState swim = Swing("Swim", "Model/Tail", "y", 35, 1.0f, true);
    AnimatorState bite = Swing("Bite", "Model/Jaw", "x", 35, 0.4f, false);
    // Two separate bools steer this pair: clearing IsSwimming alone leaves the animal in Swim
    // until IsWalking is set.
    walk.transitions.push_back(To("Swim", {If("IsSwimming")}));
    swim.transitions.push_back(To("Walk", {If("IsWalking")}));
    // A bite in the water also returns to Walk, then goes on to Swim if IsSwimming still holds.
    bite.transitions.push_back(AtEnd("Walk"));
    layer.states = {walk, swim, bite};
    layer.defaultState = "Walk";
    AnimatorStateTransition snap = To("Bite", {If("Attack")}, 0.05f);
    snap.canTransitionToSelf = false;
    layer.anyStateTransitions.push_back(snap);
    using T = AnimatorControllerParameterType;
    return Make("Crocodile",
                {Param("Speed", T::Float), Param("IsSwimming", T::Bool), Param("IsWalking", T::Bool),
                 Param("Attack", T::Trigger)},
                layer);
  }();
  return controller;
}

ControllerPtr BullAnimator() {
  static ControllerPtr controller = [] {
    AnimatorControllerLayer layer;
    AnimatorState idle = Swing("Idle", "Model/Head", "x", 4, 2.0f, true);
    AnimatorState walk = Swing("Walk", "Model/Body", "z", 4, 0.6f, true);
    AnimatorState yell = Swing("Yell", "Model/Head", "x", -35, 1.2f, false);
    AnimatorState run = Swing("RunAttack", "Model/Head", "x", 30, 0.8f, false);
    AnimatorState stand = Swing("IdleAttack", "Model/Head", "x", 40, 1.0f, false);
    idle.transitions.push_back(To("Walk", {If("isWalking")}));
    walk.transitions.push_back(To("Idle", {IfNot("isWalking")}));
    // No transition here leads into these three, so they have to be started by state name. Each
    // ends in Idle, which passes on to Walk if isWalking is set.
    for (AnimatorState* s : {&yell, &run, &stand}) s->transitions.push_back(AtEnd("Idle"));
    layer.states = {idle, walk, yell, run, stand};
    layer.defaultState = "Idle";
    return Make("Bull", {Param("isWalking", AnimatorControllerParameterType::Bool)}, layer);
  }();
  return controller;
}

ControllerPtr GorillaAnimator() {
  static ControllerPtr controller = [] {
    // A copy, because the hero's controller is shared and must not gain the gorilla's parameter
    // and state.
    auto c = std::make_shared<AnimatorController>(*HeroAnimatorController());
    c->name = "Gorilla";
    c->parameters.push_back(Param("isWalking", AnimatorControllerParameterType::Bool));
    // Both fists up and down on the chest, the head thrown back, then back to standing.
    AnimationClip beat;
    beat.name = "Yell";
    beat.length = 1.6f;
    auto curve = [](const char* path, std::vector<Keyframe> keys) {
      return ClipCurve{path, "Transform", "localEulerAngles.x", AnimationCurve(std::move(keys))};
    };
    // Both arms get the same keys and so move together: three swings to -110, at 0.3, 0.7 and 1.1,
    // with -60 between them, and 0 again at the clip's end.
    for (const char* arm : {kHeroLeftArm, kHeroRightArm})
      beat.curves.push_back(curve(arm, {Keyframe(0, 0), Keyframe(0.3f, -110), Keyframe(0.5f, -60), Keyframe(0.7f, -110),
                                        Keyframe(0.9f, -60), Keyframe(1.1f, -110), Keyframe(1.6f, 0)}));
    beat.curves.push_back(curve(kHeroHead, {Keyframe(0, 0), Keyframe(0.4f, -30), Keyframe(1.2f, -30), Keyframe(1.6f, 0)}));
    AnimatorState yell;
    yell.name = "Yell";
    yell.motion = MakeClip(beat);
    // Idle comes from the copied hero controller, which must keep a state of that name.
    yell.transitions.push_back(AtEnd("Idle"));
    c->layers.front().states.push_back(std::move(yell));
    return ControllerPtr(c);
  }();
  return controller;
}

}  // namespace content
