// The vehicle camera pieces: the chase camera's speed rule and obstacle ray, the per-car camera
// settings with a parked car beside the driven one, the orbit round its target, the drag pad's
// own finger, the auto switcher's tour and the single direction pointer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "kits/carphysics/Camera.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "kits/camrig/CameraRig.h"
#include "vehicles/game/CameraAutoSwitcher.h"
#include "vehicles/game/CameraControll.h"
#include "vehicles/game/CarCamera.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/InputBasedCameraController.h"
#include "vehicles/game/VehicleNavigation.h"

using namespace engine;

namespace {

// A car and its chase camera. The car gets a collider and a layer of its own, so the obstacle ray
// could hit it unless layer 30 is ignored. The engine is declared first because the other members
// need it while they are created.
struct Chase {
  engine::testing::TestEngine t;
  GameObject& car = GameObject::Create("Car");
  Rigidbody& body = car.AddComponent<Rigidbody>();
  CarCamera& cam;
  Chase() : cam(GameObject::Create("Chase").AddComponent<CarCamera>()) {
    car.SetLayer(30);
    car.AddComponent<BoxCollider>();
    body.SetUseGravity(false);
    cam.gameObject().AddComponent<Camera>();
    cam.target = Ref<Transform>(car.transform());
  }
  // The velocity is set again before each frame, so drag can't wear it down and the camera settles
  // for one steady speed.
  void Drive(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      body.SetVelocity({0, 0, speed});
      t.Step();
    }
  }
  // Measured from the point the camera looks from, height above the car, not from the car's own
  // position.
  float Distance() const {
    Vector3 d = cam.transform().position() - (car.transform().position() + Vector3::up * cam.height);
    return d.magnitude();
  }
};

}  // namespace

TEST(ChaseCarCamera, WidensWithSpeedAndTrailsBehindTheTravel) {
  struct Row {
    float speed, fov, distance;
  };
  // Both values run linearly up to speed 70 and then stay. Halfway, at 35, the view is 55 + 17 / 2
  // = 63.5 and the distance 17.5 - 35 / 70 = 17. At 90 the result is the same as at 70.
  for (const Row& r : {Row{0, 55, 17.5f}, Row{35, 63.5f, 17.0f}, Row{70, 72, 16.5f}, Row{90, 72, 16.5f}}) {
    Chase c;
    c.Drive(r.speed, 60);
    SCOPED_TRACE(r.speed);
    EXPECT_NEAR(c.cam.GetComponent<Camera>()->fieldOfView(), r.fov, 0.05);
    EXPECT_NEAR(c.Distance(), r.distance, 0.05);
    EXPECT_LT(c.cam.transform().position().z, c.car.transform().position().z);  // behind
  }
}

TEST(ChaseCarCamera, ABuildingPullsItInUnlessItsLayerIsIgnored) {
  for (bool ignoreAll : {true, false}) {
    Chase c;
    // A mask of -1 has every bit set, so all layers are ignored, the building's too. The other
    // mask ignores only the car's layer.
    c.cam.ignoreLayers = ignoreAll ? -1 : (1 << 30);  // the car itself never pulls it in
    GameObject& wall = GameObject::Create("Building");
    // The wall is 1 deep, so its near face is at -10 + 0.5 = -9.5. After 30 frames at speed 10 the
    // car is near z = 6 and the camera would sit near -11.4, behind the wall.
    wall.transform().SetPosition({0, 1, -10});
    wall.AddComponent<BoxCollider>().SetSize({20, 10, 1});
    c.t.Step();
    c.Drive(10, 30);
    SCOPED_TRACE(ignoreAll);
    if (ignoreAll) EXPECT_NEAR(c.Distance(), 17.5f - 10 / 70.0f, 0.05);
    else EXPECT_NEAR(c.cam.transform().position().z, -9.5f, 0.05);  // on the wall's face
  }
}

