// The jet ski's ramp and buoyancy, the outboard engine's immersion, the boat camera, livery and
// layer, the foam's heading and the wake's points.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestEngine.h"
#include "vehicles/boats/Boat.h"
#include "vehicles/boats/BoatFoamGenerator.h"
#include "vehicles/boats/Engine.h"
#include "vehicles/boats/JetSkiController.h"
#include "vehicles/boats/WakeGenerator.h"
#include "vehicles/game/WaterHeightCalculator.h"

using engine::GameObject;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;
using engine::testing::TestEngine;

namespace {

// A jet ski with one buoyancy point at a chosen height. Gravity is off and the water is flat at 0,
// so pointY alone decides whether the point is under water: -0.5 is below the surface, 0.5 above
// it.
struct JetSki {
  Ref<Rigidbody> body;
  Ref<JetSkiController> ski;
  Ref<WaterHeightCalculator> water;
  explicit JetSki(float pointY = 0) {
    auto& go = GameObject::Create("Jet Ski");
    body = go.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    water = go.AddComponent<WaterHeightCalculator>();
    water->waveAmplitude = 0;  // flat water at 0
    ski = go.AddComponent<JetSkiController>();
    auto& point = GameObject::Create("Buoyancy Point");
    point.transform().SetParent(&go.transform(), false);
    point.transform().SetLocalPosition({0, pointY, 0});
    ski->buoyancyPoint = Ref<engine::Transform>(point.transform());
  }
};

}  // namespace

TEST(JetSkiController, ThrottleRampsUpOverFiveSecondsAndReleaseOrReverseResetsIt) {
  TestEngine t;
  JetSki j(1);  // above the water: no buoyancy
  t.Step();
  EXPECT_FLOAT_EQ(j.body->drag(), 3);
  // 125 steps of 0.02 s are 2.5 s, half of the five-second ramp, so the acceleration is half of
  // its top value of 50.
  for (int i = 0; i < 125; ++i) j.ski->Step(1, 0, 0.02f);  // 2.5 s
  EXPECT_NEAR(j.ski->currentAcceleration, 25, 1e-3);
  j.ski->Step(0, 0, 0.02f);
  EXPECT_EQ(j.ski->currentAcceleration, 0);
  // The ramp time has to go back to zero as well, or the next press would carry on from where the
  // last one stopped.
  EXPECT_EQ(j.ski->throttleTime, 0);
  j.ski->Step(-1, 0, 0.02f);
  EXPECT_EQ(j.ski->currentAcceleration, 0);
  // Ten seconds is twice the ramp, which shows that the value stays at 50 and does not grow on.
  for (int i = 0; i < 500; ++i) j.ski->Step(1, 0, 0.02f);
  EXPECT_NEAR(j.ski->currentAcceleration, 50, 1e-3);
}

TEST(JetSkiController, SpeedIsCappedAndBuoyancyPushesOnlyBelowTheSurface) {
  TestEngine t;
  JetSki deep(-0.5f), high(0.5f);
  high.body->transform().SetPosition({10, 0, 0});
  t.Step();
  // Clears what the first frame may have added, so that the velocities read below come from the
  // Step calls and the one physics step after them.
  deep.body->SetVelocity({});
  high.body->SetVelocity({});
  deep.ski->Step(0, 0, 0.02f);
  high.ski->Step(0, 0, 0.02f);
  t.Step();  // the queued accelerations act in the physics step
  EXPECT_GT(deep.body->velocity().y, 0);
  EXPECT_NEAR(high.body->velocity().y, 0, 1e-5);
  // Twice the cap. No engine frame runs before the check, so Step itself has to cut the velocity
  // to 20.
  deep.body->SetVelocity({0, 0, 40});
  deep.ski->Step(0, 0, 0.02f);
  EXPECT_NEAR(deep.body->velocity().magnitude(), 20, 1e-3);
}

namespace {

// A boat with its outboard engine on a child object and a camera of its own. The boat stays
// inactive until the engine point, the engine and the camera are assigned, so its components are
// first enabled with those references in place.
struct Hull {
  Ref<Rigidbody> body;
  Ref<Boat> boat;
  Ref<Engine> engine;
  Ref<engine::Camera> cam;
  explicit Hull(float engineY) {
    auto& go = GameObject::Create("Boat");
    go.SetActive(false);
    body = go.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto& motor = GameObject::Create("Engine");
    motor.transform().SetParent(&go.transform(), false);
    engine = motor.AddComponent<Engine>();
    engine->enginePosition = {0, engineY, -2};
    boat = go.AddComponent<Boat>();
    boat->engine = engine;
    cam = GameObject::Create("Boat Camera").AddComponent<engine::Camera>();
    boat->cam = cam;
    go.SetActive(true);
  }
};

}  // namespace

