/*
 * Assembles animator controllers in code, from the inside out: clips go into states along with
 * their transitions, states into layers, and layers with parameters into a controller that
 * MakeAnimator puts on a new object. The pieces refer to each other by name, so a transition's
 * destination must match a state's name exactly.
 */
#pragma once
// Small builders for animator tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace animtest {

using namespace engine;

inline ClipPtr Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  c.events = std::move(events);
  return MakeClip(std::move(c));
}

// Other fields keep their defaults; set them on the returned state before it is copied into a
// layer.
inline AnimatorState State(std::string name, ClipPtr clip, std::vector<AnimatorStateTransition> transitions = {}) {
  AnimatorState s;
  s.name = std::move(name);
  s.motion = std::move(clip);
  s.transitions = std::move(transitions);
  return s;
}

// Sets no exit time, so the conditions decide when it is taken.
inline AnimatorStateTransition To(std::string destination, std::vector<AnimatorCondition> conditions,
                                  float duration = 0, bool fixed = true) {
  AnimatorStateTransition t;
  t.destination = std::move(destination);
  t.conditions = std::move(conditions);
  t.duration = duration;
  t.hasFixedDuration = fixed;
  return t;
}

// Carries no conditions; the exit time alone triggers it.
inline AnimatorStateTransition AtExit(std::string destination, float exitTime, float duration = 0) {
  AnimatorStateTransition t;
  t.destination = std::move(destination);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  t.duration = duration;
  return t;
}

inline AnimatorCondition If(std::string p) { return {AnimatorConditionMode::If, std::move(p), 0}; }
inline AnimatorCondition IfNot(std::string p) { return {AnimatorConditionMode::IfNot, std::move(p), 0}; }

// Leaves the default state unset; a caller that needs a certain one assigns defaultState, as
// AbilityAnimator does with "Idle".
inline AnimatorControllerLayer Layer(std::string name, std::vector<AnimatorState> states) {
  AnimatorControllerLayer l;
  l.name = std::move(name);
  l.states = std::move(states);
  return l;
}

// Shared ownership lets one controller serve several animators.
inline ControllerPtr Controller(std::vector<AnimatorControllerParameter> params, std::vector<AnimatorControllerLayer> layers) {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Test";
  c->parameters = std::move(params);
  c->layers = std::move(layers);
  return c;
}

inline Animator& MakeAnimator(const ControllerPtr& controller, const char* name = "hero") {
  auto& a = GameObject::Create(name).AddComponent<Animator>();
  a.SetRuntimeAnimatorController(controller);
  return a;
}

}  // namespace animtest
