/*
 * Builds sequences out of tweens, intervals and callbacks, steps the engine and checks values,
 * call order and lifetime. A sequence takes over the tweens added to it: they play at their place
 * on its timeline and can no longer be controlled alone, though killing by target still reaches
 * them. The layout can change only until the sequence first runs. The tests also cover looping,
 * empty sequences, destroyed targets and the messages logged on refusal.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/kits/tween/TweenFixture.h"

using namespace engine;
namespace tw = kit::tw;
using tw::Ease;
using tweentest::TweenTest;

namespace {

TEST_F(TweenTest, SequenceValuesFollowEachEaseAndLandExactly) {
  QuarterFrames();
  auto& tr = Make({1, 0, 0});
  auto seq = tw::NewSequence()
                 .Append(tw::LocalMoveX(tr, 5, 1).SetEase(Ease::Linear))
                 .Append(tw::LocalMoveY(tr, 2, 1));  // OutQuad
  EXPECT_EQ(seq.Duration(), 2.0f);
  t.Step(5);
  // A quarter of the way from 1 to 5 is 1 + 4 * 0.25 = 2.
  EXPECT_NEAR(tr.localPosition().x, 2.0f, 1e-5f);
  t.Step(5);
  EXPECT_NEAR(tr.localPosition().x, 3.0f, 1e-5f);
  t.Step(10);
  EXPECT_EQ(tr.localPosition().x, 5.0f);
  // The second tween must not touch y before its own start at 1 s.
  EXPECT_EQ(tr.localPosition().y, 0.0f);
  t.Step(5);
  EXPECT_NEAR(tr.localPosition().y, 2 * 0.4375f, 1e-5f);
  t.Step(5);
  EXPECT_NEAR(tr.localPosition().y, 2 * 0.75f, 1e-5f);
  EXPECT_TRUE(seq.IsPlaying());
  t.Step(10);
  EXPECT_TRUE(tr.localPosition() == Vector3(5, 2, 0));
  EXPECT_EQ(tr.localPosition().y, 2.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, TimelineLayout) {
  QuarterFrames();
  auto& tr = Make();
  std::vector<std::pair<std::string, float>> calls;
  // Makes a callback that records its label and the engine time at which it ran, so both order and
  // moment can be checked.
  auto note = [&](const char* what) { return [&calls, what] { calls.emplace_back(what, Time::time()); }; };
  auto seq = tw::NewSequence()
                 .Append(tw::LocalMoveX(tr, 1, 0.5f))         // 0 .. 0.5
                 .Join(tw::LocalMoveY(tr, 1, 0.25f))          // 0 .. 0.25
                 .AppendInterval(0.25f)                       // to 0.75
                 .AppendCallback(note("after interval"))      // 0.75
                 .Insert(0.25f, tw::LocalMoveZ(tr, 1, 1.0f))  // 0.25 .. 1.25
                 .InsertCallback(0.5f, note("half"))
                 .PrependInterval(0.25f);  // everything a quarter later
  // The inserted tween ends last, at 1.25, beyond the appended part that ends at 0.75; the
  // prepended quarter makes 1.5.
  EXPECT_EQ(seq.Duration(), 1.5f);
  t.Step(5);
  // Only the prepended interval has passed, so nothing has moved yet.
  EXPECT_TRUE(tr.localPosition() == Vector3::zero);
  t.Step(5);
  EXPECT_EQ(tr.localPosition().y, 1.0f);
  // At 0.5 s the y tween has just ended and the z tween is only about to start.
  EXPECT_EQ(tr.localPosition().z, 0.0f);
  t.Step(5);
  EXPECT_EQ(tr.localPosition().x, 1.0f);
  EXPECT_GT(tr.localPosition().z, 0.0f);
  t.Step(15);
  EXPECT_TRUE(tr.localPosition() == Vector3(1, 1, 1));
  ASSERT_EQ(calls.size(), 2u);
  // Callbacks fire in timeline order, not in the order they were added: this one came later in the
  // chain but sits at 0.5 + 0.25 = 0.75.
  EXPECT_EQ(calls[0].first, "half");
  EXPECT_NEAR(calls[0].second, 0.75f, 1e-4f);
  EXPECT_EQ(calls[1].first, "after interval");
  EXPECT_NEAR(calls[1].second, 1.0f, 1e-4f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, EmptySequenceCompletesOnTheNextUpdateAndARebuildDoesNotRecurse) {
  int completions = 0;
  // Held in a std::function so that the completion callback can call it again by name. Completing
  // a sequence at once inside the build call would recurse without end.
  std::function<void()> build = [&] {
    tw::NewSequence().OnComplete([&] {
      ++completions;
      build();
    });
  };
  build();
  EXPECT_EQ(completions, 0);  // not inside the call that built it
  t.Step();
  EXPECT_EQ(completions, 1);  // the rebuild inside the callback waits for the next update
  t.Step(4);
  EXPECT_EQ(completions, 5);

  // Callbacks only: they run on that update too, once.
  int called = 0;
  tw::NewSequence().AppendCallback([&] { ++called; }).AppendCallback([&] { ++called; });
  EXPECT_EQ(called, 0);
  t.Step(3);
  EXPECT_EQ(called, 2);
}

TEST_F(TweenTest, SequenceLoopsReplayOrReverseTheirChildren) {
  auto& a = Make({1, 0, 0}, "a");
  std::vector<float> atCallback;
  tw::NewSequence()
      .Append(tw::LocalMoveX(a, 3, 0.2f))
      .AppendCallback([&] { atCallback.push_back(a.localPosition().x); })
      .SetLoops(3, tw::LoopType::Restart);
  // At 0.02 s a step this is 0.22 s, one step into the second loop, with x at about 1.4.
  t.Step(11);  // into the second loop: back near the start
  EXPECT_LT(a.localPosition().x, 2.0f);
  t.Step(30);
  // The callback sits right after the tween, so it must see the exact end value in each loop, not
  // one short of it.
  EXPECT_EQ(atCallback, (std::vector<float>{3, 3, 3}));
  EXPECT_EQ(a.localPosition().x, 3.0f);

  auto& b = Make({1, 0, 0}, "b");
  int steps = 0;
  // The second loop plays backwards, y first and then x, and so ends at the starting position.
  // Both loops take 0.8 s, or 40 steps.
  tw::NewSequence()
      .Append(tw::LocalMoveX(b, 3, 0.2f))
      .Append(tw::LocalMoveY(b, 2, 0.2f))
      .SetLoops(2, tw::LoopType::Yoyo)
      .OnStepComplete([&] {
        ++steps;
        if (steps == 1) {
          EXPECT_TRUE(b.localPosition() == Vector3(3, 2, 0));
        }
      });
  t.Step(45);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(b.localPosition().x, 1.0f);
  EXPECT_EQ(b.localPosition().y, 0.0f);
}

TEST_F(TweenTest, KillTargetReachesIntoSequences) {
  auto& c = Make({0, 0, 0}, "c");
  auto& d = Make({0, 0, 0}, "d");
  auto seq = tw::NewSequence()
                 .Append(tw::LocalMoveX(c, 4, 1).SetEase(Ease::Linear))
                 .Join(tw::LocalMoveX(d, 4, 1).SetEase(Ease::Linear));
  t.Step(25);
  // The result is the number of tweens killed. The one on the other target in the same sequence is
  // left alone.
  EXPECT_EQ(tw::KillTarget(c), 1);
  float stopped = c.localPosition().x;
  EXPECT_TRUE(seq.IsPlaying());
  t.Step(30);
  EXPECT_EQ(c.localPosition().x, stopped);
  EXPECT_EQ(d.localPosition().x, 4.0f);
  EXPECT_FALSE(seq.IsActive());

  // A destroyed target inside a sequence: the rest plays on.
  auto& doomed = GameObject::Create("doomed");
  auto& e = Make({0, 0, 0}, "e");
  bool done = false;
  tw::NewSequence()
      .Append(tw::LocalMoveX(doomed.transform(), 4, 0.2f))
      .Append(tw::LocalMoveX(e, 4, 0.2f))
      .OnComplete([&] { done = true; });
  t.Step(2);
  // Destroyed while its tween is under way; the sequence must still get to the second tween and to
  // its completion callback.
  Destroy(&doomed);
  t.Step(30);
  EXPECT_TRUE(done);
  EXPECT_EQ(e.localPosition().x, 4.0f);
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotPlay) {
  auto& tr = Make();
  auto running = tw::LocalMoveX(tr, 1, 1);
  // One step is enough to make the tween count as started, which is why the sequence then refuses
  // it.
  t.Step();
  auto seq = tw::NewSequence().Append(running);
  EXPECT_TRUE(t.log().Contains("[kit:tween] Append: only a tween that has not run yet can join a sequence; ignored"));
  EXPECT_EQ(seq.Duration(), 0.0f);

  auto endless = tw::LocalMoveY(tr, 1, 0.1f).SetLoops(-1);
  auto other = tw::NewSequence().Append(endless);
  EXPECT_TRUE(t.log().Contains("[kit:tween] Append: an endless tween plays once in a sequence"));
  // Counts a single pass of 0.1 s, since an endless child would leave the sequence without a
  // length.
  EXPECT_FLOAT_EQ(other.Duration(), 0.1f);
  // The sequence runs it now.
  endless.Kill();
  EXPECT_TRUE(t.log().Contains("[kit:tween] Kill: the tween is inside a sequence; control the sequence instead"));
  EXPECT_TRUE(endless.IsActive());
  // Starts the sequence, and from here on its timeline is fixed, so the interval added next
  // changes nothing.
  t.Step();
  other.AppendInterval(1);
  EXPECT_TRUE(t.log().Contains("[kit:tween] AppendInterval: the sequence has already started or is nested; ignored"));
  EXPECT_FLOAT_EQ(other.Duration(), 0.1f);
  t.Step(10);
  EXPECT_FALSE(endless.IsActive());
  EXPECT_EQ(tr.localPosition().y, 1.0f);
}

}  // namespace
