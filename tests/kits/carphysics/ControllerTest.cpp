// The car kit's controller on our wheel colliders: top speed, brakes and reverse, control,
// the handbrake, and the rule that the player's controls reach one car only.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "kits/carphysics/Settings.h"
#include "kits/vin/VirtualInput.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"

using namespace engine;
using kit::car::Controller;

namespace {

// Top face through the origin, tilted nose-down along +Z by `slope` degrees.
void Ground(float slope = 0) {
  GameObject& go = GameObject::Create("Ground");
  go.transform().SetRotation(Quaternion::Euler(slope, 0, 0));
  // The half-height offset is turned along with the box, so the top face passes through the origin
  // at any slope.
  go.transform().SetPosition(go.transform().rotation() * Vector3(0, -0.5f, 0));
  go.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
}

class CarKit : public ::testing::Test {
 protected:
  // Settings and the player's car are static and outlive a test, so both are cleared to keep one
  // test from steering the next.
  void SetUp() override {
    kit::car::Settings::Reset();
    Controller::ClearPlayerTarget();
  }
  // A car on flat ground, settled on its wheels, engine running, under control.
  Controller& ReadyCar(const char* name = "Car", const Vector3& at = {0, 1, 0}) {
    // Takes no step itself, so a test lets a second pass before it measures. Giving control also
    // makes this the player's car, so with several cars the last call counts.
    Controller& car = cartest::MakeCar(name, at);
    car.StartEngine();
    car.SetCanControl(true);
    return car;
  }
  engine::testing::TestEngine t;
};

// Wheels 2 and 3 are the rear axle. Absolute values are added, so wheels turning in opposite
// directions cannot cancel out to zero.
float RearRPM(const Controller& car) {
  return std::fabs(car.wheels[2].wheelCollider->rpm()) + std::fabs(car.wheels[3].wheelCollider->rpm());
}

}  // namespace

TEST_F(CarKit, FullThrottleNeverTakesTheCarAboveMaxSpeedAndTheGearboxShiftsUp) {
  Ground();
  Controller& car = ReadyCar();
  car.maxSpeed = 70;
  t.StepSeconds(1);
  car.throttleInput = 1;
  float top = 0;
  int topGear = 0;
  for (int i = 0; i < 1200; ++i) {
    t.Step();
    // The peak is kept over the whole run, as a brief overshoot would not show in the final speed.
    top = std::max(top, car.speed());
    topGear = std::max(topGear, car.currentGear());
  }
  EXPECT_GT(top, 65) << "reaches its top speed";
  EXPECT_LE(top, 70.3f);
  EXPECT_GE(topGear, 2);
  EXPECT_GT(car.transform().position().z, 200) << "forward is +Z";
}

TEST_F(CarKit, BrakeStopsARollingCarAndReversesOnlyOnceItStands) {
  Ground();
  Controller& car = ReadyCar();
  t.StepSeconds(1);
  car.throttleInput = 1;
  ASSERT_TRUE(t.RunUntil([&] { return car.speed() > 40; }, 600));
  car.throttleInput = 0;
  car.brakeInput = 1;
  bool stood = false;
  for (int i = 0; i < 400 && !stood; ++i) {
    t.Step();
    // Above 0.45 m/s the car counts as rolling and must stay in a forward gear. The loop ends at
    // the first step at or below that, and running out of its 400 steps fails the test.
    if (car.forwardSpeed() > 0.45f) {
      ASSERT_GE(car.currentGear(), 1) << "reverse while rolling forward at " << car.forwardSpeed() << " m/s";
    } else {
      stood = true;
    }
  }
  ASSERT_TRUE(stood);
  // brakeInput is still 1: the same pedal that stopped the car now drives it backwards.
  t.StepSeconds(3);
  EXPECT_EQ(car.currentGear(), -1);
  EXPECT_LT(car.forwardSpeed(), -1.5f) << "held brake backs the car up";
  EXPECT_LE(car.speed(), car.maxReverseSpeed + 0.3f);
  // Throttle while rolling back brakes first, then drives forward from rest.
  car.brakeInput = 0;
  car.throttleInput = 1;
  // Too short to stop the car, so it must still be in reverse with the throttle acting as a brake;
  // a forward gear is expected only after three more seconds.
  t.Step(3);
  EXPECT_EQ(car.currentGear(), -1);
  t.StepSeconds(3);
  EXPECT_GE(car.currentGear(), 1);
  EXPECT_GT(car.forwardSpeed(), 1);
}