TEST(Engine, DrivesWhileItsPointIsUnderTheSurfaceOrJustAboveIt) {
  // The heights bracket the limit: 0.05 above the surface still drives, 0.15 does not, and -0.3 is
  // plainly under. Each case gets a new engine and boat, so no speed carries over.
  for (const auto& [y, drives] : {std::pair{0.05f, true}, std::pair{0.15f, false}, std::pair{-0.3f, true}}) {
    TestEngine t;
    Hull h(y);
    t.Step();  // one physics step measures the engine's depth
    h.body->SetVelocity({});
    h.engine->Accelerate(1);
    t.Step();
    EXPECT_EQ(h.body->velocity().z > 0.1f, drives) << y;
  }
}

TEST(Engine, DisableAndReEnableKeepsMeasuringTheEnginePoint) {
  TestEngine t;
  Hull h(-0.5f);
  t.Step();
  h.engine->SetEnabled(false);
  h.engine->SetEnabled(true);
  // The engine point has no sideways offset, so its x can only read 5 if it was measured again
  // after the re-enable; a stale point would still read 0.
  h.body->transform().SetPosition({5, 0, 0});
  t.Step();
  EXPECT_NEAR(h.engine->_point.x, 5, 1e-3);
  EXPECT_TRUE(h.engine->Immersed());
}

TEST(Boat, TheCameraSettlesAtEightyDegreesAtRestAndWidensWithSpeed) {
  TestEngine t;
  Hull h(0);
  // Starts well away from the resting angle, so reaching 80 within 250 frames shows that the
  // camera moves there by itself.
  h.cam->SetFieldOfView(60);
  t.StepSeconds(5);
  EXPECT_NEAR(h.cam->fieldOfView(), 80, 0.05f);
  // The expected angles fit 80 plus a tenth of the speed: 200 gives 100 and 100 gives 90.
  EXPECT_FLOAT_EQ(Boat::TargetFieldOfView(200), 100);
  EXPECT_FLOAT_EQ(Boat::TargetFieldOfView(100), 90);
}

TEST(Boat, SetupWithoutAPlayerLayerLeavesTheCameraLayerAndSaysSo) {
  TestEngine t;
  Hull h(0);
  // A layer set by hand, so that an untouched camera can be told from one that was put on another
  // layer. The 7 passed to Setup becomes part of the layer name it looks for, "Player7".
  h.cam->gameObject().SetLayer(5);
  h.boat->Setup(7, true, {});
  EXPECT_EQ(h.cam->gameObject().layer(), 5);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "Boat: no layer \"Player7\"; the camera keeps its layer"));
}

TEST(Boat, ColorizePaintsBothLiveryColoursOnHullAndEngine) {
  TestEngine t;
  Hull h(0);
  Ref<engine::MeshRenderer> hull = h.boat->gameObject().AddComponent<engine::MeshRenderer>();
  // Hull adds no renderer, so the test brings one with a material of its own; the first colour
  // goes to _Color1 and the second to _Color2.
  hull->SetMaterial(std::make_shared<engine::Material>());
  h.boat->boatRenderer = hull;
  h.boat->Colorize(engine::Color::red, engine::Color::blue);
  EXPECT_EQ(hull->material()->GetColor("_Color1"), engine::Color::red);
  EXPECT_EQ(hull->material()->GetColor("_Color2"), engine::Color::blue);
}

TEST(BoatFoamGenerator, HeadingRotationIsSignedSoLeftAndRightDoNotMirror) {
  using engine::Mathf;
  // The angle is measured from +z and grows towards +x. An unsigned angle would give half of PI
  // for both right and left, and the sign is what tells them apart.
  EXPECT_NEAR(BoatFoamGenerator::HeadingRotation({0, 0, 1}), 0, 1e-5);
  EXPECT_NEAR(BoatFoamGenerator::HeadingRotation({1, 0, 0}), Mathf::PI / 2, 1e-5);
  EXPECT_NEAR(BoatFoamGenerator::HeadingRotation({-1, 0, 0}), -Mathf::PI / 2, 1e-5);
  // A heading straight up has no direction on the ground, and the result is then 0.
  EXPECT_NEAR(BoatFoamGenerator::HeadingRotation({0, 1, 0}), 0, 1e-5);
}

