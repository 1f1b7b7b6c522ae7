/*
 * Checks virtual buttons and axes set from code, the shipped key map file, and map files that
 * cannot be used. Input is set or queued first and read after a step, because a change shows on
 * the following frame. KeyMap::Install puts a map in force and later keys go through that map, so
 * the order of install, queue and step matters. The fixture supplies the engine and a temporary
 * directory for the log and the map files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "kits/vin/VirtualInput.h"
#include "sdk/kit/Env.h"
#include "support/FrameProbe.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::FrameProbe;
using engine::testing::TestEngine;
namespace vin = kit::vin;

namespace {

struct VinTest : ::testing::Test {
  // Declared before the engine, so it is destroyed after it and the directory outlasts anything
  // the engine does while shutting down.
  testsupport::TempDir dir{"herotown-vin"};
  TestEngine t;
  std::string savedDataDir;

  void SetUp() override {
    // The environment is shared beyond this test, so the old directory is kept and put back in
    // TearDown.
    savedDataDir = kit::Env::Current().dataDir;
    kit::Env::Current().dataDir = dir.str();  // kit.log lands here
  }
  void TearDown() override { kit::Env::Current().dataDir = savedDataDir; }
  // Each call overwrites the same input.json, so a returned path leads to the latest text. The
  // temporary stream closes at the end of its statement, which means the file is complete before
  // the path is handed out.
  std::string Write(const std::string& text) {
    auto path = dir / "input.json";
    std::ofstream(path) << text;
    return path.string();
  }
};

}  // namespace

// The hero taps "ExitBike" from code: down and up together next frame, never held.
TEST_F(VinTest, ButtonsFollowTheNextFrameRule) {
  std::string seen;
  auto& probe = FrameProbe::Create();
  probe.onUpdate = [&] {
    const int f = Time::frameCount();
    // Writes one group per frame, closed by a dot: h for held, d for down, u for up. A frame with
    // no button state adds the dot alone.
    seen += std::string(vin::GetButton("ExitBike") ? "h" : "") + (vin::GetButtonDown("ExitBike") ? "d" : "") +
            (vin::GetButtonUp("ExitBike") ? "u" : "") + ".";
    if (f == 1) {
      vin::SetButtonDown("ExitBike");
      vin::SetButtonUp("ExitBike");
    }
    if (f == 3) vin::SetButtonDown("ExitBike");
    if (f == 5) vin::SetButtonUp("ExitBike");
  };
  t.Step(7);
  // Read by frame: nothing on 1; down and up together on 2, without held; nothing on 3; held and
  // down on 4; held on 5; up on 6; nothing on 7. Each change made on frame 1, 3 or 5 shows one
  // frame later.
  EXPECT_EQ(seen, ".du..hd.h.u..");
  EXPECT_FALSE(vin::GetButton("Unknown"));
  EXPECT_FALSE(vin::GetButtonDown("Unknown"));
  EXPECT_FLOAT_EQ(vin::GetAxis("Unknown"), 0);
}

// An axis and a button may share a name without sharing state. The axis keeps 0.4 over several
// frames with no new call, and zeroing it leaves the button held.
TEST_F(VinTest, AxesHoldTheirValueUntilZeroed) {
  vin::SetAxis("Mouse X", 0.4f);
  vin::SetButtonDown("Mouse X");
  t.Step();
  EXPECT_FLOAT_EQ(vin::GetAxis("Mouse X"), 0.4f);
  EXPECT_FLOAT_EQ(vin::GetAxisRaw("Mouse X"), 0.4f);
  EXPECT_TRUE(vin::GetButton("Mouse X"));
  t.Step(3);
  EXPECT_FLOAT_EQ(vin::GetAxis("Mouse X"), 0.4f);
  vin::SetAxisZero("Mouse X");
  t.Step();
  EXPECT_FLOAT_EQ(vin::GetAxis("Mouse X"), 0);
  EXPECT_TRUE(vin::GetButton("Mouse X"));
}

TEST_F(VinTest, ShippedKeyMapIsTheBuiltInOneAndDrivesTheControls) {
  LogCapture log;
  ASSERT_TRUE(vin::KeyMap::Install(vin::KeyMap::ShippedPath())) << log.Dump();
  std::ifstream in(vin::KeyMap::ShippedPath());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto shipped = vin::KeyMap::Parse(text, error);
  ASSERT_TRUE(shipped) << error;
  auto builtIn = vin::KeyMap::Defaults();
  ASSERT_EQ(shipped->buttons.size(), builtIn.buttons.size());
  for (const auto& b : builtIn.buttons) {
    // Buttons are matched by name, so their order in the file does not matter. With equal counts
    // as well, a button missing from the file or added to it is noticed.
    auto it = std::find_if(shipped->buttons.begin(), shipped->buttons.end(), [&](auto& s) { return s.name == b.name; });
    ASSERT_NE(it, shipped->buttons.end()) << b.name;
    EXPECT_EQ(it->keys, b.keys) << b.name;
    EXPECT_EQ(it->gamepad, b.gamepad) << b.name;
  }
  // Debug builds' tester shortcuts sit on F1, F3, F4 and Y (the time-scale toggle); the map leaves
  // those free so a tester key never also presses a game button.
  for (const auto& b : shipped->buttons)
    for (const auto& key : b.keys)
      EXPECT_TRUE(key != "F1" && key != "F3" && key != "F4" && key != "Y") << b.name << " takes tester key " << key;
  for (const auto& a : shipped->axes)
    for (const auto* keys : {&a.negative, &a.positive})
      for (const auto& key : *keys) EXPECT_NE(key, "Y") << a.name << " takes tester key Y";
  ASSERT_EQ(shipped->axes.size(), builtIn.axes.size());
  EXPECT_EQ(shipped->mouseLookPerScreenWidth, builtIn.mouseLookPerScreenWidth);
  EXPECT_EQ(vin::KeyMap::InUse().mouseLookPerScreenWidth, shipped->mouseLookPerScreenWidth);

  Input::QueueKey("E", true);
  Input::QueueKey("W", true);
  Input::QueueGamepadButton("RT", true);
  Input::QueueGamepadButton("LeftStickClick", true);  // the bike's boost and jump on a pad
  Input::QueueGamepadButton("RightStickClick", true);
  t.Step();
  EXPECT_TRUE(vin::GetButtonDown("BikeBoost"));
  EXPECT_TRUE(vin::GetButtonDown("BikeJump"));
  EXPECT_TRUE(vin::GetButtonDown("EnterBike"));
  EXPECT_TRUE(vin::GetButtonDown("Shoot"));
  // The keys that enter the bike must not press the exit button in the same frame.
  EXPECT_FALSE(vin::GetButton("ExitBike"));
  EXPECT_FLOAT_EQ(vin::GetAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(vin::GetAxis("Horizontal"), 0);
}

TEST_F(VinTest, AnUnusableFileKeepsTheBuiltInMap) {
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {"{\"buttons\": ", "not valid JSON"},
      {"[1, 2]", "the top level must be an object"},
      {"{\"buttons\": {\"Fly\": {\"keys\": [\"Hyper\"]}}}", "button 'Fly' keys names no key 'Hyper'"},
      {"{\"buttons\": {\"Fly\": {\"keys\": \"F\"}}}", "button 'Fly' keys must be a list of names"},
      {"{\"buttons\": {\"Fly\": {\"gamepad\": [\"Q\"]}}}", "button 'Fly' gamepad names no gamepad button 'Q'"},
      {"{\"axes\": {\"Horizontal\": {\"gamepad\": \"Wheel\"}}}",
       "axis 'Horizontal' gamepad names no gamepad axis \"Wheel\""},
      {"{\"buttons\": {}, \"extras\": 1}", "the file has an unknown field 'extras'"},
      {"{\"mouseLook\": {\"perScreenWidth\": 0}}", "\"mouseLook\" perScreenWidth must be a number above 0 and at most 10000"},
      {"{\"mouseLook\": {\"perScreenWidth\": \"60\"}}",
       "\"mouseLook\" perScreenWidth must be a number above 0 and at most 10000"},
      {"{\"mouseLook\": {\"perScreenWidth\": 1e9}}", "\"mouseLook\" perScreenWidth must be a number above 0 and at most 10000"},
      {"{\"mouseLook\": {\"speed\": 2}}", "\"mouseLook\" has an unknown field 'speed'"},
  };
  // Each bad file must make Install return false and leave exactly one log entry, a warning with
  // the path and the reason. For perScreenWidth, 0 and 1e9 fall outside the range above 0 and up
  // to 10000, and the text "60" is refused although it reads as a number.
  for (const auto& c : cases) {
    LogCapture log;
    const std::string path = Write(c.json);
    EXPECT_FALSE(vin::KeyMap::Install(path)) << c.json;
    EXPECT_EQ(log.entries().size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[kit:vin] " + path + ": " + c.reason + "; using the built-in key map"))
        << log.Dump();
  }
  LogCapture log;
  // A file that does not exist is handled like a bad one: Install fails with one warning.
  EXPECT_FALSE(vin::KeyMap::Install((dir / "missing.json").string()));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  Input::QueueKey("F", true);  // the built-in map is in force
  t.Step();
  EXPECT_TRUE(vin::GetButtonDown("Fly"));

  // A good file replaces the map entirely.
  ASSERT_TRUE(vin::KeyMap::Install(Write("{\"buttons\": {\"Fly\": {\"keys\": [\"G\"]}}, \"mouseLook\": {\"perScreenWidth\": 30}}")));
  EXPECT_EQ(vin::KeyMap::InUse().mouseLookPerScreenWidth, 30);
  // F is still held from the check above while the new map, with Fly on G alone, is already in
  // force.
  Input::QueueKey("F", false);
  t.Step();
  EXPECT_FALSE(vin::GetButtonUp("Fly"));  // no longer mapped, so it did not see F let go
  Input::QueueKey("G", true);
  t.Step();
  EXPECT_TRUE(vin::GetButtonDown("Fly"));
}
