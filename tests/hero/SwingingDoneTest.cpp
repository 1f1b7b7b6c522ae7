// The rope swing: aiming, the spring rope's distances through a grab, its boost and paying out,
// letting go, and the hero's motor leaving the body to the rope.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/LineRenderer.h"
#include "hero/SwingingDone.h"
#include "support/AbilityHero.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using testmath::Near;

namespace {

constexpr int kBuildings = 1 << 0;

GameObject& Block(const Vector3& centre, const Vector3& size) {
  GameObject& b = GameObject::Create("Building");
  b.AddComponent<BoxCollider>().SetSize(size);
  b.transform().SetPosition(centre);
  return b;
}

// A swing on `body`, aimed 40 degrees up ahead from a tip at shoulder height, with the hero's
// tuning.
SwingingDone& AddSwing(GameObject& body) {
  GameObject& tip = GameObject::Create("Tip");
  tip.transform().SetParent(&body.transform(), false);
  tip.transform().SetLocalPosition({0, 1.4f, 0.3f});
  auto& swing = body.AddComponent<SwingingDone>();
  swing.gunTip = Ref<Transform>(tip.transform());
  swing.player = Ref<Transform>(body.transform());
  swing.rb = body.GetComponent<Rigidbody>();
  swing.lr = Ref<LineRenderer>(body.AddComponent<LineRenderer>());
  swing.whatIsGrappleable = swing.whatIsGround = kBuildings;
  swing.playerHeight = 1.8f;
  swing.XrotationAngle = -40;
  swing.horizontalThrustForce = 50000;
  swing.forwardThrustForce = 60000;
  swing.extendCableSpeed = 5;
  swing.jumpCooldown = 1;
  swing.swingKey = "RightControl";
  return swing;
}

class Swing : public ::testing::Test {
 protected:
  void SetUp() override {
    abilitytest::Ground();
    // A facade 12 m ahead, tall enough for the aim to find it.
    Block({0, 15, 14}, {20, 30, 4});
    GameObject& body = GameObject::Create("Body");
    body.transform().SetPosition({0, 0.02f, 0});
    Rigidbody& rb = body.AddComponent<Rigidbody>();
    rb.SetMass(70);
    rb.SetFreezeRotation(true);
    auto& capsule = body.AddComponent<CapsuleCollider>();
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    swing = &AddSwing(body);
    t.Step(2);
  }
  float Distance() const { return Vector3::Distance(swing->player->position(), swing->swingPoint); }
  void Key(const char* key, bool down) {
    Input::QueueKey(key, down);
    t.Step(1);
  }

