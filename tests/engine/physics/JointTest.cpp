/*
 * Runs springs, fixed joints, a hinge and a character joint through simulation steps and compares
 * the resulting poses, speeds and break events with values worked out by hand. Each test starts a
 * TestEngine before it creates an object, places a body with the fixture helpers, adds the joint
 * to that body's game object, steps, and then reads transforms or joint state. A step lasts 0.02
 * s, so the step counts below convert directly to time.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/physics/Joint.h"

using namespace engine;
using namespace physics_test;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

// Has to sit on the same game object as the joint, since the break is reported to the object that
// holds it.
class BreakListener : public Behaviour {
  ENGINE_COMPONENT(BreakListener, Behaviour)
 public:
  // Starts at -1 so that a hook that never ran cannot pass the check for a force above 5.
  float force = -1;
  int count = 0;
  void OnJointBreak(float f) {
    force = f;
    ++count;
  }
  // OnJointBreak overrides nothing, so this registration by name is what makes the method known to
  // the engine.
  static void Reflect(TypeBuilder<BreakListener>& t) { t.Op("OnJointBreak", &BreakListener::OnJointBreak); }
};

TEST(Joints, SpringHangsAtItsStretchAndPullsOnlyOutsideItsRange) {
  TestEngine t;
  Rigidbody& weight = DynamicSphere("weight", {0, 0, 0}, 0.2f, 1.0f);
  auto& spring = weight.gameObject().AddComponent<SpringJoint>();
  spring.SetSpring(100);
  spring.SetDamper(5);
  // With 1 kg, a spring of 100 and a damper of 5 the swing fades as exp(-2.5 t), so 10 s leaves no
  // visible motion and the weight hangs 9.81 / 100 = 0.0981 m down.
  t.StepSeconds(10);
  // Anchored to the world where it was made: m g / k below it.
  EXPECT_NEAR(weight.transform().position().y, -9.81f / 100.0f, 2e-3f);
  EXPECT_TRUE(Near(spring.connectedAnchor(), Vector3::zero));

  Rigidbody& rope = DynamicSphere("rope", {10, 0, 0}, 0.2f, 1.0f);
  auto& slack = rope.gameObject().AddComponent<SpringJoint>();
  slack.SetMaxDistance(1);
  slack.SetSpring(1000);
  slack.SetDamper(50);
  t.Step(10);  // 0.2 s of free fall: 0.2 m, still slack
  EXPECT_NEAR(rope.velocity().y, -9.81f * 0.2f, 1e-3f);
  t.StepSeconds(10);
  // The rope starts to pull 1 m below its anchor and then stretches by 9.81 / 1000, so it rests
  // near y = -1.0098.
  EXPECT_NEAR(rope.transform().position().y, -1 - 9.81f / 1000.0f, 2e-3f);
}

TEST(Joints, SpringBetweenTwoBodiesPullsThemTogether) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  Rigidbody& a = DynamicSphere("a", {0, 0, 0}, 0.2f);
  Rigidbody& b = DynamicSphere("b", {4, 0, 0}, 0.2f);
  auto& s = a.gameObject().AddComponent<SpringJoint>();
  // The anchor is given by hand at b's own centre, so the length the joint limits is the centre
  // distance checked below.
  s.SetAutoConfigureConnectedAnchor(false);
  s.SetConnectedBody(&b);
  s.SetConnectedAnchor({0, 0, 0});
  s.SetMaxDistance(1);
  s.SetSpring(50);
  s.SetDamper(10);
  t.StepSeconds(8);
  EXPECT_NEAR(Vector3::Distance(a.transform().position(), b.transform().position()), 1.0f, 0.02f);
  // Equal masses and no gravity leave the midpoint of x = 0 and x = 4 at 2, which a one-sided pull
  // would shift.
  EXPECT_NEAR((a.transform().position().x + b.transform().position().x) * 0.5f, 2.0f, 1e-3f) << "equal and opposite";
}

TEST(Joints, BreakingTellsTheObjectAndRemovesTheJoint) {
  TestEngine t;
  Rigidbody& weight = DynamicSphere("weight", {0, 0, 0}, 0.2f, 1.0f);
  auto& listener = weight.gameObject().AddComponent<BreakListener>();
  auto& spring = weight.gameObject().AddComponent<SpringJoint>();
  spring.SetSpring(100);
  // A stretch of 0.05 m already gives 5 N, while holding the weight takes 9.81 N, so the joint
  // must break before it can come to rest.
  spring.SetBreakForce(5);
  Rigidbody& held = DynamicBox("held", {5, 0, 0});
  auto& fixed = held.gameObject().AddComponent<FixedJoint>();
  fixed.SetBreakForce(1000);
  t.Step(30);
  EXPECT_EQ(listener.count, 1);
  EXPECT_GT(listener.force, 5.0f);
  EXPECT_FALSE(weight.GetComponent<SpringJoint>()) << "a broken joint goes";
  // An unbroken spring would swing down to 2 x 0.0981 = 0.196 m at most, so a depth beyond 0.2 m
  // proves that the weight is free.
  EXPECT_LT(weight.transform().position().y, -0.2f) << "then it falls";
  EXPECT_NEAR(held.transform().position().y, 0.0f, 1e-3f) << "strong enough to hold";
  // On 1 kg this impulse means 5000 m/s, and stopping that within one step takes about 250000 N
  // against a limit of 1000.
  held.AddForce({0, -5000, 0}, ForceMode::Impulse);
  t.Step(3);
  EXPECT_FALSE(held.GetComponent<FixedJoint>());
}

TEST(Joints, FixedJointHoldsTwoBodiesTogether) {
  TestEngine t;
  GameObject& bare = GameObject::Create("bare");
  bare.AddComponent<FixedJoint>();
  EXPECT_TRUE(bare.GetComponent<Rigidbody>()) << "a joint brings its own body";
  Ground();
  Rigidbody& a = DynamicBox("a", {0, 3, 0});
  Rigidbody& b = DynamicBox("b", {1.5f, 3, 0});
  a.gameObject().AddComponent<FixedJoint>().SetConnectedBody(&b);
  t.StepSeconds(3);
  // Measured in b's local space, so a turn shared by the pair on landing does not count as an
  // error.
  const Vector3 offset = b.transform().InverseTransformPoint(a.transform().position());
  EXPECT_TRUE(Near(offset, {-1.5f, 0, 0}, 0.02f));
  EXPECT_NEAR(a.transform().position().y, 0.5f, 0.03f);
}

TEST(Joints, HingeMotorLimitsAndSpring) {
  TestEngine t;
  Physics::SetGravity({0, 0, 0});
  Rigidbody& door = DynamicBox("door", {0.5f, 1, 0}, {1, 2, 0.1f}, 10);
  door.SetAngularDrag(0);
  auto& hinge = door.gameObject().AddComponent<HingeJoint>();
  // The door's centre is at x = 0.5, so this local anchor puts the hinge line through the world
  // point (0, 1, 0).
  hinge.SetAnchor({-0.5f, 0, 0});
  hinge.SetAxis({0, 1, 0});
  hinge.SetUseMotor(true);
  hinge.SetMotor({90, 500, false});
  t.StepSeconds(0.5f);
  EXPECT_NEAR(hinge.velocity(), 90, 2);
  // Half a second at 90 degrees a second would give 45, and the window of 39 to 47 allows for the
  // spin-up.
  EXPECT_NEAR(hinge.angle(), 45 - 2, 4);
  // It turned about its hinge line: the hinge side stays put.
  EXPECT_TRUE(Near(door.transform().TransformPoint({-0.5f, 0, 0}), {0, 1, 0}, 0.01f));
  const Vector3 edge = door.transform().TransformPoint({0.5f, 0, 0});
  EXPECT_NEAR(edge.y, 1.0f, 0.01f);
  // Vector3::Angle has no sign, hence the fabs here and the separate sign check below.
  EXPECT_NEAR(Vector3::Angle(edge - Vector3(0, 1, 0), Vector3::right), std::fabs(hinge.angle()), 1);
  // A positive angle turns the body the way AngleAxis(angle, axis) does: +X towards -Z about +Y.
  EXPECT_GT(hinge.angle(), 0);
  EXPECT_TRUE(Near(edge - Vector3(0, 1, 0), Quaternion::AngleAxis(hinge.angle(), Vector3::up) * Vector3::right, 0.02f));

  hinge.SetUseLimits(true);
  hinge.SetLimits({-10, 60});
  // The motor is still on and would go far past 60 in this second, so the limit has to stop it.
  t.StepSeconds(1);
  EXPECT_NEAR(hinge.angle(), 60, 2);
  // The motor goes off first, or it would keep pushing against the spring that pulls back to 20.
  hinge.SetUseMotor(false);
  hinge.SetUseSpring(true);
  hinge.SetSpring({200, 60, 20});
  t.StepSeconds(6);
  EXPECT_NEAR(hinge.angle(), 20, 1);
  EXPECT_NEAR(hinge.velocity(), 0, 1);
}

TEST(Joints, CharacterJointKeepsSwingWithinItsLimit) {
  TestEngine t;
  Physics::SetGravity({9.81f, 0, 0});  // pulls sideways
  Rigidbody& limb = DynamicBox("limb", {0, -1, 0}, {0.2f, 2, 0.2f});
  auto& joint = limb.gameObject().AddComponent<CharacterJoint>();
  // The limb is 2 m long and centred at y = -1, so its top end is pinned at the world origin.
  joint.SetAnchor({0, 1, 0});
  joint.SetAxis({0, 1, 0});
  joint.SetSwingAxis({1, 0, 0});
  joint.SetSwing2Limit({30});
  // Both swing limits are 30, so the expected angle does not depend on which of them stops the
  // limb. Unlimited, it would swing towards +X, 90 degrees from down.
  joint.SetSwing1Limit({30});
  t.StepSeconds(4);
  const Vector3 down = limb.transform().up() * -1.0f;
  EXPECT_NEAR(Vector3::Angle(down, Vector3::down), 30, 3);
  EXPECT_TRUE(Near(limb.transform().TransformPoint({0, 1, 0}), Vector3::zero, 0.02f));
}

}  // namespace
