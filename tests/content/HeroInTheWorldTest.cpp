// The hero against what the world and the player's hands can throw at him: the town's edges,
// the sea, a fall out of the world, absurd look input, scripted controls that must match the
// on-screen ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "kits/vin/VirtualInput.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

using herotown_test::HeroInTown;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(HeroInTown, AnAbsurdLookAxisLeavesTheCameraFiniteAndTheFramesRunning) {
  Load(2);
  auto rig = hero->_HeroCamera;
  ASSERT_TRUE(rig);
  auto expectSane = [&](const char* what) {
    EXPECT_TRUE(std::isfinite(rig->mouseX) && std::isfinite(rig->mouseY)) << what;
    EXPECT_GE(rig->mouseY, rig->currentState.yMinLimit) << what;
    EXPECT_LE(rig->mouseY, rig->currentState.yMaxLimit) << what;
    EXPECT_TRUE(Finite(Camera::main()->transform().position())) << what;
    EXPECT_TRUE(Finite(Camera::main()->transform().forward())) << what;
  };
  // The line that hung the game, and its like on the other axis.
  InputModule::Get().Play(InputScript::Parse(
      "at 0.1 axis \"Mouse Y\" 1e15\nat 0.1 axis \"Mouse X\" -1e15\nat 0.3 axis \"Mouse Y\" 0\nat 0.3 axis \"Mouse X\" 0\n",
      "test"));
  t->StepSeconds(0.5);
  expectSane("scripted 1e15");
  Input::SetVirtualAxis("Mouse X", std::numeric_limits<float>::quiet_NaN());
  Input::SetVirtualAxis("Mouse Y", std::numeric_limits<float>::quiet_NaN());
  t->Step(5);
  expectSane("NaN");
  Input::SetVirtualAxis("Mouse X", 0);
  Input::SetVirtualAxis("Mouse Y", 0);
  // Past the input layer, straight into the rig.
  rig->RotateCamera(std::numeric_limits<float>::max(), 1e15f);
  t->Step(2);
  expectSane("max float");
  rig->RotateCamera(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
  rig->mouseX = 3e38f;
  t->Step(2);
  expectSane("NaN and infinity");
  // And it still looks where it is told.
  const float before = rig->mouseX;
  rig->RotateCamera(10, 0);
  EXPECT_NEAR(Mathf::DeltaAngle(before, rig->mouseX), 10 * rig->currentState.xMouseSensitivity, 1e-3f);
}

// Right button held, the mouse drawn across the whole screen: about half a turn, and the
// turning stops with the mouse.
TEST_F(HeroInTown, AMouseMoveAcrossTheScreenTurnsTheCameraHalfRound) {
  Load(2, 1, [] { kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath()); });
  auto rig = hero->_HeroCamera;
  ASSERT_TRUE(rig);
  t->Step(60);  // the camera settles behind the hero
  const float width = static_cast<float>(Screen::width());
  Input::QueueMouseMove(0, 300);
  Input::QueueKey("Mouse1", true);
  t->Step(2);
  float turned = 0, last = rig->mouseX;
  auto track = [&] {
    turned += Mathf::DeltaAngle(last, rig->mouseX);
    last = rig->mouseX;
  };
  for (int i = 1; i <= 16; ++i) {
    Input::QueueMouseMove(width * static_cast<float>(i) / 16, 300);
    t->Step(1);
    track();
  }
  for (int i = 0; i < 3; ++i) {  // what the last moves still turn
    t->Step(1);
    track();
  }
  EXPECT_NEAR(turned, 180, 10);
  for (int i = 0; i < 20; ++i) {
    t->Step(1);
    track();
  }
  EXPECT_NEAR(turned, 180, 10) << "the camera went on turning after the mouse stopped";
  Input::QueueKey("Mouse1", false);
  t->Step(1);
}

}  // namespace