TEST_F(CarKit, WithoutControlOrEngineTheInputsDoNotMoveTheCar) {
  Ground();
  Controller& parked = ReadyCar("Parked", {0, 1, 0});
  parked.SetCanControl(false);
  // The opposite half of the rule: this car has control but no running engine, while the parked
  // one has an engine but no control.
  Controller& off = cartest::MakeCar("EngineOff", {10, 1, 0});
  off.SetCanControl(true);
  t.StepSeconds(1);
  const Vector3 p0 = parked.transform().position(), o0 = off.transform().position();
  for (Controller* c : {&parked, &off}) {
    c->throttleInput = 1;
    c->steerInput = 1;
  }
  t.StepSeconds(4);
  EXPECT_LT((parked.transform().position() - p0).magnitude(), 0.03f);
  EXPECT_LT((off.transform().position() - o0).magnitude(), 0.03f);
  EXPECT_EQ(off.currentGear(), 0);
  // Given control again, the parked car drives.
  parked.SetCanControl(true);
  // The throttle is not written again; the 1 set while the car had no control takes effect now.
  t.StepSeconds(2);
  EXPECT_GT(parked.speed(), 5);
}

TEST_F(CarKit, HandbrakeLocksTheRearWheelsWhileTheFrontOnesRoll) {
  Ground();
  Controller& car = ReadyCar();
  t.StepSeconds(1);
  car.throttleInput = 1;
  ASSERT_TRUE(t.RunUntil([&] { return car.speed() > 40; }, 600));
  car.throttleInput = 0;
  car.handbrakeInput = 1;
  // Few enough steps that the car is still moving: the rear axle must be locked while the front
  // wheels keep turning.
  t.Step(15);
  EXPECT_LT(RearRPM(car), 1.0f);
  EXPECT_GT(std::fabs(car.wheels[0].wheelCollider->rpm()), 50) << "front wheels still turn";
  EXPECT_TRUE(t.RunUntil([&] { return car.speed() < 1; }, 600)) << "a locked axle stops the car";
}

TEST_F(CarKit, AHandbrakedCarStaysPutOnASlopeThatRollsAFreeOneAway) {
  Ground(8);
  // Turned by the same 8 degrees as the ground, so that all four wheels land together.
  Controller& held = cartest::MakeCar("Held", {-4, 1, 0}, Quaternion::Euler(8, 0, 0));
  held.SetCanControl(true);
  held.StartEngine();
  held.handbrakeInput = 1;
  Controller& free = cartest::MakeCar("Free", {4, 1, 0}, Quaternion::Euler(8, 0, 0));
  free.SetEnabled(false);  // the kit leaves its body alone
  t.StepSeconds(1.5);
  // Taken after the cars have landed, so the drop does not count as rolling.
  const Vector3 h0 = held.transform().position(), f0 = free.transform().position();
  t.StepSeconds(10);
  EXPECT_LT((held.transform().position() - h0).magnitude(), 0.01f);
  EXPECT_GT((free.transform().position() - f0).magnitude(), 5.0f);
}

