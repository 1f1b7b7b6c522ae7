// The hero against what the world and the player's hands can throw at him: the town's edges,
// the sea, a fall out of the world, absurd look input, scripted controls that must match the
// on-screen ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/TagsAndLayers.h"
#include "content/town/Town.h"
#include "content/town/TownBounds.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "kits/character/ShooterWeapon.h"
#include "engine/ui/RectTransformUtility.h"
#include "kits/vin/VirtualInput.h"
#include "support/GameFixture.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

using herotown_test::HeroInTown;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// From near each edge of the map the hero runs at it; from the beach he walks into the sea and
// along the sea floor to its far edge, swimming there. The walls hold him every time: the net is
// never needed.
TEST_F(HeroInTown, TheHeroRunsIntoTheSeaAndAtEveryEdgeAndStaysInTheWorld) {
  using content::Town;
  struct Run {
    const char* where;
    Vector3 from;
    float yaw, seconds;
  } runs[] = {
      {"north", {0, 2, Town::kNorth - 25}, 0, 8},
      {"east", {Town::kEast - 25, 2, 400}, 90, 8},
      {"west", {Town::kWest + 25, 2, 400}, -90, 8},
      {"into the sea", {-200, 2, -108}, 180, 12},
      {"south, swimming along the sea floor", {0, -9, Town::kSouth + 25}, 180, 20},
  };
  Load(2);
  auto bounds = Town::Find()->bounds;
  ASSERT_TRUE(bounds);
  auto rig = hero->_HeroCamera;
  for (const Run& r : runs) {
    SCOPED_TRACE(r.where);
    motor->rigidbody->SetPosition(r.from);
    motor->rigidbody->SetVelocity(Vector3::zero);
    hero->transform().SetRotation(Quaternion::Euler(0, r.yaw, 0));
    rig->mouseX = r.yaw;
    t->StepSeconds(1);
    Input::QueueKey("W", true);
    t->StepSeconds(r.seconds);
    Input::QueueKey("W", false);
    t->StepSeconds(0.5);
    const Vector3 p = position();
    EXPECT_TRUE(bounds->Inside(p)) << "at (" << p.x << ", " << p.y << ", " << p.z << ")";
    EXPECT_GT(p.y, -10.5f);  // on the sea floor at the lowest
    const float fromEdge = std::min({p.x - bounds->west, bounds->east - p.x, p.z - bounds->south, bounds->north - p.z});
    if (r.yaw == 180 && r.from.z > -200) EXPECT_LT(p.z, -150);  // well out into the water
    else EXPECT_LT(fromEdge, 2) << "he never got to the edge";
  }
  EXPECT_FALSE(t->log().Contains("fell out of the world")) << t->log().Dump();
}

// Whatever falls out of the world anyway (through the sea floor, or put outside the walls) is
// caught under the sea and set down at the nearest safe place, unhurt.
TEST_F(HeroInTown, AHeroBelowTheNetIsPutBackAtTheNearestSafePlace) {
  using content::Town;
  Load(2);
  auto bounds = Town::Find()->bounds;
  ASSERT_TRUE(bounds);
  EXPECT_GE(bounds->safePlaces.size(), 12u);  // the start, the teleports and the shore drops
  t->StepSeconds(1);
  const struct {
    const char* how;
    Vector3 from;
    const char* place;
  } falls[] = {
      {"under the sea off the beach", {-280, -40, -300}, "Teleport Drop 1"},
      {"outside the east wall", {Town::kEast + 100, 5, 0}, nullptr},
  };
  for (const auto& f : falls) {
    SCOPED_TRACE(f.how);
    const Ref<Transform> expected = bounds->NearestSafePlace(f.from);
    ASSERT_TRUE(expected);
    if (f.place) {
      EXPECT_EQ(expected->gameObject().name(), f.place);
    }
    t->log().Clear();
    motor->rigidbody->SetPosition(f.from);
    // "Player fell out of the world at (x, y, z); put back at <place>"
    auto line = [&]() -> std::string {
      for (const auto& e : t->log().entries())
        if (e.text.rfind("Player fell out of the world at (", 0) == 0) return e.text;
      return {};
    };
    ASSERT_TRUE(t->RunUntil([&] { return !line().empty(); }, 300));
    const std::string tail = "); put back at " + expected->gameObject().name();
    EXPECT_EQ(line().substr(line().size() - std::min(line().size(), tail.size())), tail) << line();
    if (f.place) {
      EXPECT_EQ(line(), "Player fell out of the world at (-280.0, -40.0, -300.0); put back at Teleport Drop 1");
    }
    EXPECT_LT((position() - expected->position()).magnitude(), 0.5f);
    t->StepSeconds(1);
    EXPECT_TRUE(motor->isGrounded);
    EXPECT_LT((position() - expected->position()).magnitude(), 0.5f);
    EXPECT_EQ(motor->currentHealth(), 100);
    EXPECT_LT((Camera::main()->transform().position() - position()).magnitude(), 8);  // the camera came along
  }
}

