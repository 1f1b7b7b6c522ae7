/*
 * Drives a car past a distance tracker and checks the progress shown, the goals reached and how
 * long messages stay up. Tracker wires the tracker to its panel, bar and texts, and DriveTo moves
 * the car in small steps with one frame after each. Distance is measured in a straight line from
 * where counting began or the last goal was reached. Counting must be started first; driving alone
 * changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/ui/UI.h"
#include "hero/RQ_DistanceTracker.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

struct Tracker {
  TestEngine t;
  GameObject& car = GameObject::Create("Car");
  RQ_DistanceTracker& tracker = GameObject::Create("Tracker").AddComponent<RQ_DistanceTracker>();
  GameObject& panel = GameObject::CreateWith<RectTransform>("Panel");
  GameObject& box = GameObject::CreateWith<RectTransform>("Message");
  Slider& bar = GameObject::CreateWith<RectTransform>("Bar").AddComponent<Slider>();
  Text& progress = GameObject::CreateWith<RectTransform>("Progress").AddComponent<Text>();
  Text& message = GameObject::CreateWith<RectTransform>("MessageText").AddComponent<Text>();
  int completions = 0;

  Tracker() {
    tracker.uiGroup = Ref<GameObject>(panel);
    tracker.popupMessage = Ref<GameObject>(box);
    tracker.popupText = Ref<Text>(message);
    tracker.progressBar = Ref<Slider>(bar);
    tracker.distanceCoveredText = Ref<Text>(progress);
    // Hidden here so that showing it can be credited to StartDistanceCount.
    panel.SetActive(false);
    tracker.SetTargetCarTransform(Ref<Transform>(car.transform()));
    t.Step(1);
  }
  // Drives in steps of 10 m to the point, counting completions on the way.
  void DriveTo(const Vector3& to) {
    Vector3 at = car.transform().position();
    while ((to - at).magnitude() > 1e-3f) {
      // MoveTowards never overshoots, so the last step lands on the point itself and the loop
      // ends. Steps of 10 also mean that a goal is met within 10 m.
      at = Vector3::MoveTowards(at, to, 10);
      car.transform().SetPosition(at);
      const float goal = tracker.totalDistance;
      t.Step(1);
      // A completed goal is recognised by the change of totalDistance, for example from 500 to
      // 600. It counts at most one completion per step, which is enough as the goals lie hundreds
      // of metres apart.
      if (tracker.totalDistance != goal) ++completions;
    }
  }
};

TEST(DistanceTracker, FirstGoalAt500ThenAFurther600FromThere) {
  Tracker s;
  EXPECT_FALSE(s.box.activeSelf());
  s.tracker.StartDistanceCount();
  EXPECT_TRUE(s.panel.activeSelf());
  s.DriveTo({0, 0, 250});
  // 250 of 500 metres fills half the bar.
  EXPECT_FLOAT_EQ(s.bar.value(), 0.5f);
  EXPECT_EQ(s.progress.text, " 250.0 / 500 KM m");
  AudioSource& source = s.tracker.gameObject().AddComponent<AudioSource>();
  s.tracker.audioSource = Ref<AudioSource>(source);
  s.tracker.taskCompleteSound = AudioSynth::Make("task_success", 44100);
  s.DriveTo({0, 0, 490});
  EXPECT_EQ(s.completions, 0);
  EXPECT_EQ(source.voiceCount(), 0);
  s.DriveTo({0, 0, 500});
  EXPECT_EQ(s.completions, 1);
  EXPECT_EQ(source.voiceCount(), 1);  // the jingle, once
  EXPECT_EQ(s.tracker.totalDistance, 600);
  EXPECT_TRUE(s.box.activeSelf());
  EXPECT_EQ(s.message.text, "Task Complete!");
  // The message lasts three seconds, so it has just gone at 3.1.
  s.t.StepSeconds(3.1);
  EXPECT_FALSE(s.box.activeSelf());
  // The second stretch starts at z 500 and is 600 long, so it ends at 1100. At 1090 just 590 are
  // covered.
  s.DriveTo({0, 0, 1090});
  EXPECT_EQ(s.completions, 1);
  s.DriveTo({0, 0, 1100});
  EXPECT_EQ(s.completions, 2);
  EXPECT_EQ(s.tracker.totalDistance, 700);
}

TEST(DistanceTracker, OnlyTheStraightLineCountsAndARestartMeasuresAfresh) {
  Tracker s;
  s.car.transform().SetPosition({100, 0, 0});
  s.tracker.StartDistanceCount();
  s.DriveTo({300, 0, 0});
  s.DriveTo({300, 0, 200});
  s.DriveTo({100, 0, 200});
  // The car has driven 200 + 200 + 200 + 190 = 790 m but stands 10 m from its start. Its farthest
  // point, (300, 0, 200), was about 283 m away, so the goal of 500 was never met.
  s.DriveTo({100, 0, 10});
  EXPECT_NEAR(s.tracker.distanceCovered, 10, 1e-3f);
  EXPECT_EQ(s.completions, 0);
  s.tracker.StopDistanceCount();
  EXPECT_FALSE(s.panel.activeSelf());
  s.DriveTo({100, 0, 400});
  EXPECT_NEAR(s.tracker.distanceCovered, 10, 1e-3f);  // not counting
  // The new start is z 400, where the car stands now, so z 450 gives 50 and nothing is left of the
  // earlier 10.
  s.tracker.StartDistanceCount();
  s.DriveTo({100, 0, 450});
  EXPECT_NEAR(s.tracker.distanceCovered, 50, 1e-3f);
}

TEST(DistanceTracker, StartMessageNamesTheGoalAndAnEarlierTimerDoesNotCutTheNextMessage) {
  Tracker s;
  s.tracker.ShowMissionStartMessage();
  EXPECT_EQ(s.message.text, "Mission Start: Cover 500 meters!");
  EXPECT_TRUE(s.box.activeSelf());
  s.t.StepSeconds(2);
  s.tracker.OnTaskComplete();
  // Four seconds in, the first message's timer has run out at three, but the second message began
  // at two and lasts until five. The next wait ends at 5.2.
  s.t.StepSeconds(2);
  EXPECT_TRUE(s.box.activeSelf());
  s.t.StepSeconds(1.2);
  EXPECT_FALSE(s.box.activeSelf());
}

}  // namespace
