/*
 * Checks clip playback by name through the Animation component, stepping a TestEngine in 0.02 s
 * frames and then reading clip time, weight, the object's rotation and the log. The fixture puts a
 * Door on the same object, so clip events arrive as method calls that it records in order. The
 * last test builds its own object to check that a clip starts on activation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "support/AnimTestKit.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace animtest;
using engine::testing::TestEngine;

namespace {

class Door : public Behaviour {
  ENGINE_COMPONENT(Door, Behaviour)
 public:
  std::vector<std::string> got;
  void Creak() { got.push_back("Creak"); }
  void Tick(int n) { got.push_back("Tick" + std::to_string(n)); }
  static void Reflect(TypeBuilder<Door>& t) { t.Op("Creak", &Door::Creak).Op("Tick", &Door::Tick); }
};

// The event sits at 1.0 in normalised time, the very end of the clip, so it shows whether reaching
// the end still fires it.
ClipPtr Swing() {
  AnimationClip c;
  c.name = "Open";
  c.length = 0.5f;
  c.events = {{1.0f, "Creak", {}}};
  c.curves = {{"", "Transform", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 0.5f, 90)}};
  return MakeClip(c);
}

struct Player : ::testing::Test {
  // Members initialise in declaration order, so the engine exists before the object is created,
  // and the object before its components.
  TestEngine t;
  GameObject& go = GameObject::Create("door");
  Door& door = go.AddComponent<Door>();
  Animation& anim = go.AddComponent<Animation>();
  void SetUp() override {
    anim.AddClip(Swing());
    anim.AddClip(Clip("Tick", 0.2f, true, {{0.5f, "Tick", 1}}));
  }
};

TEST_F(Player, PlayStopsOthersAndAPlayingClipCarriesOn) {
  EXPECT_TRUE(anim.HasClip("Open"));
  EXPECT_EQ(anim.GetClipCount(), 2);
  anim.Play("Tick");
  t.Step(5);
  EXPECT_NEAR(anim["Tick"]->time(), 0.1f, 1e-5f);
  anim.Play("Tick");
  t.Step(5);
  EXPECT_NEAR(anim["Tick"]->time(), 0.2f, 1e-5f);  // not rewound
  EXPECT_NEAR(anim["Tick"]->normalizedTime(), 1.0f, 1e-4f);
  anim.Play("Open");
  EXPECT_FALSE(anim.IsPlaying("Tick"));
  // Stopping a clip also rewinds it, while playing it again does not.
  EXPECT_FLOAT_EQ(anim["Tick"]->time(), 0);
  EXPECT_TRUE(anim.IsPlaying("Open"));
  EXPECT_FALSE(anim.Play("Close"));
  EXPECT_TRUE(t.log().Contains("Animation 'door': no clip 'Close'"));
  EXPECT_TRUE(anim.IsPlaying("Open"));
}

TEST_F(Player, OnceStopsAtItsEndWithItsLastPoseAndLoopingRepeatsItsEvents) {
  anim.Play("Open");
  t.Step(12);
  // Twelve frames are 0.24 s, and 0.24 / 0.5 * 90 gives 43.2 degrees.
  EXPECT_NEAR(go.transform().localEulerAngles().y, 43.2f, 1e-3f);
  t.Step(20);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_NEAR(go.transform().localEulerAngles().y, 90, 1e-3f);  // the end pose stays
  EXPECT_EQ(door.got, (std::vector<std::string>{"Creak"}));

  door.got.clear();
  anim.Play("Tick");
  anim["Tick"]->SetSpeed(2);
  t.StepSeconds(0.5);  // 1 s of clip: five loops
  // Each 0.2 s loop passes the event at its middle once, with argument 1.
  EXPECT_EQ(door.got, (std::vector<std::string>(5, "Tick1")));

  // Clamp-forever holds the end and keeps playing.
  door.got.clear();
  anim["Open"]->SetWrapMode(WrapMode::ClampForever);
  anim.Play("Open");
  t.StepSeconds(1);
  EXPECT_TRUE(anim.IsPlaying("Open"));
  EXPECT_EQ(door.got, (std::vector<std::string>{"Creak"}));
}

TEST_F(Player, CrossFadeBlendsAndStopsTheOldClip) {
  anim.Play("Tick");
  t.Step();
  anim.CrossFade("Open", 0.2f);
  // Five frames are 0.1 s of the 0.2 s fade, so both weights stand at a half.
  t.Step(5);
  EXPECT_TRUE(anim.IsPlaying("Tick"));
  EXPECT_NEAR(anim["Open"]->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(anim["Tick"]->weight(), 0.5f, 1e-4f);
  t.Step(5);
  EXPECT_FALSE(anim.IsPlaying("Tick"));
  EXPECT_FLOAT_EQ(anim["Open"]->weight(), 1);
}

TEST(PlayerStart, PlaysItsClipAutomaticallyWhenItComesOn) {
  TestEngine t;
  auto& go = GameObject::Create("flag");
  // Inactive first, so that adding the component and setting its clip do not yet start playback.
  go.SetActive(false);
  auto& anim = go.AddComponent<Animation>();
  anim.SetClip(Clip("Wave", 1, true));
  EXPECT_FALSE(anim.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(anim.IsPlaying("Wave"));
  t.Step(10);
  EXPECT_NEAR(anim["Wave"]->time(), 0.2f, 1e-5f);
}

}  // namespace