  engine::testing::TestEngine t;
  SwingingDone* swing = nullptr;
};

TEST_F(Swing, NothingHangsBeforeAnAimHitAndALaterPressUsesTheLastAimedPoint) {
  // Turned away, the aim finds nothing: the press logs and starts nothing.
  swing->player->SetRotation(Quaternion::Euler(0, 180, 0));
  swing->predictionHit = {};
  t.Step(1);
  LogCapture log;
  Key("RightControl", true);
  EXPECT_TRUE(log.Contains("YOloe Swing DOne"));
  EXPECT_FALSE(swing->swinging);
  EXPECT_FALSE(swing->player->GetComponent<SpringJoint>());
  Key("RightControl", false);

  // Aimed at the facade, then away again: the press still grabs where the aim last hit.
  swing->player->SetRotation(Quaternion::identity);
  t.Step(1);
  const Vector3 aimed = swing->predictionHit.point;
  EXPECT_NEAR(aimed.z, 12, 1e-3f);
  swing->player->SetRotation(Quaternion::Euler(0, 180, 0));
  t.Step(1);
  Key("RightControl", true);
  ASSERT_TRUE(swing->joint);
  EXPECT_TRUE(Near(swing->swingPoint, aimed));
}

TEST_F(Swing, TheRopeIsSetAtTheGrabShortensInTheBoostAndPaysOutWithS) {
  t.Step(1);
  swing->StartSwing();
  ASSERT_TRUE(swing->joint);
  const SpringJoint& j = *swing->joint;
  const float d = Distance();
  EXPECT_FLOAT_EQ(j.maxDistance(), 0.8f * d);
  EXPECT_FLOAT_EQ(j.minDistance(), 0.25f * d);
  EXPECT_FLOAT_EQ(j.spring(), 4.5f * 70);
  EXPECT_FLOAT_EQ(j.damper(), 7.0f * 70);
  EXPECT_FLOAT_EQ(j.massScale(), 4.5f);
  EXPECT_FALSE(j.autoConfigureConnectedAnchor());
  EXPECT_TRUE(Near(j.connectedAnchor(), swing->swingPoint));
  EXPECT_TRUE(swing->isSpecialInputActive);
  EXPECT_EQ(swing->lr->positionCount(), 2);

  // In the boost the rope pulls in to a third of the distance, and the body comes in.
  t.Step(1);
  EXPECT_FLOAT_EQ(j.maxDistance(), 0.3f * Distance());
  EXPECT_FLOAT_EQ(j.minDistance(), 0.25f * Distance());
  t.StepSeconds(1.1);
  EXPECT_FALSE(swing->isSpecialInputActive);  // "ResetJumpKey" after the cooldown
  EXPECT_LT(Distance(), 0.7f * d);
  const float kept = j.maxDistance();
  t.Step(3);
  EXPECT_FLOAT_EQ(j.maxDistance(), kept);  // the boost over, the rope stays as it was

  // S pays out: each frame a little more than the distance it finds.
  Input::QueueKey("S", true);
  for (int i = 0; i < 3; ++i) {
    t.Step(1);
    EXPECT_FLOAT_EQ(j.maxDistance(), 0.8f * (Distance() + 5));
    EXPECT_FLOAT_EQ(j.minDistance(), 0.25f * (Distance() + 5));
  }
}

TEST_F(Swing, LettingGoEndsTheSwingTheRopeAndTheBoostAtOnce) {
  t.Step(1);
  Key("RightControl", true);
  ASSERT_TRUE(swing->joint);
  t.Step(5);
  EXPECT_GT(swing->lr->positionCount(), 0);
  const Vector3 tip = swing->lr->GetPosition(1);
  EXPECT_GT(Vector3::Distance(tip, swing->gunTip->position()), 0.5f);  // the rope shoots out
  EXPECT_GT(Vector3::Distance(tip, swing->swingPoint), 0.5f);        // and has not arrived yet
  Key("RightControl", false);
  EXPECT_FALSE(swing->swinging);
  EXPECT_FALSE(swing->joint);
  EXPECT_FALSE(swing->isSpecialInputActive);
  EXPECT_EQ(swing->lr->positionCount(), 0);
  t.Step(1);
  EXPECT_FALSE(swing->player->GetComponent<SpringJoint>());
}

// On the hero's own body, with the motor and input chain: the motor stands back while the rope
// holds him, so he leaves the ground and swings towards the facade instead of standing still.
TEST(SwingOnTheHero, TheMotorLeavesTheBodyToTheRopeAndTheSwingArcs) {
  engine::testing::TestEngine t;
  abilitytest::Ground();
  Block({0, 15, 14}, {20, 30, 4});
  abilitytest::AbilityHero h = abilitytest::MakeAbilityHero({0, 0, 0}, 0, false);
  SwingingDone& swing = AddSwing(*h.go);
  t.StepSeconds(0.5);
  ASSERT_FALSE(h.body->AbilityOwnsBody());
  Input::QueueKey("RightControl", true);
  t.Step(1);
  ASSERT_TRUE(swing.joint);
  EXPECT_TRUE(h.body->IsSwingingOnAction());
  EXPECT_TRUE(h.body->AbilityOwnsBody());
  float top = 0, nearest = 99;
  for (int i = 0; i < 100; ++i) {
    t.Step(1);
    top = std::max(top, h.go->transform().position().y);
    nearest = std::min(nearest, Vector3::Distance(h.go->transform().position(), swing.swingPoint));
  }
  EXPECT_GT(top, 4);
  EXPECT_LT(nearest, 8);
  Input::QueueKey("RightControl", false);
  t.Step(2);
  EXPECT_FALSE(h.body->AbilityOwnsBody());
}

}  // namespace
