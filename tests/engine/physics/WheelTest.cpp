/*
 * Tests wheel colliders, from the bare friction curve up to a whole car that settles, drives,
 * brakes, drifts and parks on a slope. The Car helper builds the vehicle and hands each torque or
 * angle to the right wheels; the tests then step the engine and read contacts, wheel speeds and
 * body motion. The car gets a moment to settle on its suspension before a driving test begins, so
 * that the landing does not disturb the result.
 */
#include "PhysicsFixture.h"

#include <array>
#include <cmath>

#include "engine/physics/WheelCollider.h"

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

// A 1500 kg car, 2 m wide and 4 m long, with four 0.4 m wheels; front pair first. It rests
// with its centre 0.85 m above the road.
struct Car {
  // These pointers own nothing: the objects live in the current engine, so a Car must not be used
  // after its TestEngine is gone.
  Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};

  explicit Car(const Vector3& pos, const Quaternion& rot = Quaternion::identity) {
    GameObject& car = GameObject::Create("car");
    car.transform().SetPositionAndRotation(pos, rot);
    car.AddComponent<BoxCollider>().SetSize({2, 1, 4});
    const Vector3 spots[4] = {{-0.9f, -0.3f, 1.4f}, {0.9f, -0.3f, 1.4f}, {-0.9f, -0.3f, -1.4f}, {0.9f, -0.3f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      GameObject& w = GameObject::Create("wheel" + std::to_string(i));
      w.transform().SetParent(&car.transform(), false);
      w.transform().SetLocalPosition(spots[i]);
      wheels[i] = &w.AddComponent<WheelCollider>();
      wheels[i]->SetRadius(0.4f);
    }
    // The body comes last, when the box and the four wheels are already in place below the same
    // root.
    body = &car.AddComponent<Rigidbody>();
    body->SetMass(1500);
    // The mass centre is lowered by hand to 0.4 m below the middle of the box, which reduces
    // leaning and tipping in turns.
    body->SetCenterOfMass({0, -0.4f, 0});
  }
  // Wheels 2 and 3 are the rear pair, so the car is driven from behind and steered in front.
  void Motor(float torque) {
    wheels[2]->SetMotorTorque(torque);
    wheels[3]->SetMotorTorque(torque);
  }
  void Brake(float torque) {
    for (auto* w : wheels) w->SetBrakeTorque(torque);
  }
  void Steer(float degrees) {
    wheels[0]->SetSteerAngle(degrees);
    wheels[1]->SetSteerAngle(degrees);
  }
  void Sideways(float stiffness) {
    for (auto* w : wheels) {
      // The curve is read, changed and written back so that its other values stay as they are.
      WheelFrictionCurve c = w->sidewaysFriction();
      c.stiffness = stiffness;
      w->SetSidewaysFriction(c);
    }
  }
  float speed() const { return body->velocity().magnitude(); }
  // Sideways speed in the car's own frame.
  float slide() const { return Vector3::Dot(body->velocity(), body->transform().right()); }
};

TEST(WheelFriction, CurveRisesEasesAndHolds) {
  WheelFrictionCurve c;  // 0.4 / 1, 0.8 / 0.5
  EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.2f), 0.75f);   // u = 0.5: 1 * 0.5 * 1.5
  // The sign of the slip does not matter: -0.4 lies at the peak just as 0.4 would.
  EXPECT_FLOAT_EQ(c.Evaluate(-0.4f), 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.6f), 0.75f);   // w = 0.5: half way down the ease
  EXPECT_FLOAT_EQ(c.Evaluate(0.8f), 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(5), 0.5f);
}

TEST(Wheels, CarRestsOnItsSuspension) {
  TestEngine t;
  Ground();
  Car car({0, 1.2f, 0});
  t.StepSeconds(3);
  EXPECT_NEAR(car.body->transform().position().y, 0.85f, 0.03f);
  EXPECT_LT(car.speed(), 0.05f);
  for (auto* w : car.wheels) {
    EXPECT_TRUE(w->isGrounded());
    // The 1500 kg are shared equally by four wheels, 375 kg each, so each contact carries about
    // 375 * 9.81 = 3679 N.
    EXPECT_FLOAT_EQ(w->sprungMass(), 375);
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, 375 * 9.81f, 150);
    EXPECT_TRUE(Near(hit.normal, Vector3::up, 1e-3f));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
    Vector3 pos;
    Quaternion rot;
    w->GetWorldPose(pos, rot);
    // At rest the mount is at 0.85 - 0.3 = 0.55 m, so the wheel hangs about 0.15 m below it, half
    // of the 0.3 m full extension.
    EXPECT_NEAR(pos.y, 0.4f, 0.03f) << "wheel centre one radius above the road";
  }
}

