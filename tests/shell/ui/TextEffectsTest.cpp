/*
 * Runs four UI effect components frame by frame on a simulated clock and checks what they show at
 * chosen times. The text tests get an inactive object from the fixture, add the effect, set its
 * fields, and start it with SetActive(true). The picture and scale tests use objects that are
 * active from creation, so there the first step is the first run. Time moves only when a test
 * steps the engine, which lets the checks name exact moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "shell/ui/AutoType.h"
#include "shell/ui/GifPlayer.h"
#include "shell/ui/ScaleTween.h"
#include "shell/ui/TypewriterText.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class TextEffects : public ::testing::Test {
 protected:
  // Returned inactive, so a test can add an effect and fill its fields before anything is enabled.
  GameObject& MakeText(const std::string& text) {
    GameObject& go = GameObject::CreateWith<RectTransform>("Label");
    go.SetActive(false);
    go.AddComponent<Text>().text = text;
    return go;
  }
  // Seconds since the object was enabled (it is enabled at engine time 0).
  double Now() const { return Time::timeAsDouble(); }

  engine::testing::TestEngine t;
};

TEST_F(TextEffects, TypewriterHidesTheEditorTextThenTypesOneCharacterPerDelay) {
  // Six of these frames fit into one 0.03 s character delay, fine enough to sample between two
  // letters.
  t.SetFrameDelta(0.005);
  GameObject& go = MakeText("Hello");
  auto& typer = go.AddComponent<TypewriterText>();
  Text& text = *go.GetComponent<Text>();
  go.SetActive(true);
  EXPECT_EQ(typer.originalText, "Hello");
  while (Now() < 0.395) {
    t.Step();
    // Never the editor text: hidden until 0.2 s, then blank.
    EXPECT_TRUE(!text.enabled() || text.text.empty()) << Now();
  }
  // Letter k is due at 0.4 + 0.03k and is sampled 0.015 s later, midway to the next. For k = 2
  // that is 0.475 s, when "Hel" must show.
  for (int k = 0; k < 5; ++k) {
    while (Now() < 0.4 + 0.03 * k + 0.015) t.Step();
    EXPECT_EQ(text.text, std::string("Hello").substr(0, k + 1)) << "at " << Now();
  }
  t.StepSeconds(0.5);
  EXPECT_EQ(text.text, "Hello");
}

TEST_F(TextEffects, TypewriterReenabledBeforeItEndsStillTypesTheEditorText) {
  GameObject& go = MakeText("Mission complete");
  go.AddComponent<TypewriterText>();
  Text& text = *go.GetComponent<Text>();
  go.SetActive(true);
  // Once while the text is blanked, once half typed.
  for (double at : {0.3, 0.6}) {
    t.StepSeconds(at);
    // An assertion, because a text already complete here would mean the restart below no longer
    // interrupts anything.
    ASSERT_NE(text.text, "Mission complete");
    go.SetActive(false);
    go.SetActive(true);
  }
  t.StepSeconds(2);
  EXPECT_EQ(text.text, "Mission complete");
  // The editor text has to survive both restarts; taking it again from the label would have caught
  // a blank or half-typed string.
  EXPECT_EQ(go.GetComponent<TypewriterText>()->originalText, "Mission complete");
}

// In UTF-8 these three characters take two, one and three bytes, so typing byte by byte would show
// broken prefixes.
TEST_F(TextEffects, TypingNeverSplitsACharacter) {
  GameObject& go = MakeText("°C→");
  go.AddComponent<TypewriterText>();
  Text& text = *go.GetComponent<Text>();
  go.SetActive(true);
  std::string seen;
  for (int i = 0; i < 60; ++i) {
    t.Step();
    // A disabled label may still hold the editor text, so it is skipped. A blank one equals the
    // initial `seen` and is not checked either.
    if (text.enabled() && text.text != seen) {
      seen = text.text;
      EXPECT_TRUE(seen == "°" || seen == "°C" || seen == "°C→") << seen;
    }
  }
  EXPECT_EQ(seen, "°C→");
}

TEST_F(TextEffects, AutoTypeTypesTheMessageThenShowsTheButton) {
  GameObject& ok = GameObject::CreateWith<RectTransform>("OK");
  GameObject& go = MakeText("old");
  auto& typer = go.AddComponent<AutoType>();
  typer.okBt = Ref<GameObject>(ok);
  typer.letterPause = 0.1f;
  typer.message = "Go!";
  go.SetActive(true);
  Text& text = *go.GetComponent<Text>();
  // Read before any step: enabling alone must clear the label and hide the button.
  EXPECT_EQ(text.text, "");
  EXPECT_FALSE(ok.activeSelf());
  t.Step();
  EXPECT_EQ(text.text, "G");
  t.StepSeconds(0.1);
  EXPECT_EQ(text.text, "Go");
  EXPECT_FALSE(ok.activeSelf());
  t.StepSeconds(0.25);
  EXPECT_EQ(text.text, "Go!");
  EXPECT_TRUE(ok.activeSelf());

  // An empty message shows the button after one frame.
  typer.message.clear();
  // Enabling again restarts the effect with the message as it is now.
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_FALSE(ok.activeSelf());
  t.Step();
  EXPECT_TRUE(ok.activeSelf());
}

TEST_F(TextEffects, GifPlayerStepsOneFrameAtMostPerEngineFrameAndStartsOnFrameOne) {
  GameObject& go = GameObject::CreateWith<RectTransform>("Gif");
  Image& image = go.AddComponent<Image>();
  auto& gif = go.AddComponent<GifPlayer>();
  for (const char* name : {"a", "b", "c"}) {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    gif.frames.push_back(Sprites::Register(name, 1, 1, px));
  }
  gif.frameTime = 0.01f;  // shorter than the 0.02 s engine frame
  std::string order;
  // The index moves before the sprite is shown: the first step gives index 1 and "b", and "a"
  // first appears on the third.
  for (int i = 0; i < 6; ++i) {
    t.Step();
    order += image.sprite ? image.sprite->name : "-";
    EXPECT_EQ(gif.currentFrameIndex, (i + 1) % 3);
  }
  EXPECT_EQ(order, "bcabca");
}

TEST_F(TextEffects, GifPlayerWithoutFramesDoesNothing) {
  GameObject& go = GameObject::CreateWith<RectTransform>("Gif");
  go.AddComponent<Image>();
  auto& gif = go.AddComponent<GifPlayer>();
  t.Step(20);
  EXPECT_EQ(gif.currentFrameIndex, 0);
  EXPECT_FALSE(go.GetComponent<Image>()->sprite);
}

TEST_F(TextEffects, ScaleTweenPingPongsBetweenItsScaleAndTheTarget) {
  t.SetFrameDelta(0.05);
  GameObject& go = GameObject::Create("Pulse");
  go.AddComponent<ScaleTween>();
  t.Step();  // first run: the clock of the pulse starts here
  const double start = Now();
  // Each time is a whole number of 0.05 s frames. The 1e-6 slack absorbs rounding in the summed
  // clock, which could otherwise cost an extra frame and a late reading.
  for (double at : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0}) {
    while (Now() < start + at - 1e-6) t.Step();
    // One pulse lasts 2 s, up from 1 to 2 and back: 0.5 s gives 1.5, 3 s leaves remainder 1 and
    // gives 2, 4 s leaves 0 and gives 1.
    const float expected = std::fmod(at, 2.0) == 0 ? 1.0f : std::fmod(at, 2.0) == 1 ? 2.0f : 1.5f;
    EXPECT_NEAR(go.transform().localScale().x, expected, 1e-4f) << at;
    EXPECT_NEAR(go.transform().localScale().z, expected, 1e-4f) << at;
  }
}

}  // namespace
