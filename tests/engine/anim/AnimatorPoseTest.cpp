/*
 * Checks what an Animator does to transforms and components: root motion, target matching, bone
 * lookup, IK and property curves. Each test builds a small controller, steps a TestEngine in 0.02
 * s frames and compares positions, angles or property values with ones worked out from the clip
 * data. Root motion can end up in three places: the transform, an OnAnimatorMove hook or the
 * installed sink. The IK tests share a four-bone rig and a three-layer controller in which two
 * layers ask for an IK pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "support/AnimTestKit.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace animtest;
using engine::testing::TestEngine;

namespace {

// Builds a clip with no curves, just root motion: velocity in units per second in the object's own
// space, and turn in degrees per second about the y axis.
ClipPtr Moving(const char* name, Vector3 velocity, float turn, bool loop = true, float length = 1) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = loop;
  c.rootVelocity = velocity;
  c.rootTurnSpeed = turn;
  return MakeClip(c);
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// ---------------------------------------------------------------- root motion

class Motor : public Behaviour {
  ENGINE_COMPONENT(Motor, Behaviour)
 public:
  int moves = 0;
  Vector3 total;
  // While this component is enabled, the animator leaves its transform alone and the hook is
  // expected to use the motion. Here it merely adds up the deltas.
  void OnAnimatorMove() override {
    ++moves;
    total += GetComponent<Animator>()->deltaPosition();
  }
};

TEST(RootMotion, MovesTheTransformAlongItsFacing) {
  TestEngine t;
  auto c = Controller({}, {Layer("Base Layer", {State("Run", Moving("run", {0, 0, 2}, 0)),
                                                State("Turn", Moving("turn", {}, 90)),
                                                State("Dash", Moving("dash", {0, 0, 4}, 0, false, 0.5f))})});
  auto& a = MakeAnimator(c);
  a.SetApplyRootMotion(true);
  a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  t.StepSeconds(0.5);
  // Facing 90 degrees about y turns local +z into world +x, and 2 units per second for 0.5 s gives
  // 1. The last frame's share is 2 * 0.02 = 0.04.
  ExpectNear(a.transform().position(), {1, 0, 0});
  ExpectNear(a.deltaPosition(), {0.04f, 0, 0});
  ExpectNear(a.velocity(), {2, 0, 0});

  a.Play("Turn");
  t.StepSeconds(1);
  // The turn adds 90 degrees in one second to the 90 the object already faced.
  EXPECT_NEAR(a.transform().eulerAngles().y, 180, 0.05f);
  EXPECT_NEAR(a.angularVelocity().y, 90 * Mathf::Deg2Rad, 1e-3f);

  // A clip that does not loop stops moving the root at its end.
  a.transform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
  a.Play("Dash");
  t.StepSeconds(2);
  // Dash lasts 0.5 s at 4 units per second, so it covers 2 units, and the other 1.5 s add nothing.
  ExpectNear(a.transform().position(), {0, 0, 2});

  a.SetApplyRootMotion(false);
  a.Play("Run");
  t.StepSeconds(0.5);
  // Still where Dash left it, since root motion is no longer applied.
  ExpectNear(a.transform().position(), {0, 0, 2});
  ExpectNear(a.deltaPosition(), {0, 0, 0.04f});  // still reported
}

TEST(RootMotion, OnAnimatorMoveTakesItAndBodiesGoThroughTheSink) {
  TestEngine t;
  auto c = Controller({}, {Layer("Base Layer", {State("Run", Moving("run", {0, 0, 2}, 0))})});
  auto& motorised = MakeAnimator(c, "motorised");
  motorised.SetApplyRootMotion(true);
  auto& motor = motorised.gameObject().AddComponent<Motor>();
  auto& body = MakeAnimator(c, "body");
  body.SetApplyRootMotion(true);
  auto& plain = MakeAnimator(c, "plain");
  plain.SetApplyRootMotion(true);
  Vector3 handed;
  float seconds = 0;
  // Returning false hands the motion back to the engine, which then moves the transform itself;
  // "plain" takes that path. Returning true means the sink has dealt with it.
  Animator::SetRootMotionSink([&](GameObject& go, Vector3 dp, Quaternion, float dt) {
    if (go.name() != "body") return false;
    handed += dp;
    seconds += dt;
    return true;
  });
  t.StepSeconds(0.5);
  // One call per frame: 0.5 s is 25 frames, and 25 deltas of 0.04 add up to 1.
  EXPECT_EQ(motor.moves, 25);
  ExpectNear(motor.total, {0, 0, 1});
  ExpectNear(motorised.transform().position(), {0, 0, 0});
  ExpectNear(body.transform().position(), {0, 0, 0});
  ExpectNear(handed, {0, 0, 1});
  EXPECT_NEAR(seconds, 0.5f, 1e-4f);
  ExpectNear(plain.transform().position(), {0, 0, 1});
  // A disabled motor leaves the root motion to the engine.
  motor.SetEnabled(false);
  t.StepSeconds(0.5);
  // This unit comes from the second half second alone, as the transform had not moved before.
  ExpectNear(motorised.transform().position(), {0, 0, 1});
}

TEST(RootMotion, MatchTargetClosesTheGapEvenlyByItsEnd) {
  TestEngine t;
  auto c = Controller({}, {Layer("Base Layer", {State("Idle", nullptr, {To("Climb", {If("Climb")}, 0.1f)}),
                                                State("Climb", Clip("climb", 1, false))})});
  auto& a = MakeAnimator(c);
  a.SetApplyRootMotion(true);
  a.Play("Climb");
  t.Step();
  // The mask takes x and y but not z, plus the full rotation. The window runs from 0.2 to 0.6 of
  // the clip's normalised time, and as the clip is 1 s long these are also seconds.
  a.MatchTarget({0, 2, 1}, Quaternion::Euler(0, 90, 0), AvatarTarget::Root, MatchTargetWeightMask({1, 1, 0}, 1), 0.2f,
                0.6f);
  EXPECT_TRUE(a.isMatchingTarget());
  a.MatchTarget({9, 9, 9}, Quaternion::identity, AvatarTarget::Root, {}, 0, 1);  // ignored during a match
  t.StepSeconds(0.18);  // 0.2
  // The window is just opening, so nothing has moved yet.
  ExpectNear(a.transform().position(), {0, 0, 0});
  t.StepSeconds(0.2);  // 0.4: half way
  // At 0.4 half of the window has passed, so half of the gap is closed: y is 1 of 2 and the yaw 45
  // of 90 degrees.
  ExpectNear(a.transform().position(), {0, 1, 0});
  EXPECT_NEAR(a.transform().eulerAngles().y, 45, 0.1f);
  t.StepSeconds(0.2);  // 0.6: there; z is masked off
  ExpectNear(a.transform().position(), {0, 2, 0});
  EXPECT_NEAR(a.transform().eulerAngles().y, 90, 0.1f);
  EXPECT_FALSE(a.isMatchingTarget());
  t.StepSeconds(0.2);
  // The root stays at the first target, which also shows that the ignored request was not queued
  // for later.
  ExpectNear(a.transform().position(), {0, 2, 0});

  // Interrupting with completion snaps the rest of the way.
  a.Play("Climb", 0, 0.0f);
  t.Step();
  // At 0.02 the clip is well before the start at 0.5, so the interruption below has the whole x
  // distance to cover. The rotation weight is 0, and y is already at 2.
  a.MatchTarget({5, 2, 0}, Quaternion::Euler(0, 90, 0), AvatarTarget::Root, MatchTargetWeightMask({1, 0, 0}, 0), 0.5f);
  a.InterruptMatchTarget(true);
  EXPECT_FALSE(a.isMatchingTarget());
  ExpectNear(a.transform().position(), {5, 2, 0});

  // Not during a transition.
  a.SetBool("Climb", false);
  a.Play("Idle");
  t.Step();
  a.CrossFadeInFixedTime("Climb", 0.5f);
  // One frame is 0.02 s of a 0.5 s fade, so the transition is still running when the match is
  // asked for.
  t.Step();
  ASSERT_TRUE(a.IsInTransition(0));
  a.MatchTarget({0, 0, 0}, Quaternion::identity, AvatarTarget::Root, {}, 0, 1);
  EXPECT_FALSE(a.isMatchingTarget());
}

// ---------------------------------------------------------------- bones and IK

struct Rig {
  GameObject* root;
  // Plain pointers into the scene, usable while the rig's objects exist.
  Transform *shoulder, *elbow, *hand, *head;
};

// Builds an arm of two 0.3 bones along +x from a shoulder at height 1.5, so the hand rests at
// (0.6, 1.5, 0) and can reach 0.6 from the shoulder. The avatar then names each bone by its path
// below the animator's object.
Rig MakeRig(Animator& a) {
  Rig r;
  r.root = &a.gameObject();
  auto& shoulder = GameObject::Create("Shoulder");
  shoulder.transform().SetParent(&a.transform(), false);
  shoulder.transform().SetLocalPosition({0, 1.5f, 0});
  auto& elbow = GameObject::Create("Elbow");
  elbow.transform().SetParent(&shoulder.transform(), false);
  elbow.transform().SetLocalPosition({0.3f, 0, 0});
  auto& hand = GameObject::Create("Hand");
  hand.transform().SetParent(&elbow.transform(), false);
  hand.transform().SetLocalPosition({0.3f, 0, 0});
  auto& head = GameObject::Create("Head");
  head.transform().SetParent(&a.transform(), false);
  head.transform().SetLocalPosition({0, 1.8f, 0});
  r.shoulder = &shoulder.transform();
  r.elbow = &elbow.transform();
  r.hand = &hand.transform();
  r.head = &head.transform();
  auto avatar = std::make_shared<Avatar>();
  avatar->name = "Hero";
  avatar->bones = {{HumanBodyBones::RightUpperArm, "Shoulder"},
                   {HumanBodyBones::RightLowerArm, "Shoulder/Elbow"},
                   {HumanBodyBones::RightHand, "Shoulder/Elbow/Hand"},
                   {HumanBodyBones::Head, "Head"}};
  a.SetAvatar(avatar);
  return r;
}

// Logs the layer of each IK call and sets the hand goal in the first one, so later frames show
// whether the goal persists without being set again.
class HandPinner : public Behaviour {
  ENGINE_COMPONENT(HandPinner, Behaviour)
 public:
  std::vector<int> layers;
  bool pin = true;
  // About 0.41 from the shoulder, sqrt(0.04 + 0.09 + 0.04), and so within the arm's reach of 0.6.
  Vector3 target{0.2f, 1.8f, 0.2f};
  void OnAnimatorIK(int layer) override {
    layers.push_back(layer);
    if (!pin) return;
    auto a = GetComponent<Animator>();
    a->SetIKPosition(AvatarIKGoal::RightHand, target);
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    pin = false;  // set once: goals persist
  }
};

// Layers 0 and 2 ask for the IK pass and layer 1 does not, so the hook should see 0, 2 in each
// frame.
ControllerPtr IKController() {
  AnimatorControllerLayer base = Layer("Base Layer", {State("Idle", Clip("idle", 1, true))});
  base.iKPass = true;
  AnimatorControllerLayer arms = Layer("Arms", {State("Hold", nullptr)});
  AnimatorControllerLayer look = Layer("Look", {State("Look", nullptr)});
  look.iKPass = true;
  return Controller({}, {base, arms, look});
}

TEST(AnimatorIK, BonesFromTheAvatar) {
  TestEngine t;
  auto& a = MakeAnimator(IKController());
  EXPECT_FALSE(a.isHuman());
  EXPECT_FALSE(a.GetBoneTransform(HumanBodyBones::Head));
  Rig rig = MakeRig(a);
  EXPECT_TRUE(a.isHuman());
  EXPECT_EQ(a.GetBoneTransform(HumanBodyBones::RightHand).get(), rig.hand);
  // A bone the avatar does not map gives an empty result, just as having no avatar does.
  EXPECT_FALSE(a.GetBoneTransform(HumanBodyBones::LeftFoot));
  // A copy is changed, so the first avatar stays as it was. Its bone list is still filled, yet
  // lookups fail once isHuman is false.
  auto generic = std::make_shared<Avatar>(*a.avatar());
  generic->isHuman = false;
  a.SetAvatar(generic);
  EXPECT_FALSE(a.GetBoneTransform(HumanBodyBones::RightHand));
}

TEST(AnimatorIK, HooksPerIKLayerAndGoalsPersistUntilChanged) {
  TestEngine t;
  auto& a = MakeAnimator(IKController());
  Rig rig = MakeRig(a);
  auto& pinner = a.gameObject().AddComponent<HandPinner>();
  t.Step(3);
  EXPECT_EQ(pinner.layers, (std::vector<int>{0, 2, 0, 2, 0, 2}));
  ExpectNear(rig.hand->position(), pinner.target);
  ExpectNear(rig.elbow->localPosition(), {0.3f, 0, 0});  // bones keep their lengths
  EXPECT_NEAR((rig.hand->position() - rig.elbow->position()).magnitude(), 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 1);

  // Out of reach: the arm stretches towards it.
  a.SetIKPosition(AvatarIKGoal::RightHand, {2, 1.5f, 0});
  t.Step();
  ExpectNear(rig.hand->position(), {0.6f, 1.5f, 0}, 2e-3f);

  // Weight 0 gives the bones back their own pose.
  a.SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
  t.Step();
  ExpectNear(rig.hand->position(), {0.6f, 1.5f, 0});
  // Exact equality shows that the bones return to their own pose, with no rotation left over from
  // the earlier solves.
  EXPECT_EQ(rig.shoulder->localRotation(), Quaternion::identity);
  EXPECT_EQ(rig.elbow->localRotation(), Quaternion::identity);
}

TEST(AnimatorIK, LookAtTurnsTheHead) {
  TestEngine t;
  auto& a = MakeAnimator(IKController());
  Rig rig = MakeRig(a);
  // The target is level with the head at 1.8, so the direction is exactly +x.
  a.SetLookAtPosition({5, 1.8f, 0});
  a.SetLookAtWeight(1, 0, 1, 0, 0);
  t.Step();
  ExpectNear(rig.head->forward(), {1, 0, 0});
  t.Step(3);  // no build-up from frame to frame
  ExpectNear(rig.head->forward(), {1, 0, 0});
  a.SetLookAtWeight(1, 0, 1, 0, 0.5f);  // at most 90° away from the pose
  // This point is straight behind the head, 180 degrees away, so the limit decides the result.
  a.SetLookAtPosition({0, 1.8f, -5});
  t.Step();
  EXPECT_NEAR(Vector3::Angle(rig.head->forward(), Vector3::forward), 90, 0.1f);
}

// ---------------------------------------------------------------- clip curves

class Lamp : public Behaviour {
  ENGINE_COMPONENT(Lamp, Behaviour)
 public:
  // The value before any clip writes to it, and the one the lamp must return to when no playing
  // clip animates it.
  float power = 5;
};

TEST(AnimatorCurves, PropertiesFollowTheClipsAndBlendInFades) {
  TestEngine t;
  // Makes Lamp's power reachable from curves by name. The property is a single float, so both
  // functions touch element 0 alone.
  PropertyBindings::Register("Lamp", {"power", 1, [](Component& c, float* o) { o[0] = static_cast<Lamp&>(c).power; },
                                      [](Component& c, const float* v) { static_cast<Lamp&>(c).power = v[0]; }});
  AnimationClip raise;
  raise.name = "raise";
  raise.length = 1;
  // At 0.4 the height is 0.4 and the power 4. The infinite tangent turns the light's curve into a
  // step: it holds 1 until the key at 0.55 and then drops to 0, so the light is on at 0.4 and off
  // at 0.6.
  raise.curves = {{"Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1)},
                  {"Arm/Light", "GameObject", "m_IsActive", AnimationCurve({Keyframe(0, 1), Keyframe(0.5f, 1, 0, Mathf::Infinity), Keyframe(0.55f, 0)})},
                  {"Arm", "Lamp", "power", AnimationCurve::Linear(0, 0, 1, 10)},
                  {"Arm", "Lamp", "m_Enabled", AnimationCurve::Constant(0, 1, 0)}};
  AnimationClip lower;
  lower.name = "lower";
  lower.length = 1;
  lower.curves = {{"Arm", "Transform", "localPosition.y", AnimationCurve::Constant(0, 1, -1)}};
  auto c = Controller({}, {Layer("Base Layer", {State("Raise", MakeClip(raise)), State("Lower", MakeClip(lower))})});
  auto& a = MakeAnimator(c);
  // Arm and Light are created after the animator, so the curve paths can be resolved no earlier
  // than this.
  auto& arm = GameObject::Create("Arm");
  arm.transform().SetParent(&a.transform(), false);
  arm.transform().SetLocalPosition({0.5f, 0, 0});
  auto& lamp = arm.AddComponent<Lamp>();
  auto& light = GameObject::Create("Light");
  light.transform().SetParent(&arm.transform(), false);

  t.StepSeconds(0.4);
  ExpectNear(arm.transform().localPosition(), {0.5f, 0.4f, 0});  // x is not animated
  EXPECT_NEAR(lamp.power, 4, 1e-4f);
  EXPECT_FALSE(lamp.enabled());
  EXPECT_TRUE(light.activeSelf());
  t.StepSeconds(0.2);
  EXPECT_FALSE(light.activeSelf());

  a.CrossFadeInFixedTime("Lower", 0.4f);
  t.StepSeconds(0.2);  // half way: Raise at 0.8 and Lower at -1 blend evenly
  EXPECT_NEAR(arm.transform().localPosition().y, (0.8f - 1.0f) / 2, 1e-3f);
  // This passes the end of the 0.4 s fade, leaving Lower as the one clip playing.
  t.StepSeconds(0.3);
  EXPECT_NEAR(arm.transform().localPosition().y, -1, 1e-4f);
  // What Lower does not animate is back at its rest value.
  EXPECT_FLOAT_EQ(lamp.power, 5);
  EXPECT_TRUE(lamp.enabled());
  EXPECT_TRUE(light.activeSelf());
  EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 0.5f);
}

}  // namespace