TEST(CarCameraSettings, OnlyTheFollowedCarKeepsItsValuesOnTheCamera) {
  engine::testing::TestEngine t;
  auto& cam = GameObject::Create("Car Camera").AddComponent<kit::car::Camera>();
  auto& driven = cartest::MakeCar("Driven", {0, 1, 0});
  auto& parked = cartest::MakeCar("Parked", {10, 1, 0});
  auto& drivenSettings = driven.gameObject().AddComponent<CarCameraSettings>();
  drivenSettings.cameraDistance = 7;
  drivenSettings.cameraHeight = 2.5f;
  // If each car simply wrote its values every frame, this one would write last and win. The test
  // holds only if a car first checks that the camera follows it.
  auto& parkedSettings = parked.gameObject().AddComponent<CarCameraSettings>();  // created later: runs later
  parkedSettings.cameraDistance = 12;
  parkedSettings.cameraHeight = 4;
  cam.SetTarget(driven.gameObject());
  t.Step(3);
  EXPECT_EQ(drivenSettings.carCam.get(), &cam);
  EXPECT_FLOAT_EQ(cam.thirdPersonDistance, 7);
  EXPECT_FLOAT_EQ(cam.thirdPersonHeight, 2.5f);
  // Applied on purpose (the switcher, the hero entering) it takes over at once.
  cam.SetTarget(parked.gameObject());
  // Changing the target and applying the settings are separate calls; the second copies the parked
  // car's values to the camera at once.
  parkedSettings.ApplyCameraSettings();
  t.Step();
  EXPECT_FLOAT_EQ(cam.thirdPersonDistance, 12);
  CarCameraSettings::SetCameraDistance(9);  // through the first one created
  EXPECT_FLOAT_EQ(cam.thirdPersonDistance, 9);
}

// The camera is looked up once for every car made after it; a camera that goes (a new scene)
// is never handed out again, and its successor is found.
TEST(CarCameraSettings, CarsMadeLaterFindTheCameraOfTheirOwnScene) {
  // The second round has a new engine and a new camera, so a reference kept from the first round
  // would fail the comparison.
  for (int scene = 0; scene < 2; ++scene) {
    SCOPED_TRACE(scene);
    engine::testing::TestEngine t;
    auto& cam = GameObject::Create("Car Camera").AddComponent<kit::car::Camera>();
    t.Step();
    // Two cars for each scene: the first makes the lookup necessary, and the second must get the
    // same camera from it.
    for (int i = 0; i < 2; ++i) {
      auto& car = cartest::MakeCar("Copy", {i * 10.0f, 1, 0});
      auto& settings = car.gameObject().AddComponent<CarCameraSettings>();
      t.Step();
      EXPECT_EQ(settings.carCam.get(), &cam);
    }
  }
}

TEST(CameraControll, OrbitsItsTargetAndClampsPitchAndZoom) {
  engine::testing::TestEngine t;
  GameObject& target = GameObject::Create("Display Car");
  target.transform().SetPosition({100, 0, 40});
  auto& orbit = GameObject::Create("Orbit").AddComponent<CameraControll>();
  orbit.target = Ref<Transform>(target.transform());
  // The component moves its own object, so its position can be compared with the target directly.
  orbit.cam = Ref<Transform>(orbit.transform());
  orbit.cameraSpeed = 50;  // settles within a frame
  t.Step(5);
  orbit.x = 30;
  orbit.y = 100;
  t.Step(5);
  // The clamped pitch is written back to the field, so 100 reads as 80 and later drags start from
  // the limit.
  EXPECT_FLOAT_EQ(orbit.y, 80);
  // Whatever the angles are, the camera must stay on a sphere round the target with the radius
  // distance.
  EXPECT_NEAR(Vector3::Distance(orbit.transform().position(), target.transform().position()), orbit.distance, 1e-3);
  orbit.distance = 4;
  t.Step(5);
  // Zoom is clamped in the same way: 4 is raised to the minimum of 5, both in the field and in the
  // real position.
  EXPECT_FLOAT_EQ(orbit.distance, 5);
  EXPECT_NEAR(Vector3::Distance(orbit.transform().position(), target.transform().position()), 5, 1e-3);
}

TEST(InputBasedCameraController, OnlyTheFingerThatPressedThePadTurnsIt) {
  engine::testing::TestEngine t;
  auto& pad = GameObject::Create("Drag Panel").AddComponent<InputBasedCameraController>();
  // The mode must be chosen before the touches arrive, since this test is about following one
  // finger by its id.
  pad.controlMode = InputBasedCameraController::ControlMode::TouchPad;
  t.Step();
  // Finger 0 elsewhere, finger 1 on the pad; finger 0 lifts and a new one takes its id.
  Input::QueueTouch(10, TouchPhase::Began, 100, 100);
  t.Step();
  Input::QueueTouch(11, TouchPhase::Began, 600, 300);
  t.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  PointerEventData down;
  // Pointer 1 is the second finger down, the one queued as 11. The pad must keep to this id and
  // not to the first touch in the list.
  down.pointerId = 1;
  down.position = {600, 300};
  pad.OnPointerDown(down);
  Input::QueueTouch(10, TouchPhase::Ended, 100, 100);
  // Two frames let the ended touch leave the list, so that its id is free for the next finger.
  t.Step(2);
  Input::QueueTouch(12, TouchPhase::Began, 100, 100);
  t.Step();
  // The reference yaw is read after all presses, so only the drags below can change it.
  const float yaw0 = pad.transform().localEulerAngles().y;
  for (int i = 0; i < 5; ++i) {  // the other finger drags
    // This finger travels 100 pixels, as far as the pad's own finger does below, so the two
    // results differ only by which finger moved.
    Input::QueueTouch(12, TouchPhase::Moved, 100 + 20.0f * (i + 1), 100);
    t.Step();
  }
  EXPECT_NEAR(pad.transform().localEulerAngles().y, yaw0, 1e-4);
  for (int i = 0; i < 5; ++i) {  // the pad's finger drags
    Input::QueueTouch(11, TouchPhase::Moved, 600 + 20.0f * (i + 1), 300);
    t.Step();
  }
  EXPECT_GT(std::abs(pad.transform().localEulerAngles().y - yaw0), 1.0f);
  PointerEventData up = down;
  pad.OnPointerUp(up);
  EXPECT_FALSE(pad.isTouching);
  // An id of -1 means that no finger holds the pad; 0 couldn't serve, as it is a real id.
  EXPECT_EQ(pad.touchId, -1);
}