TEST(Wheels, CarDrivesBrakesAndSteers) {
  TestEngine t;
  Ground(2000);
  Car car({0, 0.9f, 0});
  t.StepSeconds(1);
  car.Motor(800);
  t.StepSeconds(5);
  // Two wheels with 800 Nm at radius 0.4 push with 4000 N, about 2.7 m/s2 for this mass. Five
  // seconds would give some 13 m/s without losses, so the limits leave a wide margin.
  EXPECT_GT(car.speed(), 8.0f);
  EXPECT_GT(car.body->transform().position().z, 15.0f) << "forward is +Z";
  EXPECT_GT(car.wheels[2]->rpm(), 100.0f);
  // A driven wheel slips just enough for the curve to carry its torque: f(slip) * load * r = 800.
  WheelHit rear;
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(rear));
  EXPECT_LT(rear.forwardSlip, 0) << "driving slip is negative";
  // With a load near 3679 N the curve has to return about 800 / (3679 * 0.4) = 0.54, on the rising
  // side before the peak. The tolerance is 2 percent.
  EXPECT_NEAR(car.wheels[2]->forwardFriction().Evaluate(rear.forwardSlip) * rear.force * 0.4f, 800, 16);
  // The front wheels have no motor torque; the road turns them.
  EXPECT_GT(car.wheels[0]->rpm(), 0);
  Vector3 before;
  Quaternion spinA, spinB;
  car.wheels[0]->GetWorldPose(before, spinA);
  t.Step();
  car.wheels[0]->GetWorldPose(before, spinB);
  EXPECT_NE(spinA, spinB) << "wheels spin";

  car.Steer(15);
  t.StepSeconds(1);
  EXPECT_GT(car.body->transform().forward().x, 0.1f) << "a positive steer angle turns right";
  car.Steer(0);
  car.Motor(0);
  car.Brake(4000);
  EXPECT_TRUE(t.RunUntil([&] { return car.speed() < 0.05f; }, 400)) << "brakes stop the car";
}

TEST(Wheels, LowSidewaysStiffnessDrifts) {
  float slides[2];
  const float stiffness[2] = {1.0f, 0.15f};
  for (int run = 0; run < 2; ++run) {
    TestEngine t;
    Ground(4000);
    Car car({0, 0.9f, 0});
    t.StepSeconds(1);
    // The speed is set directly, so both runs enter the turn equally fast whatever their grip.
    car.body->SetVelocity({0, 0, 15});
    for (auto* w : car.wheels) {
      // Free rolling at the start speed.
      w->SetMotorTorque(0);
    }
    t.Step();
    car.Sideways(stiffness[run]);
    car.Steer(25);
    t.StepSeconds(1.5f);
    // The sign depends on which way the car slides, so sizes are compared.
    slides[run] = std::fabs(car.slide());
  }
  EXPECT_GT(slides[1], 3 * slides[0]) << "grip " << slides[0] << " vs slippery " << slides[1];
  EXPECT_GT(slides[1], 1.0f);
}

TEST(Wheels, BrakedCarStaysPutOnASlope) {
  TestEngine t;
  const Quaternion tilt = Quaternion::Euler(-10, 0, 0);  // rises towards +Z
  StaticBox("hill", {0, 0, 0}, {100, 1, 100}, tilt);
  const Vector3 up = tilt * Vector3::up;
  // The hill's surface is 0.5 m from its centre along the tilted up axis. A distance of 1.4 m puts
  // the car 0.9 m above it, close to its resting height of 0.85 m.
  Car car(Vector3(0, 0, 0) + up * 1.4f, tilt);
  car.Brake(3000);
  t.StepSeconds(3);
  // The position is taken after three seconds, so the settling suspension does not count as creep.
  const Vector3 parked = car.body->transform().position();
  t.StepSeconds(3);
  EXPECT_LT(Vector3::Distance(car.body->transform().position(), parked), 0.01f);
  EXPECT_LT(car.speed(), 0.01f);
  car.Brake(0);
  t.StepSeconds(2);
  // Along a 10 degree slope gravity pulls with 9.81 * sin(10) = 1.7 m/s2, enough for roughly 3 m
  // in two seconds.
  EXPECT_GT(Vector3::Distance(car.body->transform().position(), parked), 0.3f) << "rolls once released";
}

TEST(Wheels, AirborneAndDisabledWheelsGiveNoHit) {
  TestEngine t;
  Car car({0, 50, 0});
  car.Motor(100);
  t.Step(5);
  WheelHit hit;
  EXPECT_FALSE(car.wheels[0]->isGrounded());
  EXPECT_FALSE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_FALSE(hit.collider);
  EXPECT_GT(car.wheels[2]->rpm(), 0) << "a driven wheel spins up in the air";
  car.wheels[1]->SetEnabled(false);
  // A disabled wheel no longer carries a share: 1500 / 3 = 500.
  EXPECT_FLOAT_EQ(car.wheels[0]->sprungMass(), 500);
  Vector3 pos;
  Quaternion rot;
  car.wheels[1]->GetWorldPose(pos, rot);
  EXPECT_NEAR(pos.y, car.wheels[1]->transform().position().y - 0.3f, 1e-3f) << "full extension";
}

}  // namespace