namespace {

// A boat with one wake whose origin is off the centre line. The wake is added while the object is
// inactive, so it is already there when the generator is first enabled.
struct WakeBoat {
  Ref<WakeGenerator> wake;
  explicit WakeBoat() {
    auto& go = GameObject::Create("Boat");
    go.SetActive(false);
    wake = go.AddComponent<WakeGenerator>();
    Wake w;
    w.origin = {1, 0, -2};
    wake->wakes.push_back(w);
    go.SetActive(true);
  }
  WakeLine& line(int i) { return wake->wakes[0].lines[i]; }
};

}  // namespace

TEST(WakeGenerator, BothLinesArriveOverTwoFramesAndTheirPointsDriftOutwardsAndExpire) {
  TestEngine t;
  WakeBoat b;
  // Enabling makes the first line at once; the second comes with the next frame.
  ASSERT_EQ(b.wake->wakes[0].lines.size(), 1u);
  t.Step();
  ASSERT_EQ(b.wake->wakes[0].lines.size(), 2u);
  t.Step();
  // A copy of the position, to compare with the same point a second later. The boat stands still,
  // so the last point is expected to remain the last.
  const Vector3 first = b.line(1).points.back().pos;
  EXPECT_NEAR(first.y, 0, 1e-6);
  EXPECT_NEAR(b.line(1).points.back().dir.x, 1, 1e-6);
  EXPECT_NEAR(b.line(0).points.back().dir.x, -1, 1e-6);
  t.StepSeconds(1);
  EXPECT_NEAR(b.line(1).points.back().pos.x - first.x, 3, 0.1f);  // 3 units a second
  t.StepSeconds(5);
  // Points age a frame at a time, so one may pass maxAge by up to 0.02 s before it goes; the rest
  // of the margin is for rounding.
  for (auto& p : b.line(1).points) EXPECT_LE(p.age, b.wake->maxAge + 0.03f);
  // The renderer draws one position more than the points stored.
  EXPECT_EQ(b.line(1).lineRenderer->positionCount(), static_cast<int>(b.line(1).points.size()) + 1);
}

TEST(WakeGenerator, AtTenUnitsASecondAboutTwentyPointsASecondAndAtMostOneAFrame) {
  TestEngine t;
  WakeBoat b;
  t.Step(2);
  auto& hull = b.wake->transform();
  const std::size_t before = b.line(0).points.size();
  std::size_t drops = 0;
  for (int i = 0; i < 50; ++i) {
    // 0.2 units in a 0.02 s frame is 10 units a second. The 50 frames cover 10 units, so 20 points
    // means one about every half unit.
    hull.SetPosition(hull.position() + Vector3{0, 0, 0.2f});
    const std::size_t n = b.line(0).points.size();
    t.Step();
    // Both sizes are unsigned, so the difference is a count of new points only while none expires
    // during the run.
    const std::size_t added = b.line(0).points.size() - n;
    EXPECT_LE(added, 1u);
    drops += added;
  }
  (void)before;
  EXPECT_NEAR(static_cast<int>(drops), 20, 5);
}

TEST(WakeGenerator, AReEnabledWakeIsDrawnAgain) {
  TestEngine t;
  WakeBoat b;
  t.Step(2);
  // This Ref does not keep the renderer alive: it tests false once the object is destroyed, which
  // the last check relies on.
  const Ref<engine::LineRenderer> first = b.line(0).lineRenderer;
  b.wake->SetEnabled(false);
  // Put away, not destroyed: hidden, and no new line objects on the next enable.
  t.Step();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(b.wake->_lrs.size(), 2u);
  b.wake->SetEnabled(true);
  ASSERT_EQ(b.wake->wakes[0].lines.size(), 2u) << "both lines back at once";
  // The same pointer shows that the hidden renderer is used again and not replaced by a new one.
  EXPECT_EQ(b.line(0).lineRenderer.get(), first.get());
  EXPECT_TRUE(b.line(0).points.empty()) << "the old wake is not drawn again";
  t.Step(2);
  EXPECT_EQ(b.wake->_lrs.size(), 2u);
  EXPECT_GT(b.line(0).lineRenderer->positionCount(), 0);
  // Destroying the boat takes its lines with it.
  Destroy(b.wake->gameObject());
  t.Step();
  EXPECT_FALSE(first);
}
