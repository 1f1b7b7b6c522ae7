/*
 * Queues device events and changes to virtual controls through Input, steps a TestEngine and
 * checks the snapshot that game code reads. Queued input waits for the next snapshot: what is
 * queued between steps shows in the next step, and what is queued inside an Update shows one frame
 * later. Most tests share InputFixture, whose Record writes a button's state as one group of
 * letters per frame. The worked numbers rest on frames of 0.02 s and a screen of 1280 x 720.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "support/FrameProbe.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::FrameProbe;
using engine::testing::TestEngine;

namespace {

// "hd" held and down, "u" up, "-" nothing.
std::string Letters(const ButtonState& s) {
  // The flags are independent, so letters combine: a tap within one frame reads "du", and a
  // release followed by a new press reads "hdu".
  std::string out;
  if (s.held) out += 'h';
  if (s.down) out += 'd';
  if (s.up) out += 'u';
  return out.empty() ? "-" : out;
}

// Google Test builds a new fixture for each test, so the engine, its frame count and its log are
// not carried from one test to the next.
struct InputFixture : ::testing::Test {
  TestEngine t;
  FrameProbe* probe = nullptr;
  std::vector<std::string> seen;

  void SetUp() override {
    // Drops what was logged during start-up, since several tests compare exact message counts.
    t.log().Clear();
    probe = &FrameProbe::Create();
  }
  // Runs frames, noting the state read in each frame's Update before `act` runs in it.
  std::string Record(int frames, const std::function<ButtonState()>& read, const std::function<void(int)>& act) {
    // Lets one test call Record repeatedly and get the new frames only. The frame numbers handed
    // to act keep running, though: after a first call of 7 frames, the next one starts at frame 8.
    seen.clear();
    probe->onUpdate = [&] {
      seen.push_back(Letters(read()));
      act(Time::frameCount());
    };
    t.Step(frames);
    // The callback refers to this call's read and act, which may be gone once it returns; left in
    // place, the next Step would call through dead references.
    probe->onUpdate = nullptr;
    std::string joined;
    for (auto& s : seen) joined += (joined.empty() ? "" : " ") + s;
    return joined;
  }
};

}  // namespace

// ---------------------------------------------------------------- virtual buttons

TEST_F(InputFixture, VirtualButtonPressedByCodeShowsInTheNextFrames) {
  auto read = [] { return Input::GetVirtualButtonState("Shoot"); };
  // The press made in frame 2 reads as hd in frame 3. The release made in frame 5 leaves that
  // frame at h and gives u in frame 6.
  EXPECT_EQ(Record(7, read,
                   [](int f) {
                     if (f == 2) Input::PressVirtualButton("Shoot");
                     if (f == 5) Input::ReleaseVirtualButton("Shoot");
                   }),
            "- - hd h h u -");
  // Pressed and released within one frame: down and up together next frame, never held.
  EXPECT_EQ(Record(3, read,
                   [](int f) {
                     if (f == 8) {
                       Input::PressVirtualButton("Shoot");
                       Input::ReleaseVirtualButton("Shoot");
                     }
                   }),
            "- du -");
  // A repeated press while held is no new edge; release and press again in one frame is both.
  EXPECT_EQ(Record(5, read,
                   [](int f) {
                     if (f == 11 || f == 12) Input::PressVirtualButton("Shoot");
                     if (f == 13) {
                       Input::ReleaseVirtualButton("Shoot");
                       Input::PressVirtualButton("Shoot");
                     }
                   }),
            "- hd h hdu h");
}

TEST_F(InputFixture, VirtualButtonsAndAxesAreSeparateNameSpaces) {
  // Each name is set as one kind of control and read as both, so a table keyed by name alone would
  // show up at once.
  Input::PressVirtualButton("Mouse X");
  Input::SetVirtualAxis("Mouse Y", 0.25f);
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Mouse Y"), 0);  // values also wait for the snapshot
  t.Step();
  EXPECT_TRUE(Input::GetVirtualButton("Mouse X"));
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Mouse X"), 0);
  EXPECT_FALSE(Input::GetVirtualButton("Mouse Y"));
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Mouse Y"), 0.25f);

  Input::SetVirtualAxis("Mouse X", -0.5f);
  Input::ReleaseVirtualButton("Mouse Y");  // a button never pressed: nothing happens
  t.Step();
  EXPECT_TRUE(Input::GetVirtualButton("Mouse X"));
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Mouse X"), -0.5f);
  EXPECT_FALSE(Input::GetVirtualButtonUp("Mouse Y"));
  EXPECT_FALSE(Input::GetVirtualButton("Never"));
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Never"), 0);
  // Unknown virtual names quietly read as false or zero, whereas GetAxis, GetButtonDown and GetKey
  // log an error for a name they do not know.
  EXPECT_EQ(t.log().Count(LogLevel::Error), 0) << t.log().Dump();
}

TEST_F(InputFixture, AxisReadsTheLargerOfVirtualAndDevice) {
  // Larger means larger in size, sign aside: -0.3 wins over a resting device's 0 and later loses
  // to 0.6.
  Input::SetVirtualAxis("Horizontal", -0.3f);
  Input::SetVirtualAxis("Steer", 0.5f);  // a virtual-only axis is known to GetAxis
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.3f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Steer"), 0.5f);
  Input::QueueKey("D", true);
  // Ten frames of 0.02 s at 3 per second give 0.6, while the raw value goes to 1 without the
  // climb.
  t.Step(10);  // the device axis climbs to 0.6
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  Input::QueueKey("D", false);
  // Falling from 0.6 at 3 per second takes ten frames, so after twenty the device is at rest and
  // the virtual value shows again.
  t.Step(20);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
  EXPECT_EQ(t.log().Count(LogLevel::Error), 0) << t.log().Dump();
}

// Whatever a script, a control or the device hands in, an axis reads a usable number.
TEST_F(InputFixture, AbsurdAxisValuesAreHeldToTheLimitAndNonFiniteOnesReadZero) {
  const float limit = InputModule::kAxisLimit;
  // Finite values are clamped with their sign kept, even the largest float. An infinity is not
  // clamped to the limit but reads as 0, like NaN.
  const struct {
    float in, out;
  } cases[] = {{1e15f, limit},     {-1e15f, -limit},
               {std::numeric_limits<float>::max(), limit},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {-std::numeric_limits<float>::infinity(), 0},
               {-0.75f, -0.75f}};
  for (const auto& c : cases) {
    Input::SetVirtualAxis("Mouse Y", c.in);
    t.Step();
    EXPECT_EQ(Input::GetVirtualAxis("Mouse Y"), c.out) << c.in;
    EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), c.out) << c.in;
  }
  // Back to zero, so that the later Mouse Y readings come from the mouse alone.
  Input::SetVirtualAxis("Mouse Y", 0);
  // The mouse thrown across a screen no display has.
  Input::QueueMouseMove(0, 0);
  // Settles the pointer at 0, 0 first, because the mouse axes measure the distance from the last
  // position.
  t.Step();
  Input::QueueMouseMove(3e30f, -3e30f);
  Input::QueueScroll(1e30f);
  t.Step();
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), limit);
  EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), -limit);
  EXPECT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), limit);
  Input::QueueMouseMove(std::numeric_limits<float>::quiet_NaN(), 0);
  t.Step();
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  EXPECT_EQ(Input::mousePosition().x, 3e30f);  // the move that made no sense is dropped
}

// Desktop keys that play an on-screen button change it in the key's own frame.
TEST_F(InputFixture, MappedKeysDriveVirtualControlsWithTheKey) {
  ASSERT_TRUE(Input::MapVirtualButton("Shoot", {"Mouse0", "J"}, {"RT"}));
  ASSERT_TRUE(Input::MapVirtualAxis("Horizontal", {"A"}, {"D"}, "LeftAnalogHorizontal"));
  // One unknown key makes the call return false, and the mapping made above must survive it: the
  // recording below still plays Shoot with Mouse0 and J.
  EXPECT_FALSE(Input::MapVirtualButton("Shoot", {"NoSuchKey"}));
  auto read = [] { return Input::GetVirtualButtonState("Shoot"); };
  // Three sources overlap: the mouse holds frames 2 to 4, the call from code 3 to 5 and J 4 to 6.
  // The button goes down with the first and up in frame 7 with the last, with no edge in between.
  EXPECT_EQ(Record(8, read,
                   [](int f) {
                     if (f == 1) Input::QueueMouseButton(0, true);
                     if (f == 2) Input::PressVirtualButton("Shoot");  // on-screen press while held
                     if (f == 3) Input::QueueKey("J", true);
                     if (f == 4) Input::QueueMouseButton(0, false);
                     if (f == 5) Input::ReleaseVirtualButton("Shoot");
                     if (f == 6) Input::QueueKey("J", false);
                   }),
            "- hd h h h h u -");

  Input::QueueKey("A", true);
  t.Step();
  // The mapped axis jumps straight to -1, while the smoothed axis below has moved for one frame:
  // 0.02 s at 3 per second, or 0.06.
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), -1);
  // Input::GetAxis keeps its own smoothing: the map is not added to it.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-4);
  Input::QueueKey("A", false);
  Input::QueueAxis("LeftAnalogHorizontal", 0.1f);  // inside the dead zone
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0);
  Input::QueueAxis("LeftAnalogHorizontal", 1);
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 1);
  // The stick is still fully pushed, so the zero that follows can come only from the lost mapping.
  Input::ClearVirtualMaps();
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0);
}

// ---------------------------------------------------------------- one snapshot per frame

struct PhysicsSightings {
  double frameDelta;
  // Fixed steps that fall into the first frame: 0.04 s has room for two of 0.02 s, and 0.01 s for
  // none.
  int stepsInFirstFrame;
};

class KeyInPhysicsSteps : public ::testing::TestWithParam<PhysicsSightings> {};

TEST_P(KeyInPhysicsSteps, KeyDownIsSeenByEveryStepOfItsFrameOnly) {
  TestEngine t({.frameDelta = GetParam().frameDelta});
  auto& probe = FrameProbe::Create();
  int steps = 0, downs = 0, updatesSeeingDown = 0;
  probe.onFixedUpdate = [&] {
    ++steps;
    if (Input::GetKeyDown("Space")) ++downs;
  };
  probe.onUpdate = [&] {
    if (Input::GetKeyDown("Space") && Input::GetKey("Space")) ++updatesSeeingDown;
  };
  // Queued before the first step, so the press belongs to that frame's snapshot, which its fixed
  // steps and its Update both read.
  Input::QueueKey("Space", true);
  t.Step();
  EXPECT_EQ(steps, GetParam().stepsInFirstFrame);
  EXPECT_EQ(downs, GetParam().stepsInFirstFrame);
  EXPECT_EQ(updatesSeeingDown, 1);
  // With 0.01 s frames the first frame has no fixed step, and the count must stay 0 once later
  // frames do have one: a missed press is not saved up for them.
  t.Step(3);
  EXPECT_EQ(downs, GetParam().stepsInFirstFrame);  // none in later frames, whatever their steps
  EXPECT_EQ(updatesSeeingDown, 1);
  EXPECT_TRUE(Input::GetKey("Space"));
}

INSTANTIATE_TEST_SUITE_P(Input, KeyInPhysicsSteps,
                         ::testing::Values(PhysicsSightings{0.04, 2}, PhysicsSightings{0.02, 1},
                                           PhysicsSightings{0.01, 0}));

TEST_F(InputFixture, KeyEdgesFollowTheQueuedOrder) {
  struct Case {
    // Applied in order within one frame. From rest, down then up ends released but keeps both
    // edges, "du"; from held, up then down ends held with both edges, "hdu".
    std::vector<bool> events;  // queued before one frame
    bool heldBefore;
    const char* expected;
  } cases[] = {
      {{true}, false, "hd"},
      {{true, false}, false, "du"},  // a tap inside one frame is never lost
      {{false}, true, "u"},
      {{false, true}, true, "hdu"},
      {{true}, true, "h"},  // key repeat is no new press
      {{}, false, "-"},
  };
  for (const auto& c : cases) {
    // Sets the starting state in a frame of its own, so that its edge does not mix with those of
    // the case.
    Input::QueueKey("W", c.heldBefore);
    t.Step();
    for (bool down : c.events) Input::QueueKey("w", down);  // lower case reads as the letter
    t.Step();
    EXPECT_EQ(Letters(Input::GetKeyState("W")), c.expected);
    // Lets go again, so the next row does not inherit a held key.
    Input::QueueKey("W", false);
    t.Step();
  }
  EXPECT_EQ(t.log().Count(LogLevel::Error), 0) << t.log().Dump();
}

TEST_F(InputFixture, AnyKeyMouseAndScroll) {
  EXPECT_FALSE(Input::anyKey());
  Input::QueueMouseMove(100, 200);
  Input::QueueMouseButton(1, true);
  Input::QueueScroll(2);
  t.Step();
  EXPECT_TRUE(Input::anyKey());
  EXPECT_TRUE(Input::anyKeyDown());
  // One press is visible in three ways: by button number, as the key named Mouse1 and through the
  // Fire2 button.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetKey("Mouse1"));
  EXPECT_TRUE(Input::GetButtonDown("Fire2"));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);

  // Both moves fall into one frame and only the net distance counts: x goes from 100 to 130, and y
  // from 200 by way of 190 to 195, so -5 px reads as -0.5.
  Input::QueueMouseMove(110, 190);
  Input::QueueMouseMove(130, 195);
  t.Step();
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);  // 30 px this frame × 0.1
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
  // Scrolling is an amount per frame: with nothing new queued it returns to zero by itself.
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0);
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);

  // While locked, the pointer reads as the centre of the screen. The real position is kept and
  // comes back on unlocking, and neither change waits for a step.
  Cursor::SetLockState(CursorLockMode::Locked);
  EXPECT_EQ(Input::mousePosition(), Vector3(640, 360, 0));
  Cursor::SetLockState(CursorLockMode::None);
  EXPECT_EQ(Input::mousePosition(), Vector3(130, 195, 0));
}

// ---------------------------------------------------------------- axes

TEST_F(InputFixture, AxisMovesTowardsItsTargetOnUnscaledTime) {
  Time::SetTimeScale(0);  // a paused game still steers its menus
  Input::QueueKey("D", true);
  t.Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-5);  // 3 per second
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  // Twenty frames of 0.06 would make 1.2, but the axis stops at 1.
  t.Step(19);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  Input::QueueKey("D", false);
  // The fall starts from that capped 1, not from 1.2: five frames of 0.06 leave 0.7.
  t.Step(5);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5);  // back at gravity 3 per second
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(InputFixture, SnapTurnsRoundFromRest) {
  // Keeps the defaults of AxisSpec apart from its name and keys. It climbs as fast as Horizontal
  // but does not snap.
  AxisSpec slide;
  slide.name = "Slide";
  slide.positive = {"L"};
  slide.negative = {"J"};
  Input::AddAxis(slide);
  for (const char* name : {"Horizontal", "Slide"}) {
    const bool snaps = std::string(name) == "Horizontal";
    const char* right = snaps ? "D" : "L";
    const char* left = snaps ? "A" : "J";
    Input::QueueKey(right, true);
    t.Step(10);
    EXPECT_NEAR(Input::GetAxis(name), 0.6f, 1e-4) << name;
    Input::QueueKey(right, false);
    Input::QueueKey(left, true);
    // Both key changes reach the same frame, so the axis gets no frame at rest. Snapping drops 0.6
    // to 0 before moving, giving -0.06; without it the axis only slides back to 0.54.
    t.Step();
    EXPECT_NEAR(Input::GetAxis(name), snaps ? -0.06f : 0.54f, 1e-4) << name;
    Input::QueueKey(left, false);
    // Long enough for the axis to come back to zero before the next one is tried.
    t.Step(50);
  }
}

TEST_F(InputFixture, ContentAxesAddToAndReplaceTheTable) {
  AxisSpec boost;
  boost.name = "Jump";
  boost.positive = {"J", "Bogus"};  // the bad name is logged and left out
  boost.gamepadPositive = {"RB"};
  // At 1000 per second one frame of 0.02 s would cover 20, so the axis is at its full 1 in the
  // frame of the press.
  boost.sensitivity = boost.gravity = 1000;
  Input::RemoveAxis("Jump");
  Input::AddAxis(boost);
  EXPECT_EQ(t.log().Count("Input: no key 'Bogus' for axis 'Jump'"), 1);
  // Space is not among the keys of the new Jump, so it must do nothing now that the earlier entry
  // is removed.
  Input::QueueKey("Space", true);
  t.Step();
  EXPECT_FALSE(Input::GetButton("Jump"));
  Input::QueueGamepadButton("RB", true);
  t.Step();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 1);

  AxisSpec look;
  look.name = "Look";
  look.source = AxisSource::Gamepad;
  look.gamepadAxis = "RightAnalogVertical";
  look.sensitivity = 2;
  look.deadZone = 0.5f;
  look.invert = true;
  Input::AddAxis(look);
  Input::QueueAxis("RightAnalogVertical", 0.75f);
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Look"), -1);  // (0.75 - 0.5) / 0.5 × 2, inverted
  Input::ResetAxes();
  EXPECT_FALSE(Input::AxisExists("Look"));
}

TEST_F(InputFixture, UnknownNamesAreAnErrorOnce) {
  // Each round asks for the wrong axis twice, smoothed and raw, which makes six misses in three
  // rounds but still a single message.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizantal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizantal"), 0);
    EXPECT_FALSE(Input::GetButtonDown("Fire9"));
    EXPECT_FALSE(Input::GetKey("Spacebar"));
    EXPECT_FALSE(Input::GetGamepadButton("Z"));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis("Stick"), 0);
    t.Step();
  }
  EXPECT_EQ(t.log().Count("Input: no axis 'Horizantal'"), 1);
  EXPECT_EQ(t.log().Count("Input: no button 'Fire9'"), 1);
  EXPECT_EQ(t.log().Count("Input: no key 'Spacebar'"), 1);
  EXPECT_EQ(t.log().Count("Input: no gamepad button 'Z'"), 1);
  EXPECT_EQ(t.log().Count("Input: no gamepad axis 'Stick'"), 1);
  // Five wrong names give five errors in all, however often each was asked for.
  EXPECT_EQ(t.log().Count(LogLevel::Error), 5) << t.log().Dump();
}

// ---------------------------------------------------------------- gamepad

TEST_F(InputFixture, GamepadFeedsTheNamedAxesAndButtons) {
  Input::QueueAxis("LeftAnalogVertical", 0.15f);  // inside the dead zone
  Input::QueueAxis("LeftAnalogHorizontal", -1);
  Input::QueueAxis("RT", 0.9f);
  Input::QueueGamepadButton("DPadUp", true);
  t.Step();
  // The stick is at -1 in its first frame: analog input skips the climb that the d-pad goes
  // through.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.06f, 1e-5);  // the d-pad, smoothed like keys
  EXPECT_TRUE(Input::GetGamepadButtonDown("RT"));  // a trigger past half way is a button
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis("LT"), 0);
  EXPECT_EQ(Input::gamepadCount(), 1);
  EXPECT_TRUE(Input::anyKey());

  // Two controls of one button: one down while both are held, one up when the last lets go.
  Input::QueueKey("LeftControl", true);
  t.Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  Input::QueueGamepadButton("A", true);
  t.Step();
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  Input::QueueKey("LeftControl", false);
  t.Step();
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Input::QueueGamepadButton("A", false);
  t.Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
}

// ---------------------------------------------------------------- touches

TEST_F(InputFixture, TouchesKeepSmallIdsAndShowTheirEndOneFrame) {
  auto ids = [] {
    std::string s;
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch touch = Input::GetTouch(i);
      // Indexed by the enum's value, so the letters have to stay in the order of TouchPhase. S
      // marks a touch that did not move in the frame.
      const char* phase[] = {"B", "M", "S", "E", "C"};
      s += std::to_string(touch.fingerId) + phase[static_cast<int>(touch.phase)] + " ";
    }
    return s;
  };
  // The device's ids can be any numbers; game code sees small ones given out from 0, so 9001
  // becomes 0 and 77 becomes 1.
  Input::QueueTouch(9001, TouchPhase::Began, 10, 10);
  Input::QueueTouch(77, TouchPhase::Began, 500, 300);
  t.Step();
  EXPECT_EQ(ids(), "0B 1B ");
  Input::QueueTouch(9001, TouchPhase::Ended, 10, 10);
  Input::QueueTouch(5, TouchPhase::Began, 900, 100);  // id 0 still shows its end
  Input::QueueTouch(77, TouchPhase::Moved, 520, 290);
  t.Step();
  EXPECT_EQ(ids(), "0E 1M 2B ");
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, -10));
  EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaTime, 0.02f);
  // With no new events the ended touch leaves the list, and the two still down turn stationary.
  t.Step();
  EXPECT_EQ(ids(), "1S 2S ");
  Input::QueueTouch(9001, TouchPhase::Began, 40, 40);  // the device reuses its own id too
  Input::QueueTouch(77, TouchPhase::Canceled, 520, 290);
  t.Step();
  EXPECT_EQ(ids(), "1C 2S 0B ");  // begin order, lowest free id
  t.Step();
  EXPECT_EQ(ids(), "2S 0S ");

  // A tap inside one frame shows its begin, then its end.
  Input::QueueTouch(3, TouchPhase::Began, 700, 400);
  Input::QueueTouch(3, TouchPhase::Ended, 700, 400);
  // Finger 77's id 1 is free again and goes to this tap. Its end, queued in the same frame, is
  // held back so that the begin can be seen first.
  t.Step();
  EXPECT_EQ(ids(), "2S 0S 1B ");
  t.Step();
  EXPECT_EQ(ids(), "2S 0S 1E ");
  EXPECT_EQ(Input::GetTouch(2).tapCount, 1);
  // A second quick tap in the same place counts up.
  Input::QueueTouch(4, TouchPhase::Began, 705, 398);
  // The new touch is 5 px across and 2 px down from the first tap and follows it within a frame or
  // so, near enough to count as its second.
  t.Step();
  EXPECT_EQ(Input::GetTouch(2).tapCount, 2);
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);  // out of range: logged, no touch
  EXPECT_EQ(t.log().Count("Input: no touch at index 5"), 1);
}

TEST_F(InputFixture, MouseMakesTouchesOnlyWhenSimulating) {
  Input::QueueMouseMove(50, 60);
  Input::QueueMouseButton(0, true);
  t.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // Lets go before simulation is tried, so the touch checked below comes from a new press and not
  // from the one already held.
  Input::QueueMouseButton(0, false);
  Input::SetSimulateTouchesWithMouse(true);
  t.Step();
  Input::QueueMouseButton(0, true);
  t.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 60));
  Input::QueueMouseMove(80, 60);
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 0));
  // The button is still down here, so the touch ends because simulation stops and not because of a
  // release.
  Input::SetSimulateTouchesWithMouse(false);  // mid-drag: the touch is cancelled
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  t.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputWithoutEngine, ReadsNothing) {
  // No TestEngine exists in this test, so there is no snapshot to read and the calls fall back to
  // false and zero.
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_EQ(Input::touchCount(), 0);
  Input::PressVirtualButton("Shoot");  // no engine: dropped
}

TEST(InputModuleSetup, AddedOnFirstUseAheadOfOtherSystems) {
  TestEngine t;
  EXPECT_EQ(InputModule::Find(), nullptr);
  // Find only looks the module up, as the null above shows; this plain read is what adds it.
  Input::GetKey("Space");
  ASSERT_NE(InputModule::Find(), nullptr);
  // A negative order puts the module before systems at 0 or above, so they find the frame's
  // snapshot already taken.
  EXPECT_LT(InputModule::Find()->order(), 0);
  EXPECT_EQ(&InputModule::Get(), InputModule::Find());
}
