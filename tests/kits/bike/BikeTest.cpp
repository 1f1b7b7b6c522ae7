// The bike kit: a two-wheeler that stays up, leans into turns and answers the controls only
// while it has them; its camera watches from the chosen view point.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "kits/bike/BikeCamera.h"
#include "kits/bike/BikeControl.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

void Ground() {
  GameObject& go = GameObject::Create("Ground");
  // Half the box's height below zero, so the road surface lies at y = 0.
  go.transform().SetPosition({0, -0.5f, 0});
  go.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
}

// Builds a rideable bike facing +z, with the wheels 0.75 m ahead of and behind the root. It starts
// above the road, so step about a second to let it settle before measuring.
BikeControl& MakeBike(const char* name, const Vector3& at) {
  GameObject& root = GameObject::Create(name);
  root.transform().SetPosition(at);
  BoxCollider& box = root.AddComponent<BoxCollider>();
  box.SetSize({0.4f, 0.7f, 1.8f});
  box.SetCenter({0, 0.15f, 0});
  BikeControl& bike = root.AddComponent<BikeControl>();
  auto wheel = [&](const char* n, float z) {
    GameObject& w = GameObject::Create(n);
    w.transform().SetParent(&root.transform(), false);
    w.transform().SetLocalPosition({0, -0.25f, z});
    WheelCollider& c = w.AddComponent<WheelCollider>();
    c.SetRadius(0.33f);
    c.SetSuspensionDistance(0.15f);
    c.SetSuspensionSpring({18000, 2200, 0.5f});
    return Ref<WheelCollider>(c);
  };
  bike.frontWheel = wheel("Front", 0.75f);
  bike.rearWheel = wheel("Rear", -0.75f);
  for (int i = 0; i < 3; ++i) {
    GameObject& vp = GameObject::Create("View " + std::to_string(i));
    vp.transform().SetParent(&root.transform(), false);
    // Spread 1.5 m apart sideways, at x = 0, 1.5 and 3, so that a camera at the wrong view point
    // is clearly off.
    vp.transform().SetLocalPosition({i * 1.5f, 2, -5});
    bike.bikeSettings.viewPoints.emplace_back(vp.transform());
  }
  Rigidbody& rb = root.AddComponent<Rigidbody>();
  rb.SetMass(220);
  rb.SetCenterOfMass({0, -0.1f, 0});
  return bike;
}

}  // namespace

TEST(BikeKit, RidesUprightAndLeansIntoATurnWithoutFalling) {
  engine::testing::TestEngine t;
  Ground();
  BikeControl& bike = MakeBike("Bike", {0, 0.9f, 0});
  bike.maxSpeed = 50;
  t.StepSeconds(1);
  kit::vin::SetAxis("Vertical", 1);
  t.StepSeconds(6);
  EXPECT_GT(bike.speed(), 45);
  // The half unit over maxSpeed leaves room for a small overshoot.
  EXPECT_LT(bike.speed(), 50.5f);
  EXPECT_LT(std::fabs(bike.lean()), 3);
  EXPECT_GT(bike.transform().up().y, 0.99f);
  float mostLean = 0;
  kit::vin::SetAxis("Horizontal", 1);
  for (int i = 0; i < 150; ++i) {
    t.Step();
    mostLean = std::max(mostLean, bike.lean());

    // An up.y of 0.7 is a tilt of about 45 degrees, from leaning and pitching together. Checked at
    // each step, since a bike that fell and rose again would pass a check at the end.
    ASSERT_GT(bike.transform().up().y, 0.7f) << "fell over at step " << i;
  }
  EXPECT_GT(mostLean, 5) << "leans to the right in a right turn";
  // For a level heading, below 0.5 means more than 60 degrees away from the +z it started on.
  EXPECT_LT(bike.transform().forward().z, 0.5f) << "turned well to the right";
  kit::vin::SetAxis("Horizontal", 0);
  // The axes keep their values until they are set again, so steering and throttle are let go
  // before braking.
  kit::vin::SetAxis("Vertical", 0);
  kit::vin::SetButtonDown("BikeBrake");
  EXPECT_TRUE(t.RunUntil([&] { return bike.speed() < 1; }, 600));
  kit::vin::SetButtonUp("BikeBrake");
  t.StepSeconds(2);
  EXPECT_GT(bike.transform().up().y, 0.99f) << "stands when stopped";
}

TEST(BikeKit, OnlyABikeWithActiveControlAnswersTheControls) {
  engine::testing::TestEngine t;
  Ground();
  BikeControl& ridden = MakeBike("Ridden", {-3, 0.9f, 0});
  BikeControl& parked = MakeBike("Parked", {3, 0.9f, 0});
  parked.activeControl = false;
  t.StepSeconds(1);
  const Vector3 p0 = parked.transform().position(), r0 = ridden.transform().position();
  // The virtual axes are shared by both bikes, so activeControl is the only thing that can keep
  // the parked one still.
  kit::vin::SetAxis("Vertical", 1);
  kit::vin::SetAxis("Horizontal", 0.5f);
  t.StepSeconds(3);
  EXPECT_GT((ridden.transform().position() - r0).magnitude(), 10);
  EXPECT_LT((parked.transform().position() - p0).magnitude(), 0.05f);
  EXPECT_EQ(parked.throttle, 0);
  EXPECT_GT(parked.transform().up().y, 0.99f);
}

TEST(BikeKit, TheCameraWatchesFromTheChosenViewPointAndCyclesThem) {
  engine::testing::TestEngine t;
  Ground();
  BikeControl& bike = MakeBike("Bike", {0, 0.9f, 0});
  BikeCamera& cam = GameObject::Create("BikeCam").AddComponent<BikeCamera>();
  cam.target = Ref<Transform>(bike.transform());
  cam.viewPoints = bike.bikeSettings.viewPoints;
  // Start on the middle view, so that the two switches below go from 1 to 2 and then wrap to 0.
  cam.viewSwitchCount = 1;
  t.StepSeconds(2);
  EXPECT_LT((cam.transform().position() - cam.viewPoints[1]->position()).magnitude(), 0.05f);
  // The camera aims one metre above the bike's origin; a dot product over 0.99 allows about 8
  // degrees of error.
  const Vector3 toBike = (bike.transform().position() + Vector3::up - cam.transform().position()).normalized();
  EXPECT_GT(Vector3::Dot(cam.transform().forward(), toBike), 0.99f);
  cam.SwitchView();
  cam.SwitchView();
  EXPECT_EQ(cam.viewSwitchCount, 0) << "after the last view point comes the first";
}
