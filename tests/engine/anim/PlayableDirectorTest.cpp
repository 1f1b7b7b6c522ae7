/*
 * Plays a one-second timeline through a PlayableDirector frame by frame and checks where its
 * clock, signals and tracks stand after each stretch. The Scene fixture supplies the objects the
 * timeline drives, and Cue logs each signal it receives together with the frame number. The
 * expected values rest on frames of 0.02 s, so a span in seconds divided by 0.02 gives its frame
 * count unless a test changes the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace animtest;
using engine::testing::TestEngine;

namespace {

class Cue : public Behaviour {
  ENGINE_COMPONENT(Cue, Behaviour)
 public:
  std::vector<std::string> got;
  void Say(std::string s) { got.push_back(s + "@" + std::to_string(Time::frameCount())); }
  // Registers Say under the string the timeline's signals carry, which is how a signal finds the
  // method.
  static void Reflect(TypeBuilder<Cue>& t) { t.Op("Say", &Cue::Say); }
};

struct Scene : ::testing::Test {
  // Members initialise in declaration order, so the engine is up before the initialisers below
  // create their objects.
  TestEngine t;
  GameObject& host = GameObject::Create("cutscene");
  Cue& cue = host.AddComponent<Cue>();
  GameObject& prop = GameObject::Create("prop");
  GameObject& camA = GameObject::Create("camA");
  GameObject& camB = GameObject::Create("camB");
  Animator& actor = MakeAnimator(Controller({}, {Layer("Base Layer", {State("Idle", nullptr), State("Wave", Clip("wave", 2, false))})}), "actor");

  std::shared_ptr<TimelineAsset> Timeline() {
    auto tl = std::make_shared<TimelineAsset>();
    tl->name = "Intro";
    // Spans are start and length, not start and end: the prop is active from 0.2 to 0.5, and Wave
    // below runs from 0.4 to 1.0.
    tl->activationTracks = {{Ref<GameObject>(&prop), {{0.2, 0.3}}}};
    tl->cameraTracks = {{{{{0, 0.5}, Ref<GameObject>(&camA)}, {{0.5, 0.5}, Ref<GameObject>(&camB)}}}};
    tl->animationTracks = {{Ref<Animator>(&actor), {{{0.4, 0.6}, "Wave", 0}}}};
    // "late" targets the host object instead of its Cue component, and still has to arrive at
    // Cue::Say.
    tl->signalTracks = {{{{0.0, Ref<Object>(&cue), "Say", std::string("start")},
                          {0.5, Ref<Object>(&cue), "Say", std::string("half")},
                          {0.8, Ref<Object>(&host), "Say", std::string("late")},
                          {1.0, Ref<Object>(&cue), "Say", std::string("end")}}}};
    return tl;
  }
  // The object stays inactive while it is set up, so the play-on-awake choice and the timeline are
  // both in place when a test activates it.
  PlayableDirector& MakeDirector(bool playOnAwake) {
    auto& go = GameObject::Create("director");
    go.SetActive(false);
    auto& d = go.AddComponent<PlayableDirector>();
    d.SetPlayOnAwake(playOnAwake);
    d.SetPlayableAsset(Timeline());
    return d;
  }
};

TEST_F(Scene, EndsExactlyAtItsDurationAndHoldsThere) {
  auto& d = MakeDirector(true);
  EXPECT_DOUBLE_EQ(d.duration(), 1.0);
  Time::SetTimeScale(0.7f);  // 0.014 s a frame: the last step overshoots
  d.gameObject().SetActive(true);
  EXPECT_EQ(d.state(), PlayState::Playing);
  // 71 frames of 0.014 s reach 0.994; a 72nd would reach 1.008 and is cut to exactly 1.0. The same
  // steps put "half" on frame 36 (0.504) and "late" on frame 58 (0.812).
  t.Step(71);
  EXPECT_LT(d.time(), d.duration());
  t.Step();
  EXPECT_EQ(d.time(), d.duration());
  t.Step(10);
  EXPECT_EQ(d.time(), d.duration());
  EXPECT_EQ(d.state(), PlayState::Playing);
  EXPECT_EQ(cue.got, (std::vector<std::string>{"start@1", "half@36", "late@58", "end@72"}));
}

TEST_F(Scene, SignalsFireWhenPassedNotWhenJumpedOver) {
  auto& d = MakeDirector(false);
  d.gameObject().SetActive(true);
  EXPECT_EQ(d.state(), PlayState::Paused);
  d.SetTime(0.3);
  d.Play();
  t.StepSeconds(0.3);  // 0.6: passes "half"
  d.SetTime(0.9);      // skips "late"
  t.StepSeconds(0.2);  // reaches the end
  // Ten frames lead from 0.3 to 0.5, and five more from 0.9 to 1.0 after the jump at frame 15.
  // "start" is absent because playback began beyond it.
  EXPECT_EQ(cue.got, (std::vector<std::string>{"half@10", "end@20"}));
  d.SetTime(d.duration());  // the skip button: the end at once
  EXPECT_EQ(d.time(), 1.0);
}

TEST_F(Scene, TracksFollowTheTimeAndStopRevertsThem) {
  camA.SetActive(false);
  camB.SetActive(false);
  auto& d = MakeDirector(false);
  d.gameObject().SetActive(true);
  int stops = 0;
  // Adding 100 for a wrong argument makes the later check for exactly 1 cover both the call count
  // and the director passed.
  d.stopped.AddListener([&](Ref<PlayableDirector> who) { stops += who.get() == &d ? 1 : 100; });
  d.Play();
  // Play applies the tracks at time 0 at once, before any frame has run.
  EXPECT_FALSE(prop.activeSelf());
  EXPECT_TRUE(camA.activeSelf());
  t.StepSeconds(0.3);
  EXPECT_TRUE(prop.activeSelf());
  t.StepSeconds(0.16);  // 0.46: the actor was told to wave at 0.4 and has run since
  EXPECT_TRUE(actor.GetCurrentAnimatorStateInfo(0).IsName("Wave"));
  EXPECT_NEAR(actor.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.06f / 2, 1e-4f);
  t.StepSeconds(0.1);
  EXPECT_FALSE(prop.activeSelf());
  EXPECT_FALSE(camA.activeSelf());
  EXPECT_TRUE(camB.activeSelf());
  d.SetTime(0.9);  // a jump places the actor too
  t.Step();
  // At 0.92 the actor is 0.52 s into a 2 s clip, which is 0.26 of it.
  EXPECT_NEAR(actor.GetCurrentAnimatorStateInfo(0).normalizedTime, (0.5f + 0.02f) / 2, 1e-4f);
  d.Pause();
  double held = d.time();
  t.Step(5);
  EXPECT_EQ(d.time(), held);
  d.Stop();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(d.time(), 0);
  EXPECT_FALSE(camB.activeSelf());  // back as it was before playing
  EXPECT_TRUE(prop.activeSelf());
}

TEST_F(Scene, WithoutHoldItStopsAtTheEnd) {
  auto& d = MakeDirector(true);
  d.SetExtrapolationMode(DirectorWrapMode::None);
  int stops = 0;
  d.stopped.AddListener([&](Ref<PlayableDirector>) { ++stops; });
  d.gameObject().SetActive(true);
  // 55 frames run five past the end, so a repeated stop would show up in the count.
  t.StepSeconds(1.1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(d.state(), PlayState::Paused);
  EXPECT_EQ(d.time(), 0);
}

}  // namespace