TEST_F(CarKit, PlayerControlsDriveOnlyTheLastCarGivenControlAndOnlyWhileTheCanvasShows) {
  // Maps real keys to the virtual controls; without it the queued W would never reach the canvas.
  kit::vin::KeyMap::Defaults().Apply();
  Ground();
  Controller& earlier = ReadyCar("Earlier", {-5, 1, 0});
  Controller& later = ReadyCar("Later", {5, 1, 0});  // took control last: the player's car
  kit::car::ControlsCanvas& canvas = kit::car::ControlsCanvas::Create();
  t.StepSeconds(1);
  const Vector3 e0 = earlier.transform().position(), l0 = later.transform().position();

  // The key stays down for the rest of the test, so only the canvas being shown or hidden changes
  // what the car gets.
  Input::QueueKey("W", true);
  t.StepSeconds(1);
  EXPECT_LT((later.transform().position() - l0).magnitude(), 0.05f) << "no canvas shown, no player input";
  canvas.gameObject().SetActive(true);
  t.StepSeconds(2);
  EXPECT_GT(later.speed(), 10);
  EXPECT_FLOAT_EQ(later.throttleInput, 1);
  EXPECT_LT((earlier.transform().position() - e0).magnitude(), 0.05f) << "a car that kept control ignores the keys";
  EXPECT_EQ(earlier.throttleInput, 0);

  // Hidden again: the car is left with its pedals released.
  canvas.gameObject().SetActive(false);
  t.Step();
  EXPECT_EQ(later.throttleInput, 0);
  // The release takes two steps to get through: the first clears throttleInput, the second the
  // throttle the car applies.
  t.Step();
  EXPECT_EQ(later.appliedThrottle(), 0);
}

namespace {
// Game code holding a car still from its own frame call (a finish line, say).
class HoldBrake : public engine::Behaviour {
  ENGINE_COMPONENT(HoldBrake, engine::Behaviour)
 public:
  Ref<Controller> car;
  // Overwrites the pedals in every frame. For this to win, the player's input must be written
  // before Update and the car must use the values after it.
  void Update() override {
    car->throttleInput = 0;
    car->handbrakeInput = 1;
  }
};
}  // namespace

TEST_F(CarKit, AWriteByGameCodeInTheFrameWinsOverThePlayersKeys) {
  kit::vin::KeyMap::Defaults().Apply();
  Ground();
  Controller& car = ReadyCar();
  kit::car::ControlsCanvas::Create().gameObject().SetActive(true);
  GameObject::Create("Finish").AddComponent<HoldBrake>().car = Ref<Controller>(car);
  t.StepSeconds(1);
  const Vector3 p0 = car.transform().position();
  Input::QueueKey("W", true);
  t.StepSeconds(2);
  // Checks the applied value, as throttleInput alone would not show which write reached the car.
  EXPECT_EQ(car.appliedThrottle(), 0);
  EXPECT_LT((car.transform().position() - p0).magnitude(), 0.05f);
}

TEST_F(CarKit, TheCanvasSteersByTheChosenControlType) {
  kit::car::ControlsCanvas& canvas = kit::car::ControlsCanvas::Create();
  canvas.gameObject().SetActive(true);
  struct Case {
    int type;
    bool buttons, wheel, joystick;
  };
  // Type 1 shows none of the three steering widgets.
  for (const Case& c : {Case{0, true, false, false}, Case{1, false, false, false}, Case{2, false, true, false},
                        Case{3, false, false, true}}) {
    kit::car::Settings::mobileControlType = c.type;
    // The setting is a plain static, and the canvas picks it up in its next frame.
    t.Step();
    EXPECT_EQ(canvas.steeringButtons->activeSelf(), c.buttons) << c.type;
    EXPECT_EQ(canvas.steeringWheelObject->activeSelf(), c.wheel) << c.type;
    EXPECT_EQ(canvas.joystick->activeSelf(), c.joystick) << c.type;
  }
  // Steering buttons count in their own mode only; the axis in every mode.
  kit::vin::SetButtonDown("SteerLeft");
  kit::vin::SetAxis("Horizontal", 0.25f);
  kit::car::Settings::mobileControlType = 0;
  t.Step();
  // The left button gives -1 and the axis adds 0.25, so the sum is -0.75.
  EXPECT_FLOAT_EQ(canvas.Read().steer, -0.75f);
  kit::car::Settings::mobileControlType = 1;
  // The button is still held but no longer counts, which leaves the axis alone. No step is needed,
  // since Read looks at the control type itself.
  EXPECT_FLOAT_EQ(canvas.Read().steer, 0.25f);
}
