/*
 * Turns script text into actions with InputScript::Parse, then plays them through InputModule and
 * reads the outcome back through Input. The parsing tests need no engine and look at values,
 * refusals and their log messages. The playing tests step a TestEngine at 0.02 s a frame and state
 * what they expect in frame numbers, the first step being frame 1. A line that parses can still be
 * refused in play, when the ScriptHands given to the module do not know its button or axis.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "support/FrameProbe.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::FrameProbe;
using engine::testing::TestEngine;

TEST(InputScript, LinesAreReadOrRefusedWithTheirReason) {
  // Unquoted, Mouse X splits at the space: Mouse is taken as the button's name and X as the
  // operation, hence the message about 'X'.
  struct Case {
    const char* line;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"at 16.5 tap 0.5 0.62", nullptr},
      {"at 2s key Space down   # jump", nullptr},
      {"at 120f button ExitBike tap", nullptr},
      {"at 0 button Mouse X hold 1.5", "expected press, release, tap or hold, not 'X'"},
      {"at 0 button \"Mouse X\" hold 1.5", nullptr},
      {"at 0 button \"Mouse X hold 1.5", "a quote is not closed"},
      {"at 3 hold LeftShift 2", nullptr},
      {"at 3 axis Horizontal -0.75", nullptr},
      {"at 4 click 640 360 1", nullptr},
      {"at 4 mouse 0.25 100", nullptr},
      {"at 1 key Spacebar down", "no key 'Spacebar'"},
      {"at 1 key Space sideways", "expected down or up, not 'sideways'"},
      {"at soon key Space down", "bad time 'soon'"},
      {"at -1 key Space down", "bad time '-1'"},
      {"at 12.5f tap 1 1", "bad time '12.5f'"},
      {"key Space down", "expected 'at <time>' first"},
      {"at 5", "missing action"},
      {"at 5 jmup", "unknown action 'jmup'"},
      {"at 5 tap 0.5", "missing y"},
      {"at 5 tap 0.5 half", "bad y 'half'"},
      {"at 5 click 1 1 3", "mouse button must be 0, 1 or 2, not '3'"},
      {"at 5 hold Space", "missing seconds"},
      {"at 5 axis Vertical", "missing axis value"},
      {"at 5 button Fly press now", "unexpected 'now'"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    InputScript s = InputScript::Parse(std::string("# header\n\n") + c.line, "case");
    if (c.error) {
      EXPECT_TRUE(s.actions().empty()) << c.line;
      EXPECT_EQ(s.badLines(), 1) << c.line;
      EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Input script 'case' line 3: ") + c.error + "; skipped"))
          << c.line << "\n" << log.Dump();
    } else {
      // Stops the test here on a wrong count, because the next line reads element 0.
      ASSERT_EQ(s.actions().size(), 1u) << c.line << "\n" << log.Dump();
      EXPECT_EQ(s.actions()[0].line, 3);
      EXPECT_EQ(log.entries().size(), 0u) << log.Dump();
    }
  }
}

TEST(InputScript, ReadsTimesCoordinatesAndArguments) {
  InputScript s = InputScript::Parse(
      "at 16.5 tap 0.5 0.62\n"
      "at 120f button ExitBike tap\n"
      "at 3 hold LeftShift 2\n"
      "at 4 click 640 1.0 2\n"
      "at 4 axis Horizontal -0.75\n");
  ASSERT_EQ(s.actions().size(), 5u);
  const auto& tap = s.actions()[0];
  EXPECT_EQ(tap.kind, ScriptAction::Kind::Tap);
  EXPECT_DOUBLE_EQ(tap.time, 16.5);
  EXPECT_TRUE(tap.x.fraction && tap.y.fraction);
  // A fraction is scaled by the extent handed in: 0.62 of 720 is 446.4.
  EXPECT_FLOAT_EQ(tap.y.Resolve(720), 0.62f * 720);
  const auto& bike = s.actions()[1];
  // The f suffix makes the time a frame count, kept in frame instead of time.
  EXPECT_TRUE(bike.byFrame);
  EXPECT_EQ(bike.frame, 120);
  EXPECT_EQ(bike.op, ScriptAction::ButtonOp::Tap);
  EXPECT_EQ(s.actions()[2].kind, ScriptAction::Kind::Hold);
  // A hold keeps its seconds in value, the same field that carries an axis line's amount.
  EXPECT_FLOAT_EQ(s.actions()[2].value, 2);
  const auto& click = s.actions()[3];
  EXPECT_FALSE(click.x.fraction);  // no decimal point: pixels
  EXPECT_TRUE(click.y.fraction);   // "1.0": the full height
  EXPECT_EQ(click.mouseButton, 2);
  EXPECT_FLOAT_EQ(s.actions()[4].value, -0.75f);
}

TEST(InputScript, DrivesInputAtItsFrames) {
  TestEngine t;
  auto& input = InputModule::Get();
  // At this rate 1 s is frame 50 and 1.2 s is frame 60. The 0.1 s hold lasts five frames, 50 to
  // 54.
  input.Play(InputScript::Parse(
      "at 0.5 button Jump press\n"  // 0.5 s is frame 25 at 0.02 s a frame
      "at 30f button Jump release\n"
      "at 40f button ExitBike tap\n"
      "at 1 hold Space 0.1\n"
      "at 1 tap 0.5 0.25\n"
      "at 1.2 click 100 200\n"
      "at 1.2 axis Horizontal 0.5\n"));
  std::vector<int> jumpDown, jumpHeld, jumpUp, exitDown, exitUp, exitHeld, spaceHeld, touchBegan, touchEnded, clicks;
  std::vector<int> clickUps;
  auto& probe = FrameProbe::Create();
  // Notes the frame number for each state seen, so an edge leaves a single entry and a held
  // control leaves a run of them.
  probe.onUpdate = [&] {
    const int f = Time::frameCount();
    if (Input::GetVirtualButtonDown("Jump")) jumpDown.push_back(f);
    if (Input::GetVirtualButton("Jump")) jumpHeld.push_back(f);
    if (Input::GetVirtualButtonUp("Jump")) jumpUp.push_back(f);
    if (Input::GetVirtualButtonDown("ExitBike")) exitDown.push_back(f);
    if (Input::GetVirtualButtonUp("ExitBike")) exitUp.push_back(f);
    if (Input::GetVirtualButton("ExitBike")) exitHeld.push_back(f);
    if (Input::GetKey("Space")) spaceHeld.push_back(f);
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch touch = Input::GetTouch(i);
      if (touch.phase == TouchPhase::Began) {
        touchBegan.push_back(f);
        // 0.5 of the 1280 width and 0.25 of the 720 height, with y not flipped.
        EXPECT_EQ(touch.position, Vector2(640, 180));
      }
      if (touch.phase == TouchPhase::Ended) touchEnded.push_back(f);
    }
    if (Input::GetMouseButtonDown(0)) {
      clicks.push_back(f);
      EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    }
    if (Input::GetMouseButtonUp(0)) clickUps.push_back(f);
  };
  t.Step(70);
  EXPECT_EQ(jumpDown, std::vector<int>{25});
  EXPECT_EQ(jumpHeld.front(), 25);
  // The release belongs to frame 30, which already reads as up and no longer as held.
  EXPECT_EQ(jumpHeld.back(), 29);
  EXPECT_EQ(jumpUp, std::vector<int>{30});
  // A button tap puts both edges in one frame and is never held, unlike the screen tap and the
  // click below, which let go one frame after they begin (50 and 51, 60 and 61).
  EXPECT_EQ(exitDown, std::vector<int>{40});
  EXPECT_EQ(exitUp, std::vector<int>{40});
  EXPECT_TRUE(exitHeld.empty());
  EXPECT_EQ(spaceHeld, (std::vector<int>{50, 51, 52, 53, 54}));
  EXPECT_EQ(touchBegan, std::vector<int>{50});
  EXPECT_EQ(touchEnded, std::vector<int>{51});
  EXPECT_EQ(clicks, std::vector<int>{60});
  EXPECT_EQ(clickUps, std::vector<int>{61});
  // An axis line has no end of its own: the value set at frame 60 still stands after frame 70.
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0.5f);
  EXPECT_TRUE(input.scriptFinished());
}

// With the game's hands: names nobody has are bad lines; a showing control takes the press
// and its release, whatever it shows by then; a hidden one leaves it to the virtual button.
TEST(InputScript, TheGamesHandsPlayItsControlsAndRefuseUnknownNames) {
  TestEngine t;
  LogCapture log;
  auto& input = InputModule::Get();
  bool showing = true;
  std::vector<std::string> presses;
  InputModule::ScriptHands hands;
  hands.knowsButton = [](std::string_view n) { return n == "Sprint" || n == "X"; };
  hands.knowsAxis = [](std::string_view n) { return n == "Vertical"; };
  // Returning true means a control took the event; false passes it on to the virtual button.
  // Releases are taken here even while hidden, so a release of X sent to this handler by mistake
  // would add a third entry and fail the count at the end.
  hands.press = [&](std::string_view n, bool down) {
    if (!showing && down) return false;
    presses.push_back(std::string(n) + (down ? " down" : " up"));
    return true;
  };
  input.SetScriptHands(hands);
  input.Play(InputScript::Parse(
      "at 2f button Sprint hold 0.1\n"
      "at 3f button Jump tap\n"
      "at 3f axis Steer 1\n"
      "at 3f axis Vertical 1\n"
      "at 10f button X press\n"
      "at 12f button X release\n",
      "hands"));
  t.Step(3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input script 'hands' line 2: no button 'Jump'; skipped")) << log.Dump();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input script 'hands' line 3: no axis 'Steer'; skipped")) << log.Dump();
  showing = false;  // the control is hidden before the hold ends: the release still goes to it
  // Sprint goes down at frame 2 and its 0.1 s is five frames, so the release at frame 7 falls
  // within these steps, which end at frame 9.
  t.Step(6);
  EXPECT_EQ(presses, (std::vector<std::string>{"Sprint down", "Sprint up"}));
  EXPECT_FALSE(Input::GetVirtualButton("Sprint"));
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Steer"), 0);
  t.Step(2);
  EXPECT_TRUE(Input::GetVirtualButton("X"));  // nothing showing: the virtual button itself
  showing = true;
  // Runs frames 12 to 14, so the release at frame 12 comes when the control is showing again.
  t.Step(3);
  EXPECT_FALSE(Input::GetVirtualButton("X"));  // and it lets go of that, not of the control
  EXPECT_EQ(presses.size(), 2u);
  EXPECT_TRUE(input.scriptFinished());
}

TEST(InputScript, FileLoadsAndAMissingOneIsReported) {
  LogCapture log;
  EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Input script '/nonexistent/dir/script.txt' cannot be read"));
  // A directory exists but is no readable script, so it has to give an empty result as well.
  EXPECT_FALSE(InputScript::Load(std::filesystem::temp_directory_path().string()).has_value());

  // The shipped scripts stay readable.
  for (const char* name : {"walkabout.txt", "random_keys.txt", "laser_and_shots.txt"}) {
    auto example = InputScript::Load(Application::contentPath() + "/input/" + name);
    ASSERT_TRUE(example.has_value()) << name;
    EXPECT_EQ(example->badLines(), 0) << name << "\n" << log.Dump();
    EXPECT_FALSE(example->actions().empty()) << name;
  }
}

// A script started while another's hold is under way (as a live driver feeds one a frame): the
// hold still lets go at its time, as it would in one script.
TEST(InputScript, ANewScriptKeepsTheFollowUpsOfTheOneUnderWay) {
  TestEngine t;
  auto& input = InputModule::Get();
  input.Play(InputScript::Parse("at 2f button Jump hold 0.1\nat 2f hold Space 0.1\n"));
  t.Step(3);
  ASSERT_TRUE(Input::GetVirtualButton("Jump"));
  // Played after frame 3, while both holds run until frame 7. If Play threw away pending releases,
  // Jump and Space would still be held after the ten steps.
  input.Play(InputScript::Parse("at 4f axis Horizontal 1\n"));
  t.Step(10);
  EXPECT_FALSE(Input::GetVirtualButton("Jump"));
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 1);
  EXPECT_TRUE(input.scriptFinished());
}
