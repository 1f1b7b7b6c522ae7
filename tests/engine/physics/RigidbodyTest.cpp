/*
 * Drives simulated bodies through set-ups small enough to work out by hand and compares the
 * engine's numbers with the results. Each test creates a TestEngine first, because the fixture
 * helpers put their objects into the current engine, then changes a body and steps. With the
 * default engine one Step is one physics step of 0.02 s, and the expected values below rest on
 * that. Forces are queued until the next step, while velocity and position writes can be read back
 * at once.
 */
#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

TEST(Rigidbody, DroppedBodiesComeToRestOnTheGround) {
  TestEngine t;
  Ground();
  Rigidbody& box = DynamicBox("crate", {0, 3, 0});
  Rigidbody& ball = DynamicSphere("ball", {3, 2, 0}, 0.25f);
  Rigidbody& wide = DynamicBox("plank", {-3, 1, 0}, {2, 0.2f, 1}, 5);
  t.StepSeconds(4);
  // A resting height is half the body's thickness above the ground at y = 0: 0.5 for the unit box,
  // the radius 0.25 for the ball, and 0.2 / 2 = 0.1 for the plank.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);
  EXPECT_NEAR(wide.transform().position().y, 0.1f, 0.01f);
  EXPECT_LT(box.velocity().magnitude(), 0.05f);
  EXPECT_NEAR(box.transform().position().x, 0.0f, 0.01f);
  EXPECT_EQ(box.transform().rotation(), Quaternion::identity);
}

TEST(Rigidbody, FreeFallFollowsGravityStepByStep) {
  TestEngine t;
  Rigidbody& rb = DynamicSphere("ball", {0, 100, 0});
  t.Step(10);
  // Each step adds g*dt to the speed, then moves by it.
  const float dt = 0.02f, g = 9.81f;
  EXPECT_NEAR(rb.velocity().y, -g * dt * 10, 1e-4f);
  // The drop is g*dt*dt times 1 + 2 + ... + 10 = 55, about 0.2158 m. The continuous formula
  // g*t*t/2 would give 0.1962 m, so the tolerance also pins down the order: speed first, then
  // position.
  EXPECT_NEAR(rb.transform().position().y, 100 - g * dt * dt * 55, 1e-3f);
  Physics::SetGravity({0, 0, 0});
  EXPECT_EQ(Physics::gravity(), Vector3::zero);
  // With gravity gone the speed must hold, which also shows that a gravity change reaches bodies
  // that already exist.
  const float v = rb.velocity().y;
  t.Step(5);
  EXPECT_NEAR(rb.velocity().y, v, 1e-5f);
}

// One row of expected speed changes after a single step. Force and Acceleration are scaled by dt =
// 0.02, Impulse and VelocityChange are not; Force and Impulse are divided by mass or inertia. So
// Force gives 10 / 2 * 0.02 = 0.1 and Impulse 10 / 2 = 5, while the torque of 1 gives 1 / 0.2 *
// 0.02 = 0.1 and 1 / 0.2 = 5.
struct ForceCase {
  ForceMode mode;
  float linearChange;   // for (10, 0, 0) on 2 kg
  float angularChange;  // for (0, 1, 0) on a 2 kg sphere of radius 0.5 (inertia 0.2)
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeSpeedAsTheModeSays) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  Rigidbody& rb = DynamicSphere("ball", {0, 10, 0}, 0.5f, 2.0f);
  // Angular drag would shave a little off the spin in the same step and spoil the exact
  // comparison.
  rb.SetAngularDrag(0);
  // A solid sphere has inertia 2/5 * m * r * r = 0.4 * 2 * 0.25 = 0.2, the figure the angular
  // column is built on.
  EXPECT_NEAR(rb.inertiaTensor().x, 0.2f, 1e-5f);
  rb.AddForce({10, 0, 0}, GetParam().mode);
  rb.AddTorque({0, 1, 0}, GetParam().mode);
  EXPECT_EQ(rb.velocity(), Vector3::zero) << "forces wait for the next step";
  t.Step();
  EXPECT_NEAR(rb.velocity().x, GetParam().linearChange, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity().y, GetParam().angularChange, 1e-4f);
  // No force is added before the second step, so a change here would mean that the queued force
  // was not cleared after use.
  const Vector3 after = rb.velocity();
  t.Step();
  EXPECT_TRUE(Near(rb.velocity(), after, 1e-5f)) << "forces act once";
}

INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.2f, 0.02f},
                                           ForceCase{ForceMode::Impulse, 5.0f, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f, 1.0f}));

TEST(Rigidbody, ForcesAtPointsRelativeFormsAndExplosions) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  Rigidbody& rb = DynamicSphere("ball", {0, 0, 0}, 0.5f, 2.0f);
  rb.SetAngularDrag(0);
  // The torque is r x F = (1,0,0) x (0,0,10) = (0,-10,0). Divided by the inertia 0.2 it asks for
  // -50 rad/s, while the linear part is 10 / 2 = 5 m/s.
  rb.AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
  t.Step();
  EXPECT_TRUE(Near(rb.velocity(), {0, 0, 5}, 1e-4f));
  EXPECT_TRUE(Near(rb.angularVelocity(), {0, -7, 0}, 1e-3f)) << "-50 rad/s, capped at maxAngularVelocity";

  // A yaw of 90 degrees turns local +Z into world +X. The bodies in this half stand far apart so
  // that no blast or contact reaches a neighbour.
  Rigidbody& turned = DynamicSphere("turned", {50, 0, 0});
  turned.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  turned.AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
  Rigidbody& near = DynamicSphere("near", {3, 0, 100});
  Rigidbody& lifted = DynamicSphere("lifted", {3, 0, 200});
  Rigidbody& far = DynamicSphere("far", {7, 0, 300});
  // The push fades linearly with distance: 3 m into a radius of 6 leaves 1 - 3/6 = 0.5 of the 10,
  // so 5 m/s. The body 7 m away is outside the radius and gets nothing.
  near.AddExplosionForce(10, {0, 0, 100}, 6, 0, ForceMode::VelocityChange);
  // The upward modifier 3 aims the push as if the blast came from 3 m lower, so the direction
  // becomes (3,3,0) normalized. The strength still uses the true distance of 3 m, hence the same 5
  // m/s.
  lifted.AddExplosionForce(10, {0, 0, 200}, 6, 3, ForceMode::VelocityChange);
  far.AddExplosionForce(10, {0, 0, 300}, 6, 0, ForceMode::VelocityChange);
  t.Step();
  EXPECT_TRUE(Near(turned.velocity(), {1, 0, 0}, 1e-4f));
  EXPECT_TRUE(Near(near.velocity(), {5, 0, 0}, 1e-4f));
  EXPECT_TRUE(Near(lifted.velocity(), Vector3(1, 1, 0).normalized() * 5, 1e-4f));
  EXPECT_EQ(far.velocity(), Vector3::zero);
}

TEST(Rigidbody, DragUsesTheEngineFormula) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  Rigidbody& rb = DynamicSphere("ball", {0, 0, 0});
  rb.SetDrag(1);
  rb.SetAngularDrag(2);
  rb.SetVelocity({10, 0, 0});
  rb.SetAngularVelocity({0, 5, 0});
  EXPECT_EQ(rb.velocity(), Vector3(10, 0, 0)) << "writes act at once";
  t.Step();
  // Drag divides the speed by 1 + drag * dt, giving 9.8039. Multiplying by 1 - drag * dt would
  // give 9.8, which this tolerance rejects.
  EXPECT_NEAR(rb.velocity().x, 10 / 1.02f, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity().y, 5 / 1.04f, 1e-4f);
  // The cap of 7 rad/s applies to the write itself, with no step in between.
  rb.SetAngularVelocity({0, 100, 0});
  EXPECT_NEAR(rb.angularVelocity().y, 7.0f, 1e-5f) << "maxAngularVelocity";
}

