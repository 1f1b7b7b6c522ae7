// The car kit's AI driver round a loop of lanes, and the car camera's views.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kits/carphysics/AIDriver.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Settings.h"
#include "kits/traffic/Lane.h"
#include "kits/vin/VirtualInput.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::car::Controller;

namespace {

using kit::traffic::Lane;

// Drives a kit car over flat ground in a stepped test engine and reads back position, speed and
// progress. The driver tests set a route and give the car no input of their own; the closed loop
// is sampled at every step, the open route only at its end. The camera test is one sequence, each
// phase starting from the state the one before it left, so its order matters.
void Ground() {
  GameObject& go = GameObject::Create("Ground");
  // The box is 1 m thick, so a centre at -0.5 puts its top face at y = 0.
  go.transform().SetPosition({0, -0.5f, 0});
  go.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
}

// A 100 m square with rounded corners (radius 15) as four lanes, each a side and the corner
// after it; the first side runs along z = -50 towards +X.
std::vector<Ref<kit::traffic::Lane>> SquareLoop() {
  std::vector<Ref<kit::traffic::Lane>> lanes;
  const float h = 50, r = 15;
  for (int side = 0; side < 4; ++side) {
    // Each side is the first one turned a further -90 degrees. Side 0 ends at (50, 0, -35), which
    // is where side 1 starts, so the four lanes join into a closed loop.
    const Quaternion turn = Quaternion::Euler(0, -90.0f * side, 0);
    std::vector<Vector3> pts{turn * Vector3(-h + r, 0, -h), turn * Vector3(h - r, 0, -h)};
    for (int i = 1; i <= 6; ++i) {
      const float a = i / 6.0f * Mathf::PI / 2;
      pts.push_back(turn * Vector3(h - r + r * std::sin(a), 0, -h + r - r * std::cos(a)));
    }
    Lane& l = GameObject::Create("Lane").AddComponent<Lane>();
    l.SetPoints(pts);
    lanes.emplace_back(l);
  }
  return lanes;
}

}  // namespace

TEST(CarAIDriver, DrivesRoundALoopOfLanesAtItsSpeedAndStaysOnTheLine) {
  engine::testing::TestEngine t;
  kit::car::Settings::Reset();
  Ground();
  auto route = SquareLoop();
  Controller& car = cartest::MakeCar("AI Car", {-35, 1, -50}, Quaternion::Euler(0, 90, 0));
  auto& ai = car.gameObject().AddComponent<kit::car::AIDriver>();
  ai.route = route;
  ai.maximumSpeed = 45;
  float top = 0, worst = 0, covered = 0, last = 0;
  for (int i = 0; i < 2500; ++i) {
    t.Step();
    top = std::max(top, car.speed());
    float d = ai.progress() - last;
    // Progress falls back to near zero when a lap ends. On a 370 m route a step from 369 to 1
    // gives -368, and adding the length makes it the 2 m really driven.
    if (d < -ai.routeLength() / 2) d += ai.routeLength();
    covered += d;
    last = ai.progress();
    // The first 101 steps do not count, as the car is dropped from y = 1 and has to get going.
    if (i > 100) {
      // Distance to the square's rounded outline.
      const Vector3 p = car.transform().position();
      // Signed distance from the inner square of half-side 35, which the outline surrounds at 15.
      // Mid-side at z = -50 the pair is (-35, 15) and gives 15; halfway round a corner it is about
      // (10.6, 10.6), again 15.
      const float qx = std::fabs(p.x) - 35, qz = std::fabs(p.z) - 35;
      const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qz, 0.0f) * std::max(qz, 0.0f)) +
                            std::min(std::max(qx, qz), 0.0f);
      worst = std::max(worst, std::fabs(outside - 15));
    }
  }
  EXPECT_TRUE(ai.isDriving());
  EXPECT_GT(covered, 1.2f * ai.routeLength()) << "laps the loop";
  EXPECT_LE(top, 45.5f);
  EXPECT_LT(worst, 1.5f) << "metres off the line at worst";
  EXPECT_NE(Controller::PlayerTarget().get(), &car) << "an AI driver takes no player controls";
}

TEST(CarAIDriver, AnOpenRouteEndsStoppedAtItsEnd) {
  engine::testing::TestEngine t;
  Ground();
  Lane& lane = GameObject::Create("Lane").AddComponent<Lane>();
  lane.SetPoints({{0, 0, 0}, {0, 0, 80}});
  Controller& car = cartest::MakeCar("AI Car", {0, 1, 2});
  auto& ai = car.gameObject().AddComponent<kit::car::AIDriver>();
  ai.route = {Ref<Lane>(lane)};
  ai.loop = false;
  t.StepSeconds(25);
  EXPECT_FALSE(ai.isDriving());
  EXPECT_LT(car.speed(), 0.5f);
  EXPECT_NEAR(car.transform().position().z, 80, 4);
}

TEST(CarCamera, FollowsBehindOrbitsOnADragAndComesBackAfterTwoSeconds) {
  engine::testing::TestEngine t;
  Ground();
  Controller& car = cartest::MakeCar("Car", {0, 1, 0}, Quaternion::Euler(0, 90, 0));
  GameObject& go = GameObject::Create("CarCamera");
  go.AddComponent<engine::Camera>();
  auto& cam = go.AddComponent<kit::car::Camera>();
  cam.thirdPersonDistance = 7;
  cam.thirdPersonHeight = 2.5f;
  cam.SetTarget(car.gameObject());
  t.StepSeconds(1);
  const Vector3 behind = car.transform().position() - car.transform().forward() * 7 + Vector3::up * 2.5f;
  EXPECT_LT((go.transform().position() - behind).magnitude(), 0.1f);

  kit::vin::SetAxis("Mouse X", 10);
  t.Step(3);
  // The axis keeps its value from step to step, so without this the orbit would go on turning.
  kit::vin::SetAxis("Mouse X", 0);
  t.Step();
  EXPECT_NEAR(cam.orbitYaw(), 120, 1e-3f) << "three frames of 10 units at 4 degrees";
  t.StepSeconds(1.5);
  EXPECT_NEAR(cam.orbitYaw(), 120, 1e-3f) << "held while the drag rests";
  t.StepSeconds(2);
  EXPECT_NEAR(cam.orbitYaw(), 0, 1e-3f) << "back behind the car";

  // Cinematic: a spot beside the path, kept until the car is 40 m off.
  cam.ChangeCamera();
  ASSERT_EQ(cam.mode, kit::car::Camera::Mode::Cinematic);
  car.StartEngine();
  car.SetCanControl(true);
  car.throttleInput = 1;
  t.Step();
  const Vector3 spot = cam.cinematicSpot();
  EXPECT_EQ(go.transform().position(), spot);
  ASSERT_TRUE(t.RunUntil([&] { return !(cam.cinematicSpot() == spot); }, 1500));
  EXPECT_GT(Vector3::Distance(spot, car.transform().position()), 39.5f);
  cam.RemoveTarget();
  const Vector3 held = go.transform().position();
  // The car is still under full throttle, so a camera that went on following would move here.
  t.Step(5);
  EXPECT_EQ(go.transform().position(), held) << "no target, no moves";
}
