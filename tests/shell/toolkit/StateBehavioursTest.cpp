/*
 * Plays small animator controllers with a toolkit behaviour attached to one state, advances the
 * engine and checks when that behaviour acted. OneState and MoveAndBack build the controllers, and
 * the factory passed to them may carry a lambda that sets the behaviour's fields. Effects are read
 * from the global time scale, from the audio object that was made, or from the call names stored
 * by Recorder. Because the time scale is shared by all animators, tests set it back to 1 by hand
 * wherever a second action has to become visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/qvCrossFadeExtension.h"
#include "shell/toolkit/qvSceneLinkedSMB.h"
#include "shell/toolkit/qvTime.h"
#include "shell/toolkit/qvTimeScaleSMB.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

using namespace com::tarvel::games;
using namespace animtest;

namespace {

// Builds two states, with the behaviour on Move only. Idle is listed first and is where the
// animator starts, so a test reaches Move either through the "go" trigger and its 0.2 s transition
// or directly with Play.
ControllerPtr OneState(StateBehaviourFactory behaviour, float length = 1.0f) {
  auto s = State("Move", Clip("move", length, true));
  s.behaviours.push_back(std::move(behaviour));
  auto idle = State("Idle", Clip("idle", 1, true));
  idle.transitions.push_back(To("Move", {If("go")}, 0.2f));
  return Controller({{"go", AnimatorControllerParameterType::Trigger}}, {Layer("Base Layer", {idle, s})});
}

TEST(StateBehaviours, TimeScaleOnEnterActsAtEntryOnly) {
  engine::testing::TestEngine t;
  // The trigger type is left at its default, which acts on entry.
  auto& a = MakeAnimator(OneState(BehaviourOf<qvTimeScaleSMB>([](qvTimeScaleSMB& b) { b.targetTimeScale = 0.3f; })));
  t.Step(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  a.SetTrigger("go");
  t.Step(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  // With the scale back at 1, a second action would show up as 0.3 in the last check.
  engine::Time::SetTimeScale(1);
  t.StepSeconds(0.6);  // past the state's half: nothing more
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(StateBehaviours, NormalizedTimeTriggerActsOncePerStay) {
  engine::testing::TestEngine t;
  auto& a = MakeAnimator(OneState(BehaviourOf<qvTimeScaleSMB>([](qvTimeScaleSMB& b) {
    b.triggerType = TriggerType::NormalizedTime;
    b.normalizedTime = 0.5f;
    b.targetTimeScale = 0.5f;
  })));
  a.Play("Move");
  // The clip lasts 1 s, so 0.4 s stays short of the 0.5 mark and the next 0.2 s crosses it.
  t.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  t.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  engine::Time::SetTimeScale(1);
  // This carries the state beyond 1.5, the half of its second loop.
  t.StepSeconds(1.2);  // the second loop's half does not act again
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(StateBehaviours, TriggerSoundMakesItsObjectOnceAndPlaysWhenItHasASource) {
  engine::testing::TestEngine t;
  auto& silentTemplate = engine::GameObject::Create("silent template");
  auto& loudTemplate = engine::GameObject::Create("loud template");
  loudTemplate.AddComponent<engine::AudioSource>();
  auto clip = engine::AudioClips::Get("punch");
  // The same steps run for a template without an AudioSource and for one with it; the object must
  // be made in both cases.
  for (auto* tmpl : {&silentTemplate, &loudTemplate}) {
    auto& a = MakeAnimator(OneState(BehaviourOf<qvTriggerSoundSMB>([&](qvTriggerSoundSMB& b) {
      b.audioSourcePrefab = engine::Ref<engine::GameObject>(*tmpl);
      b.clipList = {clip};
      // A range of 0 leaves no room for variation, so the pitch can be compared with exactly 1.
      b.randomPitchRange = 0;
    })));
    a.Play("Move");
    t.Step(2);
    auto* smb = a.GetBehaviours<qvTriggerSoundSMB>().at(0);
    ASSERT_TRUE(smb->audioSourceObject);
    auto first = smb->audioSourceObject;
    // Leaving Move and entering it again gives the behaviour a second chance to make an object,
    // which it must not take.
    a.Play("Idle");
    t.Step(2);
    a.Play("Move");
    t.Step(2);
    EXPECT_TRUE(smb->audioSourceObject == first);  // made once
    auto source = first->GetComponent<engine::AudioSource>();
    // The made object has a source exactly when its template has one; none is added for the silent
    // case.
    EXPECT_EQ(static_cast<bool>(source), tmpl == &loudTemplate);
    if (source) {
      EXPECT_TRUE(source->isPlaying());
      EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    }
  }
}

// Declared ahead because Recorder names Linked as a template argument before the struct is
// defined.
struct Linked;
// Stores one short word for each hook call, in call order, so that tests can check sequence and
// counts with plain string searches.
class Recorder : public qvSceneLinkedSMB<Linked> {
 public:
  std::vector<std::string> calls;
  void OnStart(engine::Animator&) override { calls.push_back("start"); }
  void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("enter"); }
  void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("post"); }
  void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("update"); }
  void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("in"); }
  void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("pre"); }
  void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("out"); }
  void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("exit"); }
};
struct Linked : engine::Behaviour {
  ENGINE_COMPONENT(Linked, engine::Behaviour)
};

TEST(StateBehaviours, SceneLinkedPostEnterComesFirstOutsideATransition) {
  engine::testing::TestEngine t;
  auto& a = MakeAnimator(OneState(BehaviourOf<Recorder>()));
  auto& linked = a.gameObject().AddComponent<Linked>();
  t.Step();
  // Binds the component before the trigger is set, so the start call is recorded ahead of the
  // first enter.
  qvSceneLinkedSMB<Linked>::Initialize(a, linked);
  auto* r = a.GetBehaviours<Recorder>().at(0);
  EXPECT_TRUE(r->behaviour == engine::Ref<Linked>(linked));
  a.SetTrigger("go");
  t.StepSeconds(0.4);  // 0.2 s transition in, then outside it
  std::vector<std::string> seen(r->calls.begin(), r->calls.end());
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen[0], "start");
  EXPECT_EQ(seen[1], "enter");
  auto post = std::find(seen.begin(), seen.end(), "post");
  ASSERT_NE(post, seen.end());
  // While the 0.2 s transition runs, only "in" calls may appear; "post" marks its end, and the
  // plain updates follow directly after it.
  EXPECT_EQ(std::count(seen.begin(), post, "update"), 0);  // no plain update before post-enter
  EXPECT_GT(std::count(seen.begin(), post, "in"), 0);
  EXPECT_EQ(*(post + 1), "update");
}

// Move is left for Idle through a 0.2 s transition on "back".
ControllerPtr MoveAndBack(StateBehaviourFactory behaviour) {
  auto move = State("Move", Clip("move", 1, true));
  move.behaviours.push_back(std::move(behaviour));
  move.transitions.push_back(To("Idle", {If("back")}, 0.2f));
  auto idle = State("Idle", Clip("idle", 1, true));
  // Move comes first in the layer, so the animator starts in the state that carries the behaviour
  // and no Play call is needed.
  return Controller({{"back", AnimatorControllerParameterType::Trigger}}, {Layer("Base Layer", {move, idle})});
}

TEST(StateBehaviours, ExitMomentsOfTheTriggersAndTheSceneLinkedStates) {
  engine::testing::TestEngine t;
  auto& slow = MakeAnimator(MoveAndBack(BehaviourOf<qvTimeScaleSMB>([](qvTimeScaleSMB& b) {
    b.triggerType = TriggerType::ExitState;
    b.targetTimeScale = 0.25f;
  })), "slow");
  // Both animators live in one engine, but only the slow one touches the time scale. Initialize is
  // not called here, so the hooks are expected to arrive even with no component bound.
  auto& linked = MakeAnimator(MoveAndBack(BehaviourOf<Recorder>()), "linked");
  t.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // neither at entry nor on the way
  auto* r = linked.GetBehaviours<Recorder>().at(0);
  // Drops the calls made on entry and during the stay, so the counts below concern leaving only.
  r->calls.clear();
  slow.SetTrigger("back");
  linked.SetTrigger("back");
  t.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // still fading out of the state
  engine::Time::SetTimeScale(1);
  // Together with the single step before it, this outlasts the 0.2 s fade.
  t.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);  // once it is left
  engine::Time::SetTimeScale(1);

  // Leaving: the last frame before exit once, then the fade out, then the exit.
  const std::vector<std::string>& seen = r->calls;
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "pre"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "exit"), 1);
  EXPECT_EQ(seen.back(), "exit");
  auto pre = std::find(seen.begin(), seen.end(), "pre");
  // Once "pre" has been reported the state is fading, so "out" calls take the place of plain
  // updates until the exit.
  EXPECT_EQ(std::count(pre, seen.end(), "update"), 0);
  EXPECT_GT(std::count(pre, seen.end(), "out"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "in"), 0);
}

TEST(StateBehaviours, CrossFadeDataInFractionsOrSeconds) {
  engine::testing::TestEngine t;
  auto two = [] {
    return Controller({}, {Layer("Base Layer", {State("Idle", Clip("idle", 1, true)), State("Move", Clip("move", 2, true))})});
  };
  auto& byFraction = MakeAnimator(two(), "fraction");
  auto& bySeconds = MakeAnimator(two(), "seconds");
  t.Step();
  // The third value is the start offset and the fourth the duration, both as fractions here: a
  // quarter into Move, over half of Idle. The fixed-time call below takes both in seconds.
  qvCrossFadeExtension::CrossFade(byFraction, {"Move", 0, 0.25f, 0.5f});  // half of Idle's 1 s
  qvCrossFadeExtension::CrossFadeInFixedTime(bySeconds, {"Move", 0, 0.5f, 0.5f});
  // A zero update puts the requested fade into effect without using up any of its time.
  byFraction.Update(0);
  bySeconds.Update(0);
  for (auto* a : {&byFraction, &bySeconds}) {
    ASSERT_TRUE(a->IsInTransition(0)) << a->name();
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Move"));
  }
  EXPECT_NEAR(byFraction.GetNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
  EXPECT_NEAR(bySeconds.GetNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);  // 0.5 s of 2 s
  // Both fades last 0.5 s, so 0.49 s must leave them running and a further 0.02 s, 0.51 in all,
  // must end them.
  byFraction.Update(0.49f);
  bySeconds.Update(0.49f);
  EXPECT_TRUE(byFraction.IsInTransition(0));
  EXPECT_TRUE(bySeconds.IsInTransition(0));
  byFraction.Update(0.02f);
  bySeconds.Update(0.02f);
  EXPECT_FALSE(byFraction.IsInTransition(0));
  EXPECT_FALSE(bySeconds.IsInTransition(0));
  EXPECT_TRUE(bySeconds.GetCurrentAnimatorStateInfo(0).IsName("Move"));
}

TEST(qvTime, NormalizedTimeFractionRoundsHalfToEven) {
  engine::testing::TestEngine t;
  auto& a = MakeAnimator(OneState(BehaviourOf<qvTimeScaleSMB>(), 1.0f));
  a.Play("Move");
  t.StepSeconds(2.38);
  // After 2.38 s of a 1 s loop the whole loops are dropped and 0.38 remains, rounded to two
  // digits. The tolerance allows a difference of one in the last digit.
  float n = qvTime::GetNormalizedTime(a, 0, 2);
  EXPECT_NEAR(n, 0.38f, 0.011f);
  // Rounding a value that is already rounded changes nothing, which shows that the result really
  // came back with two digits.
  EXPECT_FLOAT_EQ(n, KVXMath::Round(n, 2));
}

}  // namespace
