// The upright correction's timing and single lift, tyre grip, the wave height and the missile.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "hero/Hit.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/game/HandleTyreGrip.h"
#include "vehicles/game/Missile.h"
#include "vehicles/game/VehicleRotationHandler.h"
#include "vehicles/game/WaterHeightCalculator.h"

using namespace engine;

// The car hangs at height 50, rolled by 120 degrees and heading 30. The test looks just before the
// one-second mark, just after it, and long after it.
TEST(VehicleRotationHandler, CorrectsAfterOneSecondAirborneAndLiftsOncePerFlight) {
  engine::testing::TestEngine t;
  auto& car = cartest::MakeCar("Rolled Car", {0, 50, 0}, Quaternion::Euler(0, 30, 120));
  car.rigidbody->SetUseGravity(false);  // a long flight with nothing else moving it
  auto& aid = car.gameObject().AddComponent<VehicleRotationHandler>();
  // The start pose is read after the first frame, so start-up effects don't count as a correction.
  t.Step();
  const float y0 = car.transform().position().y;
  const Quaternion r0 = car.transform().rotation();
  // About 0.92 s in the air so far, still under the limit, so neither the turn nor the lift may
  // have begun.
  t.StepSeconds(0.9);
  EXPECT_LT(Quaternion::Angle(car.transform().rotation(), r0), 0.01f);
  EXPECT_NEAR(car.transform().position().y, y0, 1e-3);
  t.StepSeconds(0.2);
  EXPECT_GT(aid.timeSinceNotGrounded, 1.0f);
  EXPECT_GT(Quaternion::Angle(car.transform().rotation(), r0), 1.0f);
  t.StepSeconds(3);
  // Three more seconds are 150 frames; a lift repeated in each would carry the car far beyond 2
  // units.
  EXPECT_NEAR(car.transform().position().y, y0 + 2, 1e-2);  // lifted once, not every step
  EXPECT_NEAR(car.transform().eulerAngles().y, 30, 0.5f);    // heading kept
  // A dot product above 0.99 means less than about 8 degrees from upright.
  EXPECT_GT(Vector3::Dot(car.transform().up(), Vector3::up), 0.99f);
}

TEST(VehicleRotationHandler, WithoutACarControllerItSaysSoAndDoesNothing) {
  engine::testing::TestEngine t;
  GameObject& box = GameObject::Create("Box");
  box.transform().SetRotation(Quaternion::Euler(0, 0, 90));
  box.AddComponent<VehicleRotationHandler>();
  // Two seconds is well past the one-second delay, so the unchanged roll shows that the correction
  // never ran.
  t.StepSeconds(2);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "VehicleRotationHandler: no car physics controller (car::Controller) on Box"));
  EXPECT_NEAR(box.transform().eulerAngles().z, 90, 1e-3);
}

TEST(HandleTyreGrip, PushesAgainstSidewaysDriftAndPressesDownWithSpeed) {
  engine::testing::TestEngine t;
  GameObject& car = GameObject::Create("Car");
  auto& body = car.AddComponent<Rigidbody>();
  body.SetMass(1200);
  body.SetUseGravity(false);
  auto& grip = car.AddComponent<HandleTyreGrip>();
  grip.tireGrip = 1;
  grip.downforce = 10;
  t.Step();
  body.SetVelocity({2, 0, 10});
  t.Step();
  // The car isn't turned, so its sideways and forward speeds equal world x and z. They still read
  // 2 and 10 after the step because they are sampled before the grip force changes the velocity.
  EXPECT_FLOAT_EQ(grip.xVel, 2);
  EXPECT_FLOAT_EQ(grip.zVel, 10);
  EXPECT_LT(body.velocity().x, 2);
  // Gravity is off, so any downward speed comes from the downforce.
  EXPECT_LT(body.velocity().y, 0);
}

