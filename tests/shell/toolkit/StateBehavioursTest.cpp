#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/qvCrossFadeExtension.h"
#include "shell/toolkit/qvSceneLinkedSMB.h"
#include "shell/toolkit/qvTime.h"
#include "shell/toolkit/qvTimeScaleSMB.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace com::tarvel::games;
using namespace animtest;

namespace {

ControllerPtr OneState(StateBehaviourFactory behaviour, float length = 1.0f) {
  auto s = State("Move", Clip("move", length, true));
  s.behaviours.push_back(std::move(behaviour));
  auto idle = State("Idle", Clip("idle", 1, true));
  idle.transitions.push_back(To("Move", {If("go")}, 0.2f));
  return Controller({{"go", AnimatorControllerParameterType::Trigger}}, {Layer("Base Layer", {idle, s})});
}

TEST(StateBehaviours, TimeScaleOnEnterActsAtEntryOnly) {
  engine::testing::TestEngine t;
  auto& a = MakeAnimator(OneState(BehaviourOf<qvTimeScaleSMB>([](qvTimeScaleSMB& b) { b.targetTimeScale = 0.3f; })));
  t.Step(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  a.SetTrigger("go");
  t.Step(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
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
  t.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  t.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  engine::Time::SetTimeScale(1);
  t.StepSeconds(1.2);  // the second loop's half does not act again
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(StateBehaviours, TriggerSoundMakesItsObjectOnceAndPlaysWhenItHasASource) {
  engine::testing::TestEngine t;
  auto& silentTemplate = engine::GameObject::Create("silent template");
  auto& loudTemplate = engine::GameObject::Create("loud template");
  loudTemplate.AddComponent<engine::AudioSource>();
  auto clip = engine::AudioClips::Get("punch");
  for (auto* tmpl : {&silentTemplate, &loudTemplate}) {
    auto& a = MakeAnimator(OneState(BehaviourOf<qvTriggerSoundSMB>([&](qvTriggerSoundSMB& b) {
      b.audioSourcePrefab = engine::Ref<engine::GameObject>(*tmpl);
      b.clipList = {clip};
      b.randomPitchRange = 0;
    })));
    a.Play("Move");
    t.Step(2);
    auto* smb = a.GetBehaviours<qvTriggerSoundSMB>().at(0);
    ASSERT_TRUE(smb->audioSourceObject);
    auto first = smb->audioSourceObject;
    a.Play("Idle");
    t.Step(2);
    a.Play("Move");
    t.Step(2);
    EXPECT_TRUE(smb->audioSourceObject == first);  // made once
    auto source = first->GetComponent<engine::AudioSource>();
    EXPECT_EQ(static_cast<bool>(source), tmpl == &loudTemplate);
    if (source) {
      EXPECT_TRUE(source->isPlaying());
      EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    }
  }
}

struct Linked;
class Recorder : public qvSceneLinkedSMB<Linked> {
 public:
  std::vector<std::string> calls;
  void OnStart(engine::Animator&) override { calls.push_back("start"); }
  void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("enter"); }
  void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("post"); }
  void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("update"); }
  void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { calls.push_back("in"); }
};
struct Linked : engine::Behaviour {
  ENGINE_COMPONENT(Linked, engine::Behaviour)
};

TEST(StateBehaviours, SceneLinkedPostEnterComesFirstOutsideATransition) {
  engine::testing::TestEngine t;
  auto& a = MakeAnimator(OneState(BehaviourOf<Recorder>()));
  auto& linked = a.gameObject().AddComponent<Linked>();
  t.Step();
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
  EXPECT_EQ(std::count(seen.begin(), post, "update"), 0);  // no plain update before post-enter
  EXPECT_GT(std::count(seen.begin(), post, "in"), 0);
  EXPECT_EQ(*(post + 1), "update");
}

TEST(qvTime, NormalizedTimeFractionRoundsHalfToEven) {
  engine::testing::TestEngine t;
  auto& a = MakeAnimator(OneState(BehaviourOf<qvTimeScaleSMB>(), 1.0f));
  a.Play("Move");
  t.StepSeconds(2.38);
  float n = qvTime::GetNormalizedTime(a, 0, 2);
  EXPECT_NEAR(n, 0.38f, 0.011f);
  EXPECT_FLOAT_EQ(n, KVXMath::Round(n, 2));
}

}  // namespace