TEST(Rigidbody, ConstraintBitsFreezeAxes) {
  TestEngine t;
  Ground();
  // 14 is 2 + 4 + 8 and 112 is 16 + 32 + 64, so the two groups share no bit and add up to 126.
  EXPECT_EQ(static_cast<int>(RigidbodyConstraints::FreezePosition), 14);
  EXPECT_EQ(static_cast<int>(RigidbodyConstraints::FreezeRotation), 112);
  EXPECT_EQ(static_cast<int>(RigidbodyConstraints::FreezeAll), 126);
  Rigidbody& hover = DynamicSphere("hover", {0, 5, 0});
  hover.SetConstraints(RigidbodyConstraints::FreezePositionY);
  Rigidbody& upright = DynamicBox("upright", {5, 0.5f, 0});
  upright.SetFreezeRotation(true);
  EXPECT_TRUE(upright.freezeRotation());
  // The impulse hits the top edge of the box, 0.5 m above its centre, so without the freeze it
  // would tip over.
  upright.AddForceAtPosition({0, 0, 50}, {5, 1, 0}, ForceMode::Impulse);
  hover.AddForce({3, 0, 0}, ForceMode::VelocityChange);
  t.Step(20);
  EXPECT_NEAR(hover.transform().position().y, 5.0f, 1e-4f);
  // 3 m/s for 20 steps of 0.02 s is 1.2 m: the free axis still moves while gravity acts on the
  // frozen one.
  EXPECT_GT(hover.transform().position().x, 1.0f);
  EXPECT_EQ(upright.transform().rotation(), Quaternion::identity);
  upright.SetFreezeRotation(false);
  EXPECT_EQ(upright.constraints(), RigidbodyConstraints::None);
}