TEST(WaterHeightCalculator, OneTravellingSineWave) {
  engine::testing::TestEngine t;
  auto& water = GameObject::Create("Water").AddComponent<WaterHeightCalculator>();
  EXPECT_NEAR(water.GetWaterHeightAtPosition({0, 0, 0}), 0, 1e-5);
  // No frame has run, so the time part is zero and the height is sin(x): sin(pi / 2) = 1.
  EXPECT_NEAR(water.GetWaterHeightAtPosition({Mathf::PI / 2, 0, 0}), 1, 1e-5);
  // The second component of the direction acts along z, so moving along x no longer changes the
  // height.
  water.waveDirection = {0, 1};
  EXPECT_NEAR(water.GetWaterHeightAtPosition({Mathf::PI / 2, 0, 0}), 0, 1e-5);
  t.StepSeconds(Mathf::PI / 2);
  // Time adds to the phase, so after pi / 2 seconds the crest reaches the origin. The wider
  // tolerance covers rounding to whole 0.02 s frames.
  EXPECT_NEAR(water.GetWaterHeightAtPosition({0, 0, 0}), 1, 2e-2);
}

namespace {

// A missile at the origin that flies along +z, the axis on which Target places its boxes. The hit
// text and the impact effect are inactive templates.
struct MissileRange {
  engine::testing::TestEngine t;
  GameObject& report = GameObject::Create("Hit Text");
  GameObject& impact = GameObject::Create("Impact");
  Missile& missile = GameObject::Create("Missile").AddComponent<Missile>();

  MissileRange() {
    report.AddComponent<Hit>();
    report.SetActive(false);
    impact.SetActive(false);
    missile.hitReport = Ref<Transform>(report.transform());
    missile.particleHit = Ref<Transform>(impact.transform());
    missile.damage = 25;
    missile.lifespan = 2;
  }
  Ref<Collider> Target(const char* name, float z) {
    GameObject& g = GameObject::Create(name);
    g.transform().SetPosition({0, 0, z});
    return Ref<Collider>(g.AddComponent<BoxCollider>());
  }
  // The hit texts made so far.
  std::vector<Ref<Hit>> Reports() {
    std::vector<Ref<Hit>> out;
    // Passing false leaves out inactive objects, so the hidden template isn't counted as a report.
    for (auto& h : FindObjectsOfType<Hit>(false)) out.push_back(h);
    return out;
  }
};

}  // namespace

TEST(Missile, HitsTheNearerOfTwoTargetsOnItsPathWithTheDamageShown) {
  MissileRange r;
  // One frame covers 500 x 0.02 = 10 units, past both 4 and 8.
  r.missile.speed = 500;  // both targets within the first frame's reach
  auto far = r.Target("Far", 8);
  auto near = r.Target("Near", 4);
  // The far target is listed first, so picking by list order would fail.
  r.missile.enemies = {far, near};
  // The missile destroys itself, so a Ref is taken now to ask later whether it is gone.
  Ref<GameObject> m(r.missile.gameObject());
  r.t.Step(2);
  EXPECT_FALSE(m);
  auto reports = r.Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]->text, "25");
  EXPECT_NEAR(reports[0]->transform().position().z, 4, 1e-4);
  EXPECT_NEAR(reports[0]->transform().position().y, 1.6f, 1e-4);
}

TEST(Missile, SkipsDestroyedTargetsAndWithNoneFliesUntilItsLifespan) {
  MissileRange r;
  r.missile.speed = 10;
  auto gone = r.Target("Gone", 3);
  r.missile.enemies = {gone};
  // The destroyed target stays in the list, and the missile must fly past z = 3 without a report.
  Destroy(gone->gameObject());
  Ref<GameObject> m(r.missile.gameObject());
  r.t.StepSeconds(1);
  EXPECT_TRUE(m);
  EXPECT_NEAR(m->transform().position().z, 10, 0.3);
  // That makes 2.2 s in total, beyond the lifespan of 2.
  r.t.StepSeconds(1.2);
  EXPECT_FALSE(m);
  EXPECT_TRUE(r.Reports().empty());
}