// Over the shoulder: looking level or down into the street, the hero stands well clear of the
// crosshair, so he hides nothing it points at. A shot leaves its muzzle flash and sparks where it lands.
TEST_F(HeroInTown, TheCrosshairSeesPastTheHeroAndShotsFlashAndSpark) {
  Load(2);
  auto rig = hero->_HeroCamera;
  ASSERT_TRUE(rig);
  t->StepSeconds(1.5);  // the skins handler's camera values are in
  auto* skins = hero->_HeroPlayerSkinsHandler.get();
  ASSERT_TRUE(skins);
  for (float pitch : {-10.0f, 0.0f, 10.0f, 20.0f, 30.0f}) {
    rig->mouseX = hero->transform().eulerAngles().y;
    rig->mouseY = pitch;
    t->Step(30);
    // The hero's right edge on the screen, from the corners of his parts' boxes.
    float right = 0;
    for (const auto& part : hero->GetComponentsInChildren<MeshRenderer>()) {
      const Bounds b = part->bounds();
      for (int c = 0; c < 8; ++c) {
        const Vector3 corner = b.center + Vector3(c & 1 ? b.extents.x : -b.extents.x, c & 2 ? b.extents.y : -b.extents.y,
                                                  c & 4 ? b.extents.z : -b.extents.z);
        right = std::max(right, skins->targetCamera->WorldToScreenPoint(corner).x);
      }
    }
    // Clear of the crosshair by more than its ticks.
    EXPECT_LT(right, skins->crosshair->position().x - 0.05f * static_cast<float>(Screen::width()))
        << "looking down " << pitch << "°";
  }
  // Down at the path a few metres ahead, the guns firing.
  Aim(position() + hero->transform().forward() * 8);
  kit::vin::SetButtonDown("Shoot");
  bool flashed = false, sparked = false;
  for (int i = 0; i < 50 && !(flashed && sparked); ++i) {
    t->Step(1);
    for (const auto& gun : hero->guns)
      if (auto weapon = gun->GetComponent<kit::chr::ShooterWeapon>())
        flashed |= weapon->muzzleFlash && weapon->muzzleFlash->activeSelf();
    Ref<GameObject> sparks = GameObject::Find("Shot Sparks(Clone)");
    sparked |= sparks && sparks->activeInHierarchy() && sparks->GetComponent<ParticleSystem>()->particleCount() > 0;
  }
  kit::vin::SetButtonUp("Shoot");
  t->Step(2);
  EXPECT_TRUE(flashed);
  EXPECT_TRUE(sparked);
}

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

// A scripted hold of SPRINT runs the sprint power as a finger on the HUD button does; a name
// no control has is a bad line.
TEST_F(HeroInTown, AScriptedSprintGoesAsFarAsAHeldHudButton) {
  float distance[2] = {0, 0};
  for (int scripted = 0; scripted < 2; ++scripted) {
    SCOPED_TRACE(scripted ? "scripted" : "finger");
    Load(2, 1, [] { kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath()); });
    // East along the promenade, where nothing stands in the way for a few hundred metres.
    motor->rigidbody->SetPosition({-320, 1.7f, -95});
    hero->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    hero->_HeroCamera->mouseX = 90;
    t->Step(30);
    const double now = Time::unscaledTimeAsDouble();
    auto at = [&](double s) { return "at " + std::to_string(now + s) + "s "; };
    InputModule::Get().Play(InputScript::Parse(at(0.1) + "axis Vertical 1\n" + at(3.2) + "axis Vertical 0\n" +
                                                   (scripted ? at(1) + "button Sprint hold 2\n" : "") +
                                                   at(1) + "button Turbo tap\n",
                                               "sprint"));
    t->StepSeconds(1);
    Vector3 from = position();
    if (!scripted) {
      Ref<GameObject> button = GameObject::Find("SprintButton");
      ASSERT_TRUE(button);
      const Vector2 middle = RectTransformUtility::WorldToScreenPoint(button->transform().position());
      Input::QueueTouch(42, TouchPhase::Began, middle.x, middle.y);
      t->StepSeconds(2);
      Input::QueueTouch(42, TouchPhase::Ended, middle.x, middle.y);
    } else {
      t->StepSeconds(2);
    }
    distance[scripted] = (position() - from).magnitude();
    EXPECT_TRUE(t->log().Contains(LogLevel::Info, "✅ StartSprint called"));
    EXPECT_TRUE(t->log().Contains(LogLevel::Warning, "Input script 'sprint' line " + std::to_string(scripted ? 4 : 3) +
                                                          ": no button 'Turbo'; skipped"))
        << t->log().Dump();
    t->StepSeconds(0.5);
    EXPECT_TRUE(t->log().Contains(LogLevel::Info, "StopSprint called"));
    EXPECT_FALSE(hero->attackbool);
  }
  std::printf("two seconds of sprint: %.2f m with a finger on SPRINT, %.2f m scripted\n", distance[0], distance[1]);
  EXPECT_GT(distance[0], 20);  // a walk or a plain run goes about 11 m
  EXPECT_NEAR(distance[1], distance[0], distance[0] * 0.05f);
}

// The shipped walkabout does what it says: from the splash through the menu into the town,
// where the hero walks, jumps and runs the sprint power.
class Walkabout : public shelltest::GameFixture {};

TEST_F(Walkabout, GoesFromTheSplashIntoTheTownAndSprints) {
  LogCapture log;
  kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  Start(0);
  auto script = InputScript::Load(Application::contentPath() + "/input/walkabout.txt");
  ASSERT_TRUE(script);
  InputModule::Get().Play(std::move(*script));
  ASSERT_TRUE(RunUntilScene(2, 45));
  ASSERT_TRUE(RQ_CharacterController::instance);
  const Vector3 start = RQ_CharacterController::instance->transform().position();
  t.StepSeconds(56 - Time::unscaledTimeAsDouble());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "✅ StartSprint called"));
  EXPECT_GT((RQ_CharacterController::instance->transform().position() - start).magnitude(), 30);
  EXPECT_TRUE(InputModule::Get().scriptFinished());
  for (const auto& e : log.entries()) EXPECT_EQ(e.text.find("Input script"), std::string::npos) << e.text;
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
