/*
 * Checks the tween kit by stepping a headless engine and comparing positions, callback counts and
 * handle state after known stretches of frames. Each case makes its objects, starts tweens through
 * the tw functions and calls t.Step, since tweens advance with frames or through direct calls such
 * as Goto and Complete. Unless a case sets its own frame delta, a frame is 0.02 s, so 25 frames
 * make half a second. Handles outlive their tweens, which is why many checks ask IsActive after
 * the end. Many callbacks capture locals by reference, so those locals must live until the last
 * step.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/kits/tween/TweenFixture.h"

using namespace engine;
namespace tw = kit::tw;
using tw::Ease;
using tweentest::TweenTest;

namespace {

// A component with a plain float to tween through a getter and a setter. It can also be given as a
// tween's target, which ties the tween's life to the component.
class Dial : public Behaviour {
  ENGINE_COMPONENT(Dial, Behaviour)
 public:
  float value = 0;
  int setterCalls = 0;
};

float X(const Transform& t) { return t.localPosition().x; }

// Starts a half-second tween from its Update on frame 3, as game code does.
class Starter : public Behaviour {
  ENGINE_COMPONENT(Starter, Behaviour)
 public:
  // -1 marks an event that has not happened yet, as game time does not go below 0.
  double startedAt = -1, completedAt = -1;
  void Update() override {
    // Acts on one frame only, so a single tween is made however many frames the test steps.
    if (Time::frameCount() != 3) return;
    startedAt = Time::timeAsDouble();
    tw::LocalMoveY(transform(), 1, 0.5f).OnComplete([this] { completedAt = Time::timeAsDouble(); });
  }
};

// OutQuad is 1 - (1 - p)^2. At 0.25 s that is 1 - 0.5625 = 0.4375, so x is 1 + 4 * 0.4375 = 2.75;
// at 0.5 s it is 0.75 and x is 4. The check at the end is exact, because a finished tween must
// rest on its end value and not merely near it.
TEST_F(TweenTest, TimingAndEndValuesOfAPlainTween) {
  QuarterFrames();
  auto& tr = Make({1, 0, 0});
  auto tween = tw::LocalMoveX(tr, 5, 1);  // OutQuad by default
  EXPECT_EQ(tween.Duration(), 1.0f);
  t.Step(5);
  EXPECT_NEAR(X(tr), 1 + 4 * 0.4375f, 1e-5f);
  EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-6f);
  t.Step(5);
  EXPECT_NEAR(X(tr), 1 + 4 * 0.75f, 1e-5f);
  EXPECT_TRUE(tween.IsPlaying());
  t.Step(10);
  EXPECT_EQ(X(tr), 5.0f);
  // Finishing kills a tween by default, so the handle is dead as well as not playing.
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  // A dead handle does nothing.
  tween.Restart().Goto(0.5f).Kill(true);
  EXPECT_EQ(X(tr), 5.0f);
}

// A system reacting to a click inside its own pass, before any tween exists.
class Clicker : public Module {
 public:
  // Set by the test; null means that no click is waiting.
  Transform* pressed = nullptr;
  void OnUIEvents() override {
    if (!pressed) return;
    tw::PunchScale(*pressed, Vector3(0.2f, 0.2f, 0.2f), 0.1f);
    // Cleared after one punch, so later frames do not start another.
    pressed = nullptr;
  }
};

// PunchScale is the first use of the tween system here and happens while the engine is running its
// modules, so whatever the system sets up on first use must not disturb that pass. Ten frames are
// 0.2 s, twice the length of the punch.
TEST_F(TweenTest, TheFirstTweenMayComeFromInsideAModulePass) {
  auto& button = Make();
  t.engine().AddModule(std::make_unique<Clicker>()).pressed = &button;
  // A punch ends at the scale it started from, so the final scale cannot show that it ran. The
  // peak is therefore collected frame by frame.
  float most = 1;
  for (int i = 0; i < 10; ++i) {
    t.Step();
    most = std::max(most, button.localScale().x);
  }
  EXPECT_GT(most, 1.1f);
  EXPECT_TRUE(button.localScale() == Vector3::one);
  EXPECT_EQ(tw::TweenSystem::Get().ActiveCount(), 0);
}

// The tween starts on frame 3 and needs 25 frames, so 40 are enough. The tolerance is far below
// one frame, so a tween that ended a frame early or late would fail.
TEST_F(TweenTest, ATweenMadeInUpdateRunsItsWholeDurationOfGameTime) {
  auto& starter = GameObject::Create("starter").AddComponent<Starter>();
  tw::DelayedCall(10, [] {});  // the tween system is already running when the tween is made
  t.Step(40);
  // Without a completion the value is still -1, and the subtraction below would mean nothing.
  ASSERT_GE(starter.completedAt, 0);
  EXPECT_NEAR(starter.completedAt - starter.startedAt, 0.5, 1e-9);
  EXPECT_EQ(starter.transform().localPosition().y, 1.0f);
}

// The delay lasts 10 frames. The start value is read when it ends, so the tween runs from 4 to 10
// and not from 0: halfway through, x is 4 + 6 * 0.5 = 7. Had the start been read at creation, x
// would be 5 there.
TEST_F(TweenTest, DelayTakesTheStartValueWhenTheTweenFirstRuns) {
  QuarterFrames();
  auto& tr = Make({0, 0, 0});
  int starts = 0;
  tw::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  t.Step(5);
  EXPECT_EQ(starts, 0);
  tr.SetLocalPosition({4, 0, 0});  // moved by the game while the tween waits
  t.Step(5);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(X(tr), 4.0f);
  t.Step(10);
  EXPECT_NEAR(X(tr), 7.0f, 1e-5f);
  t.Step(10);
  EXPECT_EQ(X(tr), 10.0f);
  EXPECT_EQ(starts, 1);
}

// OutBack overshoots its end value before it settles, and with these frames the first loop ends
// between 0.99 s and 1.02 s. OnStepComplete must still see the exact loop end, neither an
// overshoot nor a position already inside the next loop.
TEST_F(TweenTest, LoopEndsLandExactly) {
  t.SetFrameDelta(0.03);  // frames straddle the loop ends
  struct Case {
    tw::LoopType type;
    // Where x stands after each of the two loops from 0.5 to 3: Restart reaches 3 twice, Yoyo
    // comes back to 0.5, and Incremental adds the same 2.5 again to reach 5.5.
    float firstEnd, last;
  } cases[] = {
      {tw::LoopType::Restart, 3.0f, 3.0f},
      {tw::LoopType::Yoyo, 3.0f, 0.5f},
      {tw::LoopType::Incremental, 3.0f, 5.5f},
  };
  for (const Case& c : cases) {
    auto& tr = Make({0.5f, 0, 0});
    std::vector<float> ends;
    int completes = 0;
    tw::LocalMoveX(tr, 3, 1)
        .SetEase(Ease::OutBack)
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ends.push_back(X(tr)); })
        .OnComplete([&] { ++completes; });
    // 70 frames of 0.03 s are 2.1 s, just past both one-second loops.
    t.Step(70);
    EXPECT_EQ(ends, (std::vector<float>{c.firstEnd, c.last})) << static_cast<int>(c.type);
    EXPECT_EQ(X(tr), c.last) << static_cast<int>(c.type);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCompleteRestsAtTheLoopEnd) {
  auto& tr = Make();
  int steps = 0, completes = 0, kills = 0;
  auto tween = tw::LocalMoveX(tr, 2, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, tw::LoopType::Yoyo)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
  // An endless tween has no total length, so Duration is infinite; passing false asks for the
  // length of one loop.
  EXPECT_TRUE(std::isinf(tween.Duration()));
  EXPECT_EQ(tween.Duration(false), 0.5f);
  t.Step(130);  // 2.6 s: five loops done, the sixth (going back) under way
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(tween.IsPlaying());
  // Complete finishes the loop under way. The sixth loop goes from 2 back to 0, so x rests at 0.
  // It counts as a step and the tween is killed, but OnComplete stays silent because endless loops
  // have no completion.
  tween.Complete();
  EXPECT_EQ(X(tr), 0.0f);
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween.IsActive());

  // Made finite after more loops than that: it completes at once, once.
  auto& other = Make({}, "other");
  auto cut = tw::LocalMoveX(other, 2, 0.1f).SetLoops(-1).OnComplete([&] { ++completes; });
  t.Step(25);
  // About five loops of 0.1 s have passed in 25 frames, more than the new limit of 3, so the next
  // frame has to finish the tween at its loop end.
  cut.SetLoops(3);
  t.Step();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(X(other), 2.0f);
  EXPECT_FALSE(cut.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrder) {
  auto& tr = Make();
  std::vector<std::string> calls;
  // The inner lambda outlives the call to note, so it copies the pointer what, while calls is
  // shared by reference and collects from every callback.
  auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
  tw::LocalMoveX(tr, 1, 0.1f)
      .SetLoops(2)
      .OnStart(note("start"))
      .OnStepComplete(note("step"))
      .OnComplete(note("complete"))
      .OnKill(note("kill"));
  t.Step(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));

  calls.clear();
  auto killed = tw::LocalMoveX(tr, 2, 1).OnComplete(note("complete")).OnKill(note("kill"));
  t.Step(5);
  // Only 0.1 s of the one-second tween has run. Kill(true) goes to the end value first, so
  // OnComplete is called before OnKill.
  killed.Kill(true);
  EXPECT_EQ(X(tr), 2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, CallbacksMayKillThemselvesAndStartOthers) {
  auto& a = Make({0, 0, 0}, "a");
  auto& b = Make({0, 0, 0}, "b");
  int updates = 0, kills = 0;
  tw::Tween self;
  // self is captured by reference because the handle is assigned after the whole chain has been
  // built; the callback reads it later, during a step.
  self = tw::LocalMoveX(a, 10, 1).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  }).OnKill([&] { ++kills; });
  // A victim made after its killer: killed inside the pass before its own turn comes.
  tw::Tween victim;
  float victimAt = -1;
  // The killer notes where b stands as it kills the victim. If the victim still took its turn in
  // that pass, b would move on and the later comparison with victimAt would fail.
  tw::DelayedCall(0.1f, [&] {
    victim.Kill();
    victimAt = X(b);
  });
  victim = tw::LocalMoveX(b, 10, 1);
  // A chain: each completion starts the next leg on the same transform.
  auto& c = Make({0, 0, 0}, "c");
  int legs = 0;
  // The first call makes legs 1 and starts a move to 1; completions then start moves to 2 and 3.
  // The fourth call makes legs 4 and starts nothing, so c rests at 3.
  std::function<void()> leg = [&] {
    if (++legs < 4) tw::LocalMoveX(c, static_cast<float>(legs), 0.1f).OnComplete(leg);
  };
  leg();
  float stoppedAt = 0;
  t.Step(3);
  // Three frames bring three updates, and the third one kills the tween, so this is where a must
  // stay.
  stoppedAt = X(a);
  t.Step(60);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(X(a), stoppedAt);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_GT(victimAt, 0.0f);
  EXPECT_EQ(X(b), victimAt);
  EXPECT_EQ(legs, 4);
  EXPECT_EQ(X(c), 3.0f);
  // A callback that completes its own tween ends it once.
  auto& d = Make({0, 0, 0}, "d");
  int completes = 0;
  tw::Tween quick;
  quick = tw::LocalMoveX(d, 5, 1).OnUpdate([&] { quick.Complete(); }).OnComplete([&] { ++completes; });
  t.Step(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(X(d), 5.0f);
}

TEST_F(TweenTest, KillTargetStopsItsTweensOnly) {
  auto& a = Make({0, 0, 0}, "a");
  auto& b = Make({0, 0, 0}, "b");
  int kills = 0, completes = 0;
  auto ta = tw::LocalMoveX(a, 10, 1).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
  tw::LocalMoveX(b, 10, 1);
  t.Step(25);
  EXPECT_EQ(tw::KillTarget(a), 1);
  float stopped = X(a);
  EXPECT_GT(stopped, 0.0f);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_EQ(kills, 1);
  // With the 25 frames before, b has now had 1.1 s and is finished, while a has not moved since
  // its kill.
  t.Step(30);
  EXPECT_EQ(X(a), stopped);
  EXPECT_EQ(X(b), 10.0f);
  EXPECT_EQ(completes, 0);

  // Complete first: the end value and OnComplete.
  tw::LocalMoveY(a, 3, 1).OnComplete([&] { ++completes; });
  t.Step(5);
  EXPECT_EQ(tw::KillTarget(&a, true), 1);
  EXPECT_EQ(a.localPosition().y, 3.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(tw::KillTarget(&a), 0);

  // Another target: killed through it, not through the transform it moves.
  auto& owner = GameObject::Create("owner");
  // SetTarget replaces the transform as the key that KillTarget looks for, although the tween
  // still moves a.
  auto owned = tw::LocalMoveZ(a, 2, 1).SetTarget(&owner);
  t.Step(5);
  EXPECT_EQ(tw::KillTarget(a), 0);
  EXPECT_GT(a.localPosition().z, 0.0f);
  EXPECT_EQ(tw::KillTarget(owner), 1);
  EXPECT_FALSE(owned.IsActive());
}

TEST_F(TweenTest, ADestroyedTargetsTweensDropSilently) {
  auto& go = GameObject::Create("doomed");
  auto& dial = go.AddComponent<Dial>();
  int calls = 0;
  auto moving = tw::LocalMoveX(go.transform(), 5, 1)
                    .OnUpdate([&] { ++calls; })
                    .OnComplete([&] { ++calls; })
                    .OnKill([&] { ++calls; });
  // The last argument makes dial the target. The lambdas hold a reference to it, so the tween must
  // stop once dial is destroyed.
  auto value = tw::To([&dial] { return dial.value; },
                      [&dial](float v) {
                        dial.value = v;
                        ++dial.setterCalls;
                      },
                      1.0f, 1.0f, &dial);
  t.Step(5);
  EXPECT_EQ(calls, 5);
  Destroy(&go);
  t.Step();  // still there until this frame's cleanup
  EXPECT_EQ(calls, 6);
  t.Step(60);
  // OnComplete and OnKill share this counter, so 6 shows that neither ran after the target was
  // gone.
  EXPECT_EQ(calls, 6);
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_EQ(t.log().Count(LogLevel::Exception), 0);
  EXPECT_EQ(t.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(tw::TweenSystem::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
  Time::SetTimeScale(0);
  auto& a = Make({0, 0, 0}, "a");
  auto& b = Make({0, 0, 0}, "b");
  auto unscaled = tw::LocalMoveX(a, 1, 0.5f).SetUnscaled();
  auto scaled = tw::LocalMoveX(b, 1, 0.5f);
  bool unscaledCall = false, scaledCall = false;
  // The last argument puts the delayed call on unscaled time; the next call leaves it out and
  // waits with game time.
  tw::DelayedCall(0.2f, [&] { unscaledCall = true; }, true);
  tw::DelayedCall(0.2f, [&] { scaledCall = true; });
  t.Step(30);
  EXPECT_EQ(X(a), 1.0f);
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_EQ(X(b), 0.0f);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_TRUE(unscaledCall);
  EXPECT_FALSE(scaledCall);
  Time::SetTimeScale(1);
  t.Step(30);
  EXPECT_EQ(X(b), 1.0f);
  EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, PausePlayGotoAndRestart) {
  QuarterFrames();
  auto& tr = Make();
  int completes = 0;
  // With auto-kill off the finished tween stays alive, which lets Restart run it a second time. It
  // then has to be ended with Kill.
  auto tween = tw::LocalMoveX(tr, 4, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
  t.Step(5);
  tween.Pause();
  t.Step(5);
  EXPECT_NEAR(X(tr), 1.0f, 1e-5f);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-6f);
  tween.Play();
  t.Step(5);
  EXPECT_NEAR(X(tr), 2.0f, 1e-5f);
  // Goto moves x at once, without a step, and leaves the tween paused.
  tween.Goto(0.75f);
  EXPECT_NEAR(X(tr), 3.0f, 1e-5f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Goto(2.0f);  // past the end: completes
  EXPECT_EQ(X(tr), 4.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tween.IsActive());  // auto-kill off
  EXPECT_FALSE(tween.IsPlaying());
  tween.Restart();
  EXPECT_EQ(X(tr), 0.0f);
  EXPECT_TRUE(tween.IsPlaying());
  t.Step(20);
  EXPECT_EQ(X(tr), 4.0f);
  EXPECT_EQ(completes, 2);
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ValueTweensOfEveryType) {
  auto& go = GameObject::Create("values");
  auto& dial = go.AddComponent<Dial>();
  int coins = 10;
  Vector2 v2(0, 0);
  Vector3 v3(1, 1, 1);
  Color colour(1, 0, 0, 1);
  std::vector<int> seenCoins;
  tw::To([&] { return coins; },
         [&](int c) {
           coins = c;
           seenCoins.push_back(c);
         },
         13, 0.1f)
      .SetEase(Ease::Linear);
  tw::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, -2), 0.1f);
  tw::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(0, 2, 4), 0.1f);
  tw::To([&dial] { return dial.value; }, [&dial](float v) { dial.value = v; }, 0.5, 0.1f, &dial);
  // Only the alpha is tweened: a colour change meanwhile survives.
  tw::ToAlpha([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 0.1f);
  t.Step(2);
  // Two frames are 0.04 s into the 0.1 s fade. A fade that wrote back the whole colour it started
  // from would set green to 0 again.
  colour.g = 1;
  t.Step(5);
  EXPECT_EQ(coins, 13);
  // The tween passes through fractions between 10 and 13, but no int handed to the setter may
  // leave that range.
  for (int c : seenCoins) EXPECT_TRUE(c >= 10 && c <= 13);
  EXPECT_TRUE(v2 == Vector2(2, -2));
  EXPECT_TRUE(v3 == Vector3(0, 2, 4));
  EXPECT_EQ(dial.value, 0.5f);
  EXPECT_EQ(colour.r, 1.0f);
  EXPECT_EQ(colour.g, 1.0f);
  EXPECT_EQ(colour.a, 0.0f);
  // No getter: nothing to tween.
  auto none = tw::To(std::function<float()>(), [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(t.log().Contains("[kit:tween] To: a getter and a setter are needed; nothing tweened"));
}

// The tweens overlap in time, so each may write only its own axis; one that wrote back a whole
// saved vector would undo the others. The transform has no parent, so its local z and world z
// agree.
TEST_F(TweenTest, AxisTweensShareATransform) {
  auto& tr = Make({1, 1, 1});
  tw::MoveX(tr, 3, 0.2f);
  tw::MoveY(tr, -3, 0.4f);
  tw::LocalMoveZ(tr, 5, 0.1f);
  tw::ScaleX(tr, 2, 0.2f);
  tw::ScaleY(tr, 0.5f, 0.2f);
  t.Step(20);
  EXPECT_TRUE(tr.position() == Vector3(3, -3, 5));
  EXPECT_TRUE(tr.localScale() == Vector3(2, 0.5f, 1));
  tw::Scale(tr, 3, 0.1f);
  tw::Move(tr, Vector3(0, 0, 0), 0.1f);
  t.Step(5);
  EXPECT_TRUE(tr.localScale() == Vector3(3, 3, 3));
  EXPECT_TRUE(tr.position() == Vector3::zero);
}

TEST_F(TweenTest, RecordsAreReusedAndOldHandlesStayDead) {
  auto& tr = Make();
  auto first = tw::LocalMoveX(tr, 1, 0.02f);
  t.Step(2);
  EXPECT_FALSE(first.IsActive());
  std::size_t pool = tw::TweenSystem::Get().PoolSize();
  // Each tween lasts one frame, so two steps retire a batch. 3000 are made in all, yet the pool
  // may grow by 1024 at most, which holds only if finished records are taken again.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 1000; ++i) tw::LocalMoveX(tr, static_cast<float>(i), 0.02f);
    t.Step(2);
  }
  EXPECT_EQ(tw::TweenSystem::Get().ActiveCount(), 0);
  EXPECT_LE(tw::TweenSystem::Get().PoolSize(), pool + 1024);
  // Its slot was reused many times; the old handle must not reach the new tweens.
  auto later = tw::LocalMoveX(tr, 50, 1);
  first.Kill();
  EXPECT_TRUE(later.IsActive());
}

}  // namespace
