/*
 * Covers the Animator's state logic: parameters, triggers, Play and cross-fades, transitions,
 * layers, update modes, controller swaps and cloning. Tests set parameters or request a state,
 * then evaluate with a 0.02 s frame step or with Update(0), which applies requests without
 * advancing time, and read the state info back. Requests become visible at that evaluation, not
 * when they are made. Most expected numbers are frame counts times 0.02 s divided by the state's
 * length, because normalised time is measured in cycles and keeps growing past 1.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Time.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace animtest;
using engine::testing::TestEngine;

namespace {

// Looks at the current state, which during a transition is still the one being left.
bool In(const Animator& a, const char* state, int layer = 0) { return a.GetCurrentAnimatorStateInfo(layer).IsName(state); }

// ---------------------------------------------------------------- parameters and triggers

TEST(AnimatorParameters, TriggerStaysSetUntilOneTransitionConsumesIt) {
  TestEngine t;
  // Idle waits a whole cycle before it listens; Ready and Jump both react to the trigger.
  auto c = Controller({AnimatorControllerParameter::Trigger("Jump")},
                      {Layer("Base Layer", {State("Idle", Clip("idle", 1, true), {AtExit("Ready", 1)}),
                                            State("Ready", Clip("ready", 1, true), {To("Jump", {If("Jump")})}),
                                            State("Jump", Clip("jump", 1, false), {To("Land", {If("Jump")})}),
                                            State("Land", Clip("land", 1, false))}),
                       Layer("Upper", {State("Rest", Clip("rest", 1, true), {To("Wave", {If("Jump")})}),
                                       State("Wave", Clip("wave", 1, true))})});
  auto& a = MakeAnimator(c);
  a.SetTrigger("Jump");
  // After 0.2 s Idle is far from its exit at 1, so the base layer has no transition that could use
  // the trigger.
  t.Step(10);
  // The base layer cannot use it yet; the upper layer can, and only it consumed it.
  EXPECT_TRUE(In(a, "Wave", 1));
  EXPECT_FALSE(a.GetBool("Jump"));
  a.SetTrigger("Jump");
  // This time Wave has no way out, so the trigger waits for the base layer. Idle leaves for Ready
  // at 1.0 s, and Ready then uses it to reach Jump.
  t.StepSeconds(1.2);
  EXPECT_TRUE(In(a, "Jump"));  // taken once, not chained on into Land
  EXPECT_FALSE(a.GetBool("Jump"));

  a.SetTrigger("Jump");
  // Setting and resetting before an evaluation leaves nothing to see, so Jump does not move on to
  // Land.
  a.ResetTrigger("Jump");
  t.Step(5);
  EXPECT_TRUE(In(a, "Jump"));
}

TEST(AnimatorParameters, ValuesByNameAndHashAndDamping) {
  TestEngine t;
  auto c = Controller({AnimatorControllerParameter::Float("Speed", 0.5f), AnimatorControllerParameter::Int("Set", 3),
                       AnimatorControllerParameter::Bool("Grounded", true)},
                      {Layer("Base Layer", {State("Idle", nullptr)})});
  auto& a = MakeAnimator(c);
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.5f);
  EXPECT_EQ(a.GetInteger(Animator::StringToHash("Set")), 3);
  EXPECT_TRUE(a.GetBool("Grounded"));
  a.SetInteger(Animator::StringToHash("Set"), 7);
  EXPECT_EQ(a.GetInteger("Set"), 7);  // seen at once; transitions react at the next evaluation

  // Damped: SmoothDamp towards the target over the given time.
  float expected = 0.5f, velocity = 0;
  for (int i = 0; i < 5; ++i) {
    // Each call moves the value on by the time step passed to it, so five calls work without
    // stepping the engine. The velocity has to be kept from call to call, as the reference loop
    // does with its own variable.
    a.SetFloat("Speed", 2.0f, 0.3f, 0.02f);
    expected = Mathf::SmoothDamp(expected, 2.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
  }
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), expected);
  EXPECT_GT(expected, 0.5f);
  EXPECT_LT(expected, 2.0f);
}

TEST(AnimatorParameters, UnknownNamesWarnOnceAndReadZero) {
  TestEngine t;
  auto& a = MakeAnimator(Controller({}, {Layer("Base Layer", {State("Idle", nullptr)})}));
  // Reading and triggering "Nope" makes six failed lookups in all, which share one warning. The
  // unknown state is reported once as well.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.GetFloat("Nope"), 0.0f);
    a.SetTrigger("Nope");
    a.Play("Nowhere");
  }
  EXPECT_EQ(t.log().Count("Animator 'hero': no parameter 'Nope'"), 1);
  EXPECT_EQ(t.log().Count("Animator 'hero': no state 'Nowhere'"), 1);
  t.Step();
  EXPECT_TRUE(In(a, "Idle"));
}

// ---------------------------------------------------------------- play, fades, state info

struct TwoStates : ::testing::Test {
  // Declared first, so the engine is running before the fixture creates its animator.
  TestEngine t;
  // Idle fades to Run over 0.2 s when the bool is set. Run and Fall have no transitions of their
  // own, so a test that gets there stays until it asks for something else.
  ControllerPtr c = Controller({AnimatorControllerParameter::Bool("Run")},
                               {Layer("Base Layer", {State("Idle", Clip("idle", 1, true), {To("Run", {If("Run")}, 0.2f)}),
                                                     State("Run", Clip("run", 0.5f, true)),
                                                     State("Fall", Clip("fall", 1, false))})});
  Animator& a = MakeAnimator(c);
};

TEST_F(TwoStates, ChangesShowOnlyAfterTheNextEvaluation) {
  t.Step(5);
  a.Play("Fall");
  EXPECT_TRUE(In(a, "Idle"));  // still the old state
  // Evaluates with no time passing, so Fall shows up at exactly 0.
  a.Update(0);
  EXPECT_TRUE(In(a, "Fall"));
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  a.SetBool("Run", true);
  // Both requests wait for the same evaluation, which first enters Idle and then finds its
  // transition to Run open. That is why a single Update(0) shows Idle as current and Run as next.
  a.Play("Idle");
  EXPECT_TRUE(In(a, "Fall"));
  EXPECT_FALSE(a.IsInTransition(0));
  a.Update(0);
  EXPECT_TRUE(In(a, "Idle"));
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(TwoStates, PlayWithoutTimeLeavesTheCurrentStateRunning) {
  for (int i = 0; i < 10; ++i) {
    a.Play("Idle");
    t.Step();
  }
  // Ten frames add up to 0.2; a restart on each Play would have left this at 0.02.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  a.Play("Idle", 0, 0.0f);  // with a time it jumps, even if current
  t.Step();
  // The jump goes to 0 first, and then the frame adds its 0.02.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.02f, 1e-5f);
  // Being left, the state restarts: the transition ends.
  a.SetBool("Run", true);
  t.Step(2);
  ASSERT_TRUE(a.IsInTransition(0));
  // Cleared so that Idle does not start the same transition again as soon as it is back.
  a.SetBool("Run", false);
  a.Play("Idle");
  a.Update(0);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(In(a, "Idle"));
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(TwoStates, FixedTimeCrossFadeTakesItsSecondsOfScaledTime) {
  Time::SetTimeScale(0.5f);  // 0.01 s of game time per frame
  t.Step();
  a.CrossFadeInFixedTime("Fall", 0.25f);
  // At 0.01 s per frame the 0.25 s fade needs 25 frames. After 24 the incoming weight is 0.24 /
  // 0.25 = 0.96, and the next frame ends it.
  t.Step(24);
  ASSERT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(In(a, "Idle"));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Fall"));
  auto clips = a.GetNextAnimatorClipInfo(0);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_NEAR(clips[0].weight, 0.96f, 1e-4f);
  t.Step();
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(In(a, "Fall"));
  // Fall has been running since the fade began, so it has 0.25 s of its 1 s behind it when it
  // becomes current.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
  // With no transition running there is no next state, and its hash reads 0.
  EXPECT_EQ(a.GetNextAnimatorStateInfo(0).fullPathHash, 0);

  a.CrossFade("Fall", 0.5f);  // to the current state outside a transition: nothing
  t.Step();
  EXPECT_FALSE(a.IsInTransition(0));
  a.CrossFade("Idle", 0.0f);  // zero duration switches at once
  a.Update(0);
  EXPECT_TRUE(In(a, "Idle"));
}

TEST_F(TwoStates, NormalisedFadeAndOffsetFollowTheStateLengths) {
  t.Step();
  a.CrossFade("Run", 0.5f, 0, 0.4f);  // half of Idle's 1 s; Run starts at 40 %
  a.Update(0);
  ASSERT_TRUE(a.IsInTransition(0));
  // The offset is a fraction of Run's own length and is in place before any time has passed.
  EXPECT_FLOAT_EQ(a.GetNextAnimatorStateInfo(0).normalizedTime, 0.4f);
  // The fade lasts 0.5 s, or 25 frames, so it is one frame short here.
  t.Step(24);
  EXPECT_TRUE(a.IsInTransition(0));
  t.Step();
  EXPECT_TRUE(In(a, "Run"));
  // During the 0.5 s fade Run played one full cycle of its 0.5 s clip, taking it from 0.4 to 1.4.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f + 0.5f / 0.5f, 1e-4f);
}

TEST_F(TwoStates, StateInfoNamesTagsAndTimePastOne) {
  // The time is made up of whole frames: 119 of them, 2.38 s in all.
  t.StepSeconds(2.376);
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  // The name matches with or without its layer; the two hashes below are the long and the short
  // form.
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
  EXPECT_NEAR(info.normalizedTime, 2.38f, 1e-4f);  // third cycle
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  a.Play(Animator::StringToHash("Base Layer.Fall"));
  t.StepSeconds(1.5);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);  // non-looping grows too
  EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).loop);
}

// ---------------------------------------------------------------- transitions

TEST(AnimatorTransitions, ExitTimeFiresWhenTheCyclePassesIt) {
  TestEngine t;
  auto c = Controller({AnimatorControllerParameter::Bool("Go")},
                      {Layer("Base Layer", {State("Swing", Clip("swing", 1, true), {[] {
                                                    // A lambda, because AtExit gives a transition
                                                    // without this condition and the state list needs
                                                    // the finished value in place. It takes both the
                                                    // exit point at 0.5 and Go.
                                                    auto tr = AtExit("Done", 0.5f);
                                                    tr.conditions = {If("Go")};
                                                    return tr;
                                                  }()}),
                                            State("Wind", Clip("wind", 1, false), {AtExit("Done", 1.0f)}),
                                            State("Done", Clip("done", 1, false))})});
  auto& a = MakeAnimator(c);
  a.SetBool("Go", true);
  t.Step(24);
  EXPECT_TRUE(In(a, "Swing"));  // 0.48
  t.Step();
  EXPECT_TRUE(In(a, "Done"));   // 0.50

  // A condition true only after this cycle's exit point waits for the next cycle's.
  a.SetBool("Go", false);
  a.Play("Swing");
  // The cycle passes 0.5 while Go is still false, so the exit is missed this time round.
  t.Step(30);  // 0.6
  a.SetBool("Go", true);
  // From 0.6, 44 frames lead to 1.48. The second cycle's exit point is 1.5, which the next frame
  // reaches.
  t.Step(44);  // 1.48
  EXPECT_TRUE(In(a, "Swing"));
  t.Step();
  EXPECT_TRUE(In(a, "Done"));

  // An exit time of 1 or more is taken once reached.
  a.Play("Wind");
  // 49 frames are 0.98 of the 1 s clip, and the fiftieth reaches the exit time of 1.0.
  t.Step(49);
  EXPECT_TRUE(In(a, "Wind"));
  t.Step();
  EXPECT_TRUE(In(a, "Done"));
}

TEST(AnimatorTransitions, AnyStateComesFirstAndConditionsCompare) {
  TestEngine t;
  AnimatorControllerLayer base = Layer(
      "Base Layer",
      {State("Idle", Clip("idle", 1, true),
             {To("Walk", {{AnimatorConditionMode::Greater, "Speed", 0.1f}}),
              To("Sit", {{AnimatorConditionMode::Equals, "Mode", 2}})}),
       State("Walk", Clip("walk", 1, true), {To("Idle", {{AnimatorConditionMode::Less, "Speed", 0.1f}})}),
       State("Sit", Clip("sit", 1, true), {To("Idle", {{AnimatorConditionMode::NotEqual, "Mode", 2}})}),
       State("Hit", Clip("hit", 0.3f, false), {AtExit("Idle", 1)})});
  AnimatorStateTransition hit = To("Hit", {If("Hit")});
  // Keeps the "any state" transition from restarting Hit while Hit is already playing.
  hit.canTransitionToSelf = false;
  base.anyStateTransitions = {hit};
  auto& a = MakeAnimator(Controller({AnimatorControllerParameter::Float("Speed"), AnimatorControllerParameter::Int("Mode"),
                                      AnimatorControllerParameter::Trigger("Hit")},
                                     {base}));
  a.SetFloat("Speed", 0.5f);
  a.SetInteger("Mode", 2);
  t.Step();
  // Speed 0.5 and Mode 2 open both of Idle's transitions. Walk is listed before Sit, so it is
  // taken.
  EXPECT_TRUE(In(a, "Walk"));  // first matching transition in order
  a.SetFloat("Speed", 0);
  t.Step();
  EXPECT_TRUE(In(a, "Idle"));
  // Mode is still 2, but Sit is reached one frame later, as the step before ended on entering
  // Idle.
  t.Step();
  EXPECT_TRUE(In(a, "Sit"));
  a.SetTrigger("Hit");
  a.SetInteger("Mode", 0);  // Sit's own way out is open too; "any state" wins
  t.Step();
  EXPECT_TRUE(In(a, "Hit"));
  // Brings the 0.3 s clip to its exit time of 1. With Speed and Mode both 0, nothing leads out of
  // Idle again.
  t.StepSeconds(0.3);
  EXPECT_TRUE(In(a, "Idle"));
}

// ---------------------------------------------------------------- layers, modes, rebinding

TEST(AnimatorLayers, WeightsIndicesAndSubMachinePaths) {
  TestEngine t;
  AnimatorState climb = State("Climb", Clip("climb", 1, true));
  // Nested sub-machines are written with dots and become part of the state's full path, between
  // the layer and the state name.
  climb.machine = "Actions.Ladder";
  climb.tag = "Action";
  AnimatorControllerLayer upper = Layer("Upper", {State("Aim", nullptr)});
  upper.defaultWeight = 0.25f;
  auto& a = MakeAnimator(Controller({}, {Layer("Base Layer", {State("Idle", nullptr), climb}), upper}));
  EXPECT_EQ(a.layerCount(), 2);
  EXPECT_EQ(a.GetLayerIndex("Upper"), 1);
  // An unknown layer name gives -1.
  EXPECT_EQ(a.GetLayerIndex("Legs"), -1);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.25f);
  a.SetLayerWeight(1, 0.75f);
  a.SetLayerWeight(0, 0.0f);  // the base layer always weighs 1
  EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.75f);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(0), 1.0f);

  a.Play("Base Layer.Actions.Ladder.Climb");
  t.Step();
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Climb"));
  EXPECT_TRUE(info.IsTag("Action"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Actions.Ladder.Climb"));
  a.Play("Aim");  // layer −1: the first layer that has it
  t.Step();
  EXPECT_TRUE(In(a, "Aim", 1));
  // Playing a state on the upper layer leaves the base layer's state alone.
  EXPECT_TRUE(In(a, "Climb", 0));
}

TEST(AnimatorModes, NormalStandsStillAtTimeScaleZeroUnscaledAndPhysicsGoOn) {
  TestEngine t;
  auto c = Controller({}, {Layer("Base Layer", {State("Loop", Clip("loop", 1, true))})});
  auto& normal = MakeAnimator(c, "normal");
  auto& unscaled = MakeAnimator(c, "unscaled");
  unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  auto& physics = MakeAnimator(c, "physics");
  physics.SetUpdateMode(AnimatorUpdateMode::AnimatePhysics);
  auto& fast = MakeAnimator(c, "fast");
  fast.SetSpeed(2);
  t.Step(10);
  EXPECT_NEAR(normal.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  EXPECT_NEAR(physics.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  // Ten frames are 0.2 s, doubled by the animator's speed of 2.
  EXPECT_NEAR(fast.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
  Time::SetTimeScale(0);
  t.Step(10);
  EXPECT_NEAR(normal.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  EXPECT_NEAR(physics.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  // At time scale 0 the normal and the physics animator both stay at 0.2, while this one gains
  // another 0.2 from unscaled time.
  EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
  // Disabled animators freeze.
  Time::SetTimeScale(1);
  normal.SetEnabled(false);
  t.Step(10);
  EXPECT_NEAR(normal.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
}

TEST(AnimatorModes, SpeedParameterMultipliesTheState) {
  TestEngine t;
  AnimatorState run = State("Run", Clip("run", 1, true));
  run.speed = 2;
  // The parameter multiplies the state's own speed: 2 * 1.5 = 3.
  run.speedParameter = "AnimationSpeed";
  auto& a = MakeAnimator(Controller({AnimatorControllerParameter::Float("AnimationSpeed", 1.5f)}, {Layer("Base Layer", {run})}));
  t.Step(10);
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(info.normalizedTime, 0.2f * 3, 1e-5f);
  // The two factors are reported separately, while the length is the effective one: a 1 s clip at
  // triple speed lasts a third of a second.
  EXPECT_FLOAT_EQ(info.speed, 2);
  EXPECT_FLOAT_EQ(info.speedMultiplier, 1.5f);
  EXPECT_NEAR(info.length, 1.0f / 3, 1e-6f);
}

TEST(AnimatorBinding, NewControllerKeepsParametersAndStates) {
  TestEngine t;
  auto first = Controller({AnimatorControllerParameter::Int("MoveSet_ID"), AnimatorControllerParameter::Float("X")},
                          {Layer("Base Layer", {State("Idle", Clip("idle", 1, true)), State("Run", Clip("run", 1, true))})});
  // Shares MoveSet_ID and the state Run with the first controller. X changes its type, and Run
  // gets a clip twice as long, which tells normalised time from seconds.
  auto second = Controller({AnimatorControllerParameter::Int("MoveSet_ID"), AnimatorControllerParameter::Bool("X")},
                           {Layer("Base Layer", {State("Walk", nullptr), State("Run", Clip("run2", 2, true))})});
  auto& a = MakeAnimator(first);
  a.SetInteger("MoveSet_ID", 11);
  a.SetFloat("X", 3);
  a.Play("Run");
  t.Step(10);
  // No evaluation is running here, so the swap takes effect at once and needs no step before the
  // checks.
  a.SetRuntimeAnimatorController(second);
  EXPECT_EQ(a.runtimeAnimatorController(), second);
  EXPECT_EQ(a.GetInteger("MoveSet_ID"), 11);
  EXPECT_FALSE(a.GetBool("X"));  // another type: its own default
  EXPECT_TRUE(In(a, "Run"));
  // The fraction carries over, not the seconds: 0.2 of the old 1 s clip becomes 0.2 of the new 2 s
  // one.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  // Walk has no clip, so it adds nothing to the list.
  ASSERT_EQ(second->animationClips().size(), 1u);
  EXPECT_EQ(second->animationClips()[0]->name, "run2");
  EXPECT_FLOAT_EQ(second->animationClips()[0]->length, 2);
}

TEST(AnimatorBinding, CloneCopiesSettingsAndStartsFresh) {
  TestEngine t;
  auto c = Controller({AnimatorControllerParameter::Int("N")},
                      {Layer("Base Layer", {State("Idle", nullptr), State("Run", Clip("run", 1, true))})});
  auto& a = MakeAnimator(c);
  a.SetApplyRootMotion(true);
  a.SetSpeed(2);
  a.SetInteger("N", 4);
  a.Play("Run");
  t.Step(3);
  // The copy takes the controller, root motion flag and speed. Its parameters and current state
  // start from the controller's defaults, although the source has N at 4 and is in Run.
  auto& copy = *Instantiate(a.gameObject()).GetComponent<Animator>();
  EXPECT_EQ(copy.runtimeAnimatorController(), c);
  EXPECT_TRUE(copy.applyRootMotion());
  EXPECT_FLOAT_EQ(copy.speed(), 2);
  EXPECT_EQ(copy.GetInteger("N"), 0);
  EXPECT_TRUE(In(copy, "Idle"));
  t.Step();
  // One frame at the copied speed of 2 gives 0.04, counted from a fresh start.
  EXPECT_NEAR(copy.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.04f, 1e-5f);
}

}  // namespace