TEST(InputBasedCameraController, PitchIsClamped) {
  engine::testing::TestEngine t;
  auto& look = GameObject::Create("Look").AddComponent<InputBasedCameraController>();
  look.ApplyRotation(0, 500);
  EXPECT_FLOAT_EQ(look.rotationY, 60);
  // From 60 a change of -1000 goes far past the other side and stops at -60, so the limit applies
  // to the sum and not to the input.
  look.ApplyRotation(0, -1000);
  EXPECT_FLOAT_EQ(look.rotationY, -60);
}

TEST(VehicleNavigation, ASecondPointerRemovesItselfAndTheFirstPointsSideways) {
  engine::testing::TestEngine t;
  auto& first = GameObject::Create("Pointer").AddComponent<VehicleNavigation>();
  GameObject& second = GameObject::Create("Pointer 2");
  second.AddComponent<VehicleNavigation>();
  GameObject& goal = GameObject::Create("Goal");
  goal.transform().SetPosition({0, 0, 20});
  first.target = Ref<Transform>(goal.transform());
  // The Ref is taken before the step because the plain reference is no longer usable once the
  // object has destroyed itself.
  Ref<GameObject> secondRef(second);
  t.Step(2);
  EXPECT_FALSE(secondRef);
  // The one created first keeps the shared instance; the second may not replace it or clear it on
  // its way out.
  EXPECT_EQ(VehicleNavigation::instance.get(), &first);
  // Looking at +Z and turned a further 90 degrees: its forward is +X.
  EXPECT_NEAR(first.transform().forward().x, 1, 1e-3);
}

// A tour raises one camera's Priority to 10 and drops the previous one to 0, and the Brain blends
// the lens to whichever is highest. The next switch waits for the blend and then a short pause.
TEST(CameraAutoSwitcher, ToursThreeCamerasAfterEachBlendAndStaysOnTheLast) {
  engine::testing::TestEngine t;
  GameObject& lens = GameObject::Create("Camera");
  lens.AddComponent<Camera>();
  auto& brain = lens.AddComponent<kit::rig::Brain>();
  auto& tour = GameObject::Create("Tour").AddComponent<CameraAutoSwitcher>();
  tour.brain = Ref<kit::rig::Brain>(brain);
  for (int i = 0; i < 3; ++i) {
    GameObject& go = GameObject::Create("Shot " + std::to_string(i));
    // The shots stand at x = 0, 10 and 20, so the lens position alone tells which one is live.
    go.transform().SetPosition({i * 10.0f, 5, 0});
    tour.cameras.emplace_back(go.AddComponent<kit::rig::VirtualCamera>());
  }
  t.Step(2);
  EXPECT_EQ(tour.cameras[0]->Priority, 10);
  EXPECT_EQ(tour.cameras[1]->Priority, 0);
  t.StepSeconds(2.4);  // the blend (2 s) and most of the pause
  EXPECT_EQ(tour.currentCamIndex, 0);
  // The switch falls in this short window: about 2.44 s had passed before it and 2.64 s after it.
  t.StepSeconds(0.2);
  EXPECT_EQ(tour.currentCamIndex, 1);
  EXPECT_EQ(tour.cameras[1]->Priority, 10);
  EXPECT_EQ(tour.cameras[0]->Priority, 0);
  // Ten seconds would be enough for several more switches, so finding the third camera live shows
  // that the tour doesn't start over.
  t.StepSeconds(10);
  EXPECT_EQ(tour.cameras[2]->Priority, 10);
  EXPECT_EQ(brain.Live().get(), tour.cameras[2].get());
  EXPECT_NEAR(lens.transform().position().x, 20, 1e-3);
}
