/*
 * Pins down the order and the frame in which state behaviours and clip events are called while an
 * Animator runs. Recorder instances append to a shared list through Note, which stamps each entry
 * with the frame number, and the tests compare the whole list, so an extra, missing or reordered
 * call fails. The clip event tests use a Receiver component on the animator's object instead. One
 * frame is 0.02 s, and frame numbers count from the first step of the test's own TestEngine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace animtest;
using engine::testing::TestEngine;

namespace {

// Points at the running fixture's list. It is null outside the Behaviours fixture, and Note then
// drops its entry.
std::vector<std::string>* g_calls = nullptr;
void Note(const std::string& s) {
  if (g_calls) g_calls->push_back(s + "@" + std::to_string(Time::frameCount()));
}

class Recorder : public StateMachineBehaviour {
 public:
  std::string id;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { Note(id + ".Enter"); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Note(id + ".Update"); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Note(id + ".Exit"); }
  void OnStateMachineEnter(Animator&, int hash) override {
    // The hook gets the hash of the sub-machine's full path, layer name included. Any other hash
    // is logged with a question mark and so breaks the expected lists.
    Note(id + (hash == Animator::StringToHash("Base Layer.Air") ? ".EnterAir" : ".EnterMachine?"));
  }
  void OnStateMachineExit(Animator&, int hash) override {
    Note(id + (hash == Animator::StringToHash("Base Layer.Air") ? ".ExitAir" : ".ExitMachine?"));
  }
  // The controller forms come right after the plain ones.
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int, const AnimatorControllerPlayable& c) override {
    // The playable must refer to the same animator and to the controller it currently runs; a
    // mismatch leaves an extra entry in the list.
    if (&c.animator() != &a || &c.controller() != a.runtimeAnimatorController().get()) Note(id + ".BadController");
    ++controllerEnters;
  }
  int controllerEnters = 0;
};

// The id is captured by value, so the factory can set up a fresh Recorder for each animator long
// after this call has returned.
StateBehaviourFactory Rec(std::string id) {
  return BehaviourOf<Recorder>([id](Recorder& r) { r.id = id; });
}

struct Behaviours : ::testing::Test {
  std::vector<std::string> calls;
  TestEngine t;
  ControllerPtr c;
  void SetUp() override {
    g_calls = &calls;
    AnimatorState a = State("A", Clip("a", 1, true), {To("B", {If("Go")}, 0.1f)});
    a.behaviours = {Rec("A")};
    AnimatorState b = State("B", Clip("b", 1, true), {To("Jump", {If("Jump")})});
    b.behaviours = {Rec("B")};
    AnimatorState jump = State("Jump", Clip("jump", 1, false), {To("A", {IfNot("Jump")})});
    // This puts Jump inside a sub-machine, so entering or leaving it also crosses the border of
    // "Base Layer.Air".
    jump.machine = "Air";
    jump.behaviours = {Rec("J")};
    c = Controller({AnimatorControllerParameter::Bool("Go"), AnimatorControllerParameter::Bool("Jump")},
                   {Layer("Base Layer", {a, b, jump})});
  }
  void TearDown() override { g_calls = nullptr; }
};

TEST_F(Behaviours, EnterUpdateExitAroundATransition) {
  auto& anim = MakeAnimator(c);
  t.Step(2);
  anim.SetBool("Go", true);
  t.Step(7);  // frames 3..9; the 0.1 s fade starts in frame 3 and ends in frame 8
  // A state gets no Update in the frame it is entered. When the fade starts in frame 3, B.Enter
  // comes before A.Update. The fade lasts five frames, so in frame 8 A gets its Exit in place of
  // an Update, ahead of B.Update.
  std::vector<std::string> want{"A.Enter@1",  "A.Update@2", "B.Enter@3",  "A.Update@3", "A.Update@4", "B.Update@4",
                                "A.Update@5", "B.Update@5", "A.Update@6", "B.Update@6", "A.Update@7", "B.Update@7",
                                "A.Exit@8",   "B.Update@8", "B.Update@9"};
  EXPECT_EQ(calls, want);
  // The returned recorder was entered once, so the controller form ran once beside the plain one.
  EXPECT_EQ(anim.GetBehaviour<Recorder>()->controllerEnters, 1);
}

TEST_F(Behaviours, SubMachineHooksAndOneInstancePerAnimatorAndState) {
  auto& anim = MakeAnimator(c);
  auto& other = MakeAnimator(c, "other");
  ASSERT_EQ(anim.GetBehaviours<Recorder>().size(), 3u);
  EXPECT_NE(anim.GetBehaviours<Recorder>()[0], other.GetBehaviours<Recorder>()[0]);
  // Both animators' recorders write to the same list, so the second one is switched off to keep
  // its calls out.
  other.SetEnabled(false);
  t.Step();
  anim.Play("B");
  t.Step();
  anim.SetBool("Jump", true);
  t.Step();
  anim.SetBool("Jump", false);
  t.Step();
  // Without a fade the old state exits before the new one enters. The machine hooks wrap the
  // state's own: EnterAir precedes J.Enter, and ExitAir follows J.Exit.
  std::vector<std::string> want{"A.Enter@1", "A.Exit@2",  "B.Enter@2",   "B.Exit@3", "J.EnterAir@3",
                                "J.Enter@3", "J.Exit@4",  "J.ExitAir@4", "A.Enter@4"};
  EXPECT_EQ(calls, want);
  // A state played and left within one evaluation never really played: no enter, no exit.
  calls.clear();
  // Frame 5 applies the Play and then takes B's open transition to Jump, so B appears nowhere in
  // the list.
  anim.Play("B");
  anim.SetBool("Jump", true);
  t.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Exit@5", "J.EnterAir@5", "J.Enter@5"}));
  for (const auto& s : calls) EXPECT_EQ(s.find("Bad"), std::string::npos) << s;
}

// A behaviour may swap the controller; the evaluation it runs in finishes on the old one.
class Swapper : public StateMachineBehaviour {
 public:
  ControllerPtr next;
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
    a.SetRuntimeAnimatorController(next);
    a.Update(0);  // ignored: the animator is evaluating
  }
};

TEST_F(Behaviours, SwappingTheControllerFromABehaviourWaitsForTheEvaluationToEnd) {
  AnimatorState start = State("Start", nullptr);
  // The lambda reads c when the behaviour is created, which is after SetUp has filled it.
  start.behaviours = {BehaviourOf<Swapper>([this](Swapper& s) { s.next = c; })};
  auto& anim = MakeAnimator(Controller({}, {Layer("Base Layer", {start})}));
  t.Step();
  // The swap was applied once frame 1's evaluation had ended, but the new controller has not been
  // evaluated yet. A is entered in frame 2.
  EXPECT_EQ(anim.runtimeAnimatorController(), c);
  t.Step();
  EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("A"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Enter@2"}));
}

// ---------------------------------------------------------------- clip events

class Receiver : public Behaviour {
  ENGINE_COMPONENT(Receiver, Behaviour)
 public:
  std::vector<std::string> got;
  void Footstep() { got.push_back("Footstep@" + std::to_string(Time::frameCount())); }
  void Hit(int power) { got.push_back("Hit" + std::to_string(power)); }
  void Land() { got.push_back("Land"); }
  static void Reflect(TypeBuilder<Receiver>& t) {
    t.Op("Footstep", &Receiver::Footstep).Op("Hit", &Receiver::Hit).Op("Land", &Receiver::Land);
  }
};

// The time is a fraction of the clip's length, not seconds.
AnimationEvent Ev(float at, std::string op, OpArg arg = {}) { return {at, std::move(op), std::move(arg)}; }

TEST(ClipEvents, LoopingClipFiresOncePerLoopOnEveryReceiverEnabledOrNot) {
  TestEngine t;
  auto c = Controller({}, {Layer("Base Layer", {State("Walk", Clip("walk", 0.5f, true, {Ev(0.5f, "Footstep")}))})});
  auto& a = MakeAnimator(c);
  auto& first = a.gameObject().AddComponent<Receiver>();
  auto& second = a.gameObject().AddComponent<Receiver>();
  // Being disabled does not stop a receiver from getting clip events.
  second.SetEnabled(false);
  t.StepSeconds(0.24);
  EXPECT_TRUE(first.got.empty());
  t.Step();  // 0.25 s: half the clip
  EXPECT_EQ(first.got, (std::vector<std::string>{"Footstep@13"}));
  t.StepSeconds(0.76);  // to 1.01 s: the second loop's step at 0.75 s, nothing more
  // The events lie at 0.25 s and 0.75 s. Frame 13 runs from 0.24 s to 0.26 s and frame 38 from
  // 0.74 s to 0.76 s, so those frames fire them.
  EXPECT_EQ(first.got, (std::vector<std::string>{"Footstep@13", "Footstep@38"}));
  EXPECT_EQ(second.got, first.got);
}

TEST(ClipEvents, StartAtZeroArgumentsOnceOnlyForNonLoopingAndMissingReceiver) {
  TestEngine t;
  auto clip = Clip("punch", 0.5f, false, {Ev(0, "Land"), Ev(0.5f, "Hit", 3), Ev(0.9f, "Nobody")});
  auto c = Controller({}, {Layer("Base Layer", {State("Idle", nullptr), State("Punch", clip)})});
  auto& a = MakeAnimator(c);
  auto& r = a.gameObject().AddComponent<Receiver>();
  a.Play("Punch");
  t.StepSeconds(2);  // normalised time reaches 4; a non-looping clip fires its events once
  EXPECT_EQ(r.got, (std::vector<std::string>{"Land", "Hit3"}));
  EXPECT_EQ(t.log().Count("Clip event 'Nobody' in 'punch' has no receiver on 'hero'"), 1);
  // The explicit time restarts the clip, and 25 frames take it from 0 to 1.0, past all three
  // events again. The missing receiver is still logged just once.
  a.Play("Punch", 0, 0.0f);
  t.Step(25);
  EXPECT_EQ(r.got, (std::vector<std::string>{"Land", "Hit3", "Land", "Hit3"}));
  EXPECT_EQ(t.log().Count("Clip event 'Nobody' in 'punch' has no receiver on 'hero'"), 1);
}

TEST(ClipEvents, BothSidesOfAFadeFireAndAJumpSkips) {
  TestEngine t;
  auto c = Controller({}, {Layer("Base Layer", {State("Out", Clip("out", 1, true, {Ev(0.3f, "Hit", 1)})),
                                                State("In", Clip("in", 1, true, {Ev(0.1f, "Hit", 2)}))})});
  auto& a = MakeAnimator(c);
  auto& r = a.gameObject().AddComponent<Receiver>();
  t.Step(5);  // Out at 0.1
  a.CrossFadeInFixedTime("In", 1.0f);
  t.Step(20);  // Out passes 0.3, In passes 0.1, both while fading
  // In reaches 0.1 after 5 frames of the fade and Out gets from 0.1 to 0.3 after 10, so Hit2 comes
  // first.
  EXPECT_EQ(r.got, (std::vector<std::string>{"Hit2", "Hit1"}));
  r.got.clear();
  a.Play("Out", 0, 0.5f);  // jumping over the event does not fire it
  t.Step(5);
  EXPECT_TRUE(r.got.empty());
}

}  // namespace