TEST(Rigidbody, KinematicBodiesMoveOnRequestAndPush) {
  TestEngine t;
  Ground();
  GameObject& pusherGo = GameObject::Create("pusher");
  pusherGo.transform().SetPosition({-2, 0.5f, 0});
  pusherGo.AddComponent<BoxCollider>();
  auto& pusher = pusherGo.AddComponent<Rigidbody>();
  pusher.SetIsKinematic(true);
  Rigidbody& crate = DynamicBox("crate", {0, 0.5f, 0});
  t.Step(10);
  pusher.AddForce({100, 0, 0}, ForceMode::Impulse);
  pusher.SetVelocity({5, 0, 0});
  t.Step();
  EXPECT_EQ(pusher.transform().position(), Vector3(-2, 0.5f, 0)) << "forces and velocity writes do nothing";
  // Each request is 0.05 m further than the last, which over 0.02 s is 2.5 m/s. After 60 steps the
  // pusher is at -2 + 3 = 1, its front face at 1.5, so a unit crate ahead of it must be centred
  // near 2.
  for (int i = 1; i <= 60; ++i) {
    pusher.MovePosition({-2 + 0.05f * i, 0.5f, 0});
    t.Step();
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(pusher.velocity().x, 2.5f, 1e-3f) << "the speed of its last move";
  EXPECT_GT(crate.transform().position().x, 1.9f) << "pushed along";
  // A step without a new MovePosition is a move of zero length, so the reported speed falls back
  // to zero.
  t.Step();
  EXPECT_EQ(pusher.velocity(), Vector3::zero);
}

TEST(Rigidbody, TransformWritesTeleportAndPositionIsThePhysicsPose) {
  TestEngine t;
  Rigidbody& rb = DynamicSphere("ball", {0, 10, 0});
  t.Step(5);
  rb.transform().SetPosition({4, 2, 0});
  // Read without a step in between: a transform write has to reach the physics pose at once, and
  // the body write below has to reach the transform just as quickly.
  EXPECT_TRUE(Near(rb.position(), {4, 2, 0}, 1e-5f));
  const float vy = rb.velocity().y;
  EXPECT_LT(vy, 0) << "a teleport keeps the speed";
  rb.SetPosition({1, 1, 1});
  EXPECT_TRUE(Near(rb.transform().position(), {1, 1, 1}, 1e-5f));
  rb.SetIsKinematic(true);
  rb.SetIsKinematic(false);
  EXPECT_EQ(rb.velocity(), Vector3::zero) << "switching leaves the body at rest";
}

TEST(Rigidbody, InterpolatedTransformShowsABlendOfTheLastTwoSteps) {
  // Frames of 0.01 s are half a physics step, so here two calls of Step make one physics step and
  // the transform can be seen between two of them.
  TestEngine t({.frameDelta = 0.01});
  Physics::SetGravity({0, 0, 0});
  Rigidbody& rb = DynamicSphere("ball", {0, 0, 0});
  rb.SetInterpolation(RigidbodyInterpolation::Interpolate);
  rb.SetVelocity({1, 0, 0});
  t.Step(2);  // one physics step: the transform still shows the previous pose
  EXPECT_NEAR(rb.position().x, 0.02f, 1e-5f);
  EXPECT_NEAR(rb.transform().position().x, 0.0f, 1e-5f);
  t.Step();  // half way to the next step
  // The blend runs from the previous pose 0 to the current pose 0.02; half a step later it is
  // 0.01, while the physics pose does not move.
  EXPECT_NEAR(rb.transform().position().x, 0.01f, 1e-5f);
  EXPECT_NEAR(rb.position().x, 0.02f, 1e-5f);
}

TEST(Rigidbody, SleepsAtRestAndWakesOnForcesAndWrites) {
  TestEngine t;
  Ground();
  Rigidbody& rb = DynamicBox("crate", {0, 0.5f, 0});
  ASSERT_TRUE(t.RunUntil([&] { return rb.IsSleeping(); }, 500));
  rb.AddForce({0, 5, 0}, ForceMode::VelocityChange);
  // The wake-up happens in the call, before the queued force is applied by the next step.
  EXPECT_FALSE(rb.IsSleeping());
  t.Step();
  EXPECT_GT(rb.transform().position().y, 0.55f);
  ASSERT_TRUE(t.RunUntil([&] { return rb.IsSleeping(); }, 500));
  rb.SetVelocity({1, 0, 0});
  EXPECT_FALSE(rb.IsSleeping());
  rb.Sleep();
  EXPECT_TRUE(rb.IsSleeping());
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
}

TEST(Rigidbody, ContinuousDetectionStopsFastBodiesAtThinWalls) {
  for (CollisionDetectionMode mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
    // A new engine for each mode gives each bullet a world with one wall and nothing left over
    // from the other run.
    TestEngine t;
    Physics::SetGravity({0, 0, 0});
    StaticBox("wall", {0, 0, 10}, {10, 10, 0.1f});
    Rigidbody& bullet = DynamicSphere("bullet", {0, 0, 0}, 0.1f, 0.05f);
    bullet.SetCollisionDetectionMode(mode);
    // 300 m/s is 6 m per step, so the bullet is at z = 6 and then z = 12. It can touch the wall
    // only between about 9.85 and 10.15, and no discrete position falls there.
    bullet.SetVelocity({0, 0, 300});
    t.Step(10);
    if (mode == CollisionDetectionMode::Discrete) EXPECT_GT(bullet.transform().position().z, 20.0f) << "tunnels";
    else EXPECT_LT(bullet.transform().position().z, 10.0f) << "caught by the sweep";
  }
}

TEST(Rigidbody, ChildCollidersJoinTheBodyAndSetItsCentreOfMass) {
  TestEngine t;
  Ground();
  GameObject& root = GameObject::Create("dumbbell");
  root.transform().SetPosition({0, 3, 0});
  root.AddComponent<SphereCollider>().SetRadius(0.5f);
  GameObject& child = GameObject::Create("weight");
  child.transform().SetParent(&root.transform(), false);
  child.transform().SetLocalPosition({2, 0, 0});
  auto& weight = child.AddComponent<SphereCollider>();
  weight.SetRadius(0.5f);
  // The body is added after both colliders exist and takes in the child's as well. Two equal
  // spheres at local x = 0 and x = 2 balance at x = 1.
  auto& rb = root.AddComponent<Rigidbody>();
  EXPECT_EQ(weight.attachedRigidbody().get(), &rb);
  EXPECT_TRUE(Near(rb.centerOfMass(), {1, 0, 0}, 1e-4f));
  EXPECT_TRUE(Near(rb.worldCenterOfMass(), {1, 3, 0}, 1e-4f));
  rb.SetCenterOfMass({0, 0, 0});
  EXPECT_TRUE(Near(rb.centerOfMass(), Vector3::zero, 1e-6f));
  // Resetting drops the hand-set value and derives the centre from the colliders again.
  rb.ResetCenterOfMass();
  EXPECT_TRUE(Near(rb.centerOfMass(), {1, 0, 0}, 1e-4f));
  t.StepSeconds(3);
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(child.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(root.transform().position().x, 0.0f, 0.01f);
  // Without the body the colliders are static again, each on its own.
  Destroy(&rb);
  // Destruction takes effect at the end of the frame, so the collider is checked for its lost body
  // only after a step.
  t.Step();
  EXPECT_FALSE(weight.attachedRigidbody());
}

}  // namespace
