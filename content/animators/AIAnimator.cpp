/*
 * Builds two animator controllers in code, one for melee and one for shooters, out of clipless
 * states timed by their speed. Both start from the same parameters and base layer; the shooter's
 * then gains an upper-body layer and an arms layer. Each is made on the first call, and later
 * calls return that same object.
 */
#include "content/animators/AIAnimator.h"

#include <memory>

namespace content {

using namespace engine;
using P = AnimatorControllerParameter;

namespace {

// The length is set through the speed: 0.6 seconds gives a speed of about 1.67, so the empty
// state's one second passes in 0.6. Zero seconds would divide by zero.
AnimatorState Pose(const char* name, const char* tag = "", float seconds = 1) {
  AnimatorState s;
  s.name = name;
  s.tag = tag;
  s.speed = 1 / seconds;  // an empty state lasts one second at speed 1
  return s;
}

// The If and IfNot modes test a bool or trigger and have no use for the threshold, so their
// callers pass 0 just to reach the duration.
AnimatorStateTransition When(const char* destination, AnimatorConditionMode mode, const char* parameter, float threshold = 0,
                             float duration = 0.15f) {
  AnimatorStateTransition t;
  t.destination = destination;
  t.conditions = {{mode, parameter, threshold}};
  t.duration = duration;
  return t;
}

AnimatorStateTransition AtEnd(const char* destination) {
  AnimatorStateTransition t;
  t.destination = destination;
  t.hasExitTime = true;
  // Exit time is a fraction of the state, so 1 waits for one full pass whatever the state's
  // length.
  t.exitTime = 1;
  t.duration = 0.1f;
  return t;
}

AnimatorControllerLayer BaseLayer() {
  AnimatorControllerLayer base;
  base.name = "Base Layer";
  base.defaultState = "Idle";
  AnimatorState idle = Pose("Idle");
  // The way back tests Less against the same 0.1, so at exactly 0.1 neither transition holds and
  // the character stays in the state it is in.
  idle.transitions = {When("Locomotion", AnimatorConditionMode::Greater, "InputMagnitude", 0.1f)};
  AnimatorState move = Pose("Locomotion");
  move.transitions = {When("Idle", AnimatorConditionMode::Less, "InputMagnitude", 0.1f)};
  AnimatorState attack = Pose("Attack", "Attack", 0.6f);
  attack.transitions = {AtEnd("Idle")};
  AnimatorState dead = Pose("Dead", "Dead");
  base.states = {idle, move, attack, dead};
  AnimatorStateTransition toAttack = When("Attack", AnimatorConditionMode::If, "WeakAttack", 0, 0.05f);
  toAttack.canTransitionToSelf = false;
  AnimatorStateTransition toDead = When("Dead", AnimatorConditionMode::If, "IsDead", 0, 0.1f);
  // IsDead is a bool that stays set, so without this the any-state transition would keep
  // restarting Dead.
  toDead.canTransitionToSelf = false;
  base.anyStateTransitions = {toDead, toAttack};
  return base;
}

std::vector<AnimatorControllerParameter> BaseParameters() {
  return {P::Float("InputMagnitude"), P::Bool("IsGrounded", true), P::Bool("IsCrouching"), P::Bool("IsStrafing"),
          P::Trigger("WeakAttack"), P::Bool("IsDead"), P::Int("MoveSet_ID")};
}

}  // namespace

ControllerPtr AIMeleeAnimatorController() {
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "AI Melee";
    c->parameters = BaseParameters();
    c->layers.push_back(BaseLayer());
    return ControllerPtr(c);
  }();
  return controller;
}

ControllerPtr AIShooterAnimatorController() {
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "AI Shooter";
    c->parameters = BaseParameters();
    for (auto p : {P::Bool("IsAiming"), P::Bool("CanAim"), P::Int("Shot_ID"), P::Int("UpperBody_ID"), P::Trigger("Reload"),
                   P::Trigger("Equip")})
      c->parameters.push_back(p);
    c->layers.push_back(BaseLayer());

    AnimatorControllerLayer upper;
    upper.name = kAIUpperBodyLayer;
    upper.defaultState = "Upperbody Idle";
    AnimatorState idle = Pose("Upperbody Idle");
    idle.transitions = {When("Aiming", AnimatorConditionMode::If, "IsAiming", 0, 0.2f)};
    AnimatorState aiming = Pose("Aiming", "Upperbody Pose");
    aiming.transitions = {When("Upperbody Idle", AnimatorConditionMode::IfNot, "IsAiming", 0, 0.2f)};
    // After its 1.5 seconds the reload falls back to Upperbody Idle, from where an IsAiming that
    // is still set leads on to Aiming.
    AnimatorState reload = Pose("Reload", "IsReloading", 1.5f);
    reload.transitions = {AtEnd("Upperbody Idle")};
    AnimatorState equip = Pose("Equip", "IsEquipping", 0.5f);
    equip.transitions = {AtEnd("Upperbody Idle")};
    upper.states = {idle, aiming, reload, equip};
    upper.anyStateTransitions = {When("Reload", AnimatorConditionMode::If, "Reload", 0, 0.1f),
                                 When("Equip", AnimatorConditionMode::If, "Equip", 0, 0.1f)};
    // A second Reload or Equip trigger must not start the running state over.
    for (auto& t : upper.anyStateTransitions) t.canTransitionToSelf = false;
    c->layers.push_back(upper);

    AnimatorControllerLayer arms;
    arms.name = kAIArmsOnlyLayer;
    // At weight 0 the layer has no say in the pose until something raises its weight.
    arms.defaultWeight = 0;
    arms.states = {Pose("Hold Weapon Down")};
    c->layers.push_back(arms);
    return ControllerPtr(c);
  }();
  return controller;
}

}  // namespace content
