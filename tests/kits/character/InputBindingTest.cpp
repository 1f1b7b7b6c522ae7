/*
 * Checks that one binding merges a keyboard, a gamepad and a virtual source into a single button
 * or axis. Each test queues raw input, steps the engine so that it takes effect, and then reads
 * the binding. Input state carries over from step to step within a test, so the order of the
 * queued events matters. Names that match nothing must read as idle and log an error once.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "kits/character/InputBinding.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
using kit::chr::InputBinding;

namespace {

// Packs the three button queries into one string, such as "hd" for held and just pressed, so a
// table row can state the whole result. A dash means that none of them is true.
std::string Letters(const InputBinding& b) {
  std::string s = std::string(b.GetButton() ? "h" : "") + (b.GetButtonDown() ? "d" : "") + (b.GetButtonUp() ? "u" : "");
  return s.empty() ? "-" : s;
}

}  // namespace

TEST(InputBinding, ButtonIsTheOrOfKeyGamepadAndVirtual) {
  TestEngine t;
  InputBinding jump("Space", "A", "X");
  struct Step {
    std::function<void()> act;
    const char* expected;
  } steps[] = {
      {[] { Input::QueueKey("Space", true); }, "hd"},
      {[] { Input::QueueGamepadButton("A", true); }, "h"},  // already held: no second down
      {[] { Input::QueueKey("Space", false); }, "h"},       // still held by the pad: no up
      {[] { Input::PressVirtualButton("X"); }, "h"},
      {[] { Input::QueueGamepadButton("A", false); }, "h"},
      {[] { Input::ReleaseVirtualButton("X"); }, "u"},
      {[] {}, "-"},
      {[] {
         // Pressed and released between two steps: the button is not held when read, yet both
         // edges must be reported so that a quick tap is not lost.
         Input::PressVirtualButton("X");
         Input::ReleaseVirtualButton("X");
       },
       "du"},
  };
  // The rows build on each other. Each starts with whatever the earlier rows left held, so they
  // cannot be reordered.
  for (const auto& s : steps) {
    s.act();
    t.Step();
    EXPECT_EQ(Letters(jump), s.expected);
  }

  // Keyboard side may name an axis-table button instead of a key.
  InputBinding fire("Fire1", "", "");
  Input::QueueMouseButton(0, true);
  t.Step();
  EXPECT_TRUE(fire.GetButtonDown());
  EXPECT_EQ(t.log().Count(LogLevel::Error), 0) << t.log().Dump();
}

TEST(InputBinding, AxisIsTheLargestSource) {
  TestEngine t;
  InputBinding move("Horizontal", "LeftAnalogHorizontal", "Horizontal");
  InputBinding look("Mouse X", "RightAnalogHorizontal", "Mouse X");
  Input::QueueAxis("LeftAnalogHorizontal", 0.6f);
  Input::SetVirtualAxis("Horizontal", -0.9f);
  Input::QueueMouseMove(0, 0);
  t.Step();
  // Largest means by magnitude with the sign kept: -0.9 beats the stick's 0.6.
  EXPECT_FLOAT_EQ(move.GetAxis(), -0.9f);
  Input::SetVirtualAxis("Horizontal", 0);
  Input::QueueMouseMove(40, 0);
  t.Step();
  EXPECT_NEAR(move.GetAxis(), (0.6f - 0.19f) / 0.81f, 1e-5);  // the stick past its dead zone
  EXPECT_FLOAT_EQ(look.GetAxis(), 4);                          // 40 px × 0.1
  Input::QueueKey("A", true);
  // The stick goes back to 0 so that the key alone decides the next reading.
  Input::QueueAxis("LeftAnalogHorizontal", 0);
  t.Step();
  EXPECT_NEAR(move.GetAxis(), -0.06f, 1e-5);  // keys smooth; raw reads them whole
  EXPECT_FLOAT_EQ(move.GetAxisRaw(), -1);
  // A key on an axis binding reads 0 or 1; a gamepad button too.
  InputBinding brake("Space", "LB", "");
  Input::QueueGamepadButton("LB", true);
  t.Step();
  EXPECT_FLOAT_EQ(brake.GetAxis(), 1);
}

TEST(InputBinding, OffOrUnknownNeverFires) {
  TestEngine t;
  InputBinding off("Space", "A", "X");
  off.useInput = false;
  InputBinding typo("Spcae", "Z", "");
  InputBinding typoAxis("Horizonal", "LeftStick", "");
  // These inputs are really pressed, so the silence of the first binding comes from useInput
  // alone.
  Input::QueueKey("Space", true);
  Input::QueueGamepadButton("A", true);
  Input::PressVirtualButton("X");
  Input::SetVirtualAxis("X", 1);
  Input::QueueAxis("LeftAnalogHorizontal", 1);
  for (int i = 0; i < 3; ++i) {
    t.Step();
    EXPECT_EQ(Letters(off), "-");
    EXPECT_FLOAT_EQ(off.GetAxis(), 0);
    EXPECT_EQ(Letters(typo), "-");
    EXPECT_FLOAT_EQ(typoAxis.GetAxis(), 0);
    EXPECT_FLOAT_EQ(typoAxis.GetAxisRaw(), 0);
  }
  // Every name is read in three steps, some through several queries, yet each is reported once.
  // The total of four errors also shows that the switched-off binding logs nothing.
  EXPECT_EQ(t.log().Count("Input: no button 'Spcae'"), 1);
  EXPECT_EQ(t.log().Count("Input: no gamepad button 'Z'"), 1);
  EXPECT_EQ(t.log().Count("Input: no axis 'Horizonal'"), 1);
  EXPECT_EQ(t.log().Count("Input: no gamepad axis 'LeftStick'"), 1);
  EXPECT_EQ(t.log().Count(LogLevel::Error), 4) << t.log().Dump();
}
