// The character kit's plain chain, without the toolkit between its layers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Controller.h"
#include "kits/character/InputLayers.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
namespace chr = kit::chr;

namespace {

using PlainController = chr::ControllerLayer<chr::AnimatorLayer<chr::MotorLayer<chr::CharacterLayer<chr::HealthController>>>>;
using PlainInput = chr::ShooterMeleeInputLayer<chr::MeleeInputLayer<chr::Input>>;

// A toolkit-like override slotted on top: reached from the kit's physics step.
class ProbeController : public PlainController {
  ENGINE_COMPONENT(ProbeController, PlainController)
 public:
  int airControlCalls = 0;
  void AirControl() override {
    ++airControlCalls;
    PlainController::AirControl();
  }
};

// An ability on action, as the toolkit's motor reports one.
class OwnedBodyController : public PlainController {
  ENGINE_COMPONENT(OwnedBodyController, PlainController)
 public:
  bool owned = false;
  bool AbilityOwnsBody() override { return owned; }
};

GameObject& Ground(float y = 0) {
  GameObject& g = GameObject::Create("Ground");
  auto& box = g.AddComponent<BoxCollider>();
  box.SetSize({200, 1, 200});
  g.transform().SetPosition({0, y - 0.5f, 0});
  return g;
}

template <class T = PlainController>
T& Hero(const Vector3& at) {
  GameObject& h = GameObject::Create("Hero");
  h.transform().SetPosition(at);
  h.SetLayer(8);
  h.AddComponent<Rigidbody>().SetMass(70);
  auto& capsule = h.AddComponent<CapsuleCollider>();
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 0.9f, 0});
  return h.AddComponent<T>();
}

struct ChainFixture : ::testing::Test {
  TestEngine t;
};

TEST_F(ChainFixture, PlainChainFallsAndStandsOnTheGround) {
  Ground();
  auto& hero = Hero(Vector3(0, 3, 0));
  t.Step(2);
  EXPECT_FALSE(hero.isGrounded);
  ASSERT_TRUE(t.RunUntil([&] { return hero.isGrounded; }, 200));
  t.Step(50);
  EXPECT_TRUE(hero.isGrounded);
  EXPECT_NEAR(hero.transform().position().y, 0, 0.03f);
  EXPECT_NEAR(hero.rigidbody->velocity().magnitude(), 0, 0.05f);
}

TEST_F(ChainFixture, ToolkitOverrideOfAirControlRunsInThePhysicsStep) {
  Ground();
  auto& hero = Hero<ProbeController>(Vector3(0, 5, 0));
  t.Step(5);
  EXPECT_EQ(hero.airControlCalls, 5);
}

// Grounded just before the ability took over, walking and rolling: the motor still leaves the
// body alone while the ability owns it (and, as a check, takes it over when none does).
TEST_F(ChainFixture, AnAbilityOnActionOwnsTheBody) {
  for (const bool owned : {true, false}) {
    GameObject& ground = Ground();
    auto& hero = Hero<OwnedBodyController>(Vector3(0, 0, 0));
    t.Step(20);
    ASSERT_TRUE(hero.isGrounded);
    hero.input = {0, 1};
    t.Step(5);
    hero.Roll();
    hero.owned = owned;
    hero.rigidbody->SetUseGravity(false);
    const Vector3 v(0.3f, 0.2f, -0.1f);
    hero.rigidbody->SetVelocity(v);
    t.Step(3);
    const Vector3 after = hero.rigidbody->velocity();
    if (owned) {
      EXPECT_NEAR((after - v).magnitude(), 0, 1e-4f);
      EXPECT_TRUE(hero.isGrounded);  // kept, as the toolkit's skipped ground check keeps it
    } else {
      EXPECT_GT((after - v).magnitude(), 1.0f);
    }
    Destroy(hero.gameObject());
    Destroy(ground);
    t.Step(1);
  }
}

TEST_F(ChainFixture, ChangeHealthToZeroKillsOnce) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  int deaths = 0;
  hero.onDead.AddListener([&](GameObject*) { ++deaths; });
  t.Step(1);
  hero.ChangeHealth(0);
  hero.ChangeHealth(0);
  chr::DamageRecord hit(50);
  hero.TakeDamage(hit);
  t.Step(3);
  EXPECT_TRUE(hero.isDead());
  EXPECT_EQ(deaths, 1);
  hero.ResetHealth();
  EXPECT_FALSE(hero.isDead());
  EXPECT_EQ(hero.currentHealth(), 100);
}

TEST_F(ChainFixture, DamageReachesTheCharacterThroughAHitColliderWithItsMultiplier) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  GameObject& arm = GameObject::Create("Arm");
  arm.transform().SetParent(&hero.transform(), false);
  arm.AddComponent<chr::DamageReceiver>().damageMultiplier = 1.5f;
  t.Step(1);
  chr::DamageRecord hit(20);
  EXPECT_TRUE(chr::ApplyDamage(arm, hit));
  EXPECT_EQ(hero.currentHealth(), 70);
  GameObject& rock = GameObject::Create("Rock");
  EXPECT_FALSE(chr::ApplyDamage(rock, hit));
}

TEST_F(ChainFixture, RollShrugsDamageOffWhileItLasts) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  t.Step(10);
  hero.Roll();
  chr::DamageRecord hit(30);
  hero.TakeDamage(hit);
  EXPECT_EQ(hero.currentHealth(), 100);
  t.StepSeconds(0.7);
  EXPECT_FALSE(hero.isRolling);
  hero.TakeDamage(hit);
  EXPECT_EQ(hero.currentHealth(), 70);
}

TEST_F(ChainFixture, JumpTopsOutAtTheJumpHeight) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  t.Step(20);
  ASSERT_TRUE(hero.isGrounded);
  for (float height : {1.0f, 1.5f, 3.0f}) {
    hero.jumpHeight = height;
    const float start = hero.transform().position().y;
    hero.Jump();
    float top = start;
    t.Step(1);
    while (!hero.isGrounded) {
      top = std::max(top, hero.transform().position().y);
      t.Step(1);
    }
    EXPECT_NEAR(top - start, height, 0.03f) << "jump height " << height;
    t.Step(10);
  }
}

TEST_F(ChainFixture, HeavyJumpByImpulseReachesTheSameHeight) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  hero.jumpWithRigidbodyForce = true;
  t.Step(20);
  hero.Jump();
  float top = 0;
  t.Step(1);
  while (!hero.isGrounded) {
    top = std::max(top, hero.transform().position().y);
    t.Step(1);
  }
  EXPECT_NEAR(top, hero.jumpHeight, 0.03f);
}

// Dropped from a ledge: nothing up to fallMinHeight, factor × the excess beyond it.
TEST_F(ChainFixture, FallDamageOnlyBeyondTheMinimumHeight) {
  struct Case {
    float drop;
    bool hurts;
  } cases[] = {{4, false}, {5.5f, false}, {9, true}, {14, true}};
  for (const Case& c : cases) {
    TestEngine local;
    Ground();
    auto& hero = Hero(Vector3(0, c.drop, 0));
    hero.fallMinHeight = 6;
    hero.fallDamageFactor = 10;
    local.RunUntil([&] { return hero.started() && hero.isGrounded && hero.transform().position().y < 0.1f; }, 500);
    const int expected = c.hurts ? static_cast<int>((c.drop - 6) * 10) : 0;
    EXPECT_NEAR(100 - hero.currentHealth(), expected, 1.0f) << "drop " << c.drop;
  }
}

TEST_F(ChainFixture, InputRunsForwardAlongTheCameraAndSprintIsFaster) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  t.Step(10);
  hero.input = {0, 1};
  for (int i = 0; i < 100; ++i) {
    hero.UpdateMoveDirection(nullptr);
    t.Step(1);
  }
  const float run = hero.rigidbody->velocity().z;
  EXPECT_NEAR(run, hero.freeSpeed.runningSpeed, 0.1f);
  hero.Sprint(true);
  for (int i = 0; i < 100; ++i) {
    hero.UpdateMoveDirection(nullptr);
    t.Step(1);
  }
  EXPECT_TRUE(hero.isSprinting);
  EXPECT_NEAR(hero.rigidbody->velocity().z, hero.freeSpeed.sprintSpeed, 0.1f);
  EXPECT_LT(hero.currentStamina, hero.maxStamina);
  // Facing the way it runs.
  EXPECT_GT(hero.transform().forward().z, 0.99f);
}

TEST_F(ChainFixture, SprintSpendsStaminaUntilItRunsOutThenItComesBack) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  int ended = 0;
  hero.onStaminaEnd.AddListener([&] { ++ended; });
  t.Step(10);
  hero.input = {0, 1};
  hero.Sprint(true);
  ASSERT_TRUE(hero.isSprinting);
  const double started = Time::timeAsDouble();
  // 200 at 30 a second: a little under seven seconds.
  ASSERT_TRUE(t.RunUntil(
      [&] {
        hero.UpdateMoveDirection(nullptr);
        hero.Sprint(false);
        return !hero.isSprinting;
      },
      1000));
  EXPECT_NEAR(Time::timeAsDouble() - started, 200.0 / 30, 0.1);
  EXPECT_EQ(hero.currentStamina, 0);
  EXPECT_EQ(ended, 1);
  hero.Sprint(true);
  EXPECT_FALSE(hero.isSprinting);  // nothing left
  t.StepSeconds(0.9);
  EXPECT_EQ(hero.currentStamina, 0);  // the recovery waits a second
  t.StepSeconds(1.2);
  EXPECT_GT(hero.currentStamina, 30);
}

// Free movement faces where the hero goes; strafing, and "rotate with the camera" while
// standing, face where the camera looks, and the hero moves along the camera's axes.
TEST_F(ChainFixture, StrafingAndStandingWithTheCameraFaceTheCamera) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  GameObject& cam = GameObject::Create("Camera");
  cam.transform().SetEulerAngles({0, 90, 0});  // looking along +x
  hero.rotateTarget = Ref<Transform>(cam.transform());
  t.Step(10);
  auto walk = [&](Vector2 in, int steps) {
    hero.input = in;
    for (int i = 0; i < steps; ++i) {
      hero.UpdateMoveDirection(&cam.transform());
      t.Step(1);
    }
  };
  walk({-1, 0}, 60);  // to the camera's left: +z
  EXPECT_GT(hero.transform().forward().z, 0.99f);
  EXPECT_GT(hero.rigidbody->velocity().z, 1);
  hero.Strafe();
  walk({-1, 0}, 60);
  EXPECT_TRUE(hero.isStrafing);
  EXPECT_GT(hero.transform().forward().x, 0.99f);  // facing the camera's way, stepping sideways
  EXPECT_GT(hero.rigidbody->velocity().z, 1);
  hero.Strafe();
  walk({0, 0}, 30);
  cam.transform().SetEulerAngles({0, 180, 0});
  walk({0, 0}, 60);
  EXPECT_GT(hero.transform().forward().x, 0.99f);  // standing: left as the strafe left it
  hero.freeSpeed.rotateWithCamera = true;
  walk({0, 0}, 60);
  EXPECT_LT(hero.transform().forward().z, -0.99f);
}

// Walked along +z onto a slope or a step in front of the hero.
struct GroundCase {
  const char* name;
  float angle;  // degrees the ramp rises along +z; 0: a step
  float step;
  bool slides;
  bool climbs;
};

TEST_F(ChainFixture, SlopesAndStepsAreClimbedUpToTheirLimitsAndSteepGroundSlides) {
  const GroundCase cases[] = {
      {"gentle ramp", 25, 0, false, true},
      {"steep ramp", 62, 0, true, false},
      {"kerb", 0, 0.2f, false, true},
      {"wall", 0, 1.2f, false, false},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine local;
    Ground();
    GameObject& obstacle = GameObject::Create("Obstacle");
    auto& box = obstacle.AddComponent<BoxCollider>();
    if (c.angle > 0) {
      box.SetSize({10, 0.2f, 20});
      obstacle.transform().SetEulerAngles({-c.angle, 0, 0});
      // The ramp's low end meets the ground 2 m ahead.
      const float s = std::sin(c.angle * Mathf::Deg2Rad), k = std::cos(c.angle * Mathf::Deg2Rad);
      obstacle.transform().SetPosition({0, 10 * s - 0.1f * k, 2 + 10 * k + 0.1f * s});
    } else {
      box.SetSize({10, c.step, 40});
      obstacle.transform().SetPosition({0, c.step / 2, 22});
    }
    // On the steep ramp the hero is put down on it; elsewhere he walks up to it.
    auto& hero = Hero(c.slides ? Vector3(0, 3 * std::tan(c.angle * Mathf::Deg2Rad) + 0.6f, 5) : Vector3(0, 0, 0));
    local.Step(10);
    hero.input = {0, 1};
    bool slid = false;
    for (int i = 0; i < 150; ++i) {
      hero.UpdateMoveDirection(nullptr);
      local.Step(1);
      slid |= hero.isSliding;
    }
    EXPECT_EQ(slid, c.slides);
    const Vector3 p = hero.transform().position();
    if (c.climbs) EXPECT_GT(p.y, c.angle > 0 ? 1.0f : c.step - 0.03f) << p.y;
    else EXPECT_LT(p.y, 0.6f) << p.y;
  }
}

TEST_F(ChainFixture, CrouchShrinksTheCapsuleAndStaysDownUnderAnOverhang) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  t.Step(10);
  hero.Crouch();
  t.Step(2);
  EXPECT_NEAR(hero.capsuleCollider->height(), 1.2f, 1e-4f);
  GameObject& beam = GameObject::Create("Beam");
  beam.AddComponent<BoxCollider>().SetSize({2, 0.2f, 2});
  beam.transform().SetPosition({0, 1.5f, 0});
  hero.Crouch();  // wants up, but the beam is in the way
  t.Step(2);
  EXPECT_TRUE(hero.isCrouching);
  Destroy(beam);
  t.Step(2);
  EXPECT_FALSE(hero.isCrouching);
  EXPECT_NEAR(hero.capsuleCollider->height(), 1.8f, 1e-4f);
}

TEST_F(ChainFixture, InputLayersDriveTheMotorFromTheBindings) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  auto& input = hero.gameObject().AddComponent<PlainInput>();
  t.Step(10);
  ASSERT_TRUE(input.cc);
  Input::SetVirtualAxis("Vertical", 1);
  t.Step(30);
  EXPECT_GT(hero.transform().position().z, 1.0f);
  input.jumpInput.useInput = false;
  Input::PressVirtualButton("X");
  t.Step(3);
  EXPECT_TRUE(hero.isGrounded);  // a binding not in use never fires
  input.jumpInput.useInput = true;
  Input::ReleaseVirtualButton("X");
  t.Step(2);
  Input::PressVirtualButton("X");
  t.Step(3);
  EXPECT_TRUE(hero.isJumping);
  input.SetLockAllInput(true);
  EXPECT_EQ(hero.input.sqrMagnitude(), 0);
}

TEST_F(ChainFixture, AContinuousSprintStartsFromASprintButtonHeldBeforeMoving) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  hero.gameObject().AddComponent<PlainInput>();
  t.Step(10);
  ASSERT_TRUE(hero.useContinuousSprint);
  Input::PressVirtualButton("LeftStickClick");
  t.Step(5);
  EXPECT_FALSE(hero.isSprinting);
  Input::SetVirtualAxis("Vertical", 1);
  t.Step(5);
  EXPECT_TRUE(hero.isSprinting);
  // Released, the sprint goes on while the hero keeps moving, and ends with the stop.
  Input::ReleaseVirtualButton("LeftStickClick");
  t.Step(5);
  EXPECT_TRUE(hero.isSprinting);
  Input::SetVirtualAxis("Vertical", 0);
  t.Step(5);
  EXPECT_FALSE(hero.isSprinting);
}

}  // namespace

namespace {

// Basic input locked (a wall run) still reads the stick into the motor; the move lock, and the
// lock of all input, stop it.
TEST_F(ChainFixture, BasicInputLockKeepsTheStickAndTheMoveLockStopsIt) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  auto& input = hero.gameObject().AddComponent<PlainInput>();
  t.Step(10);
  input.SetLockBasicInput(true);
  Input::SetVirtualAxis("Vertical", 1);
  Input::PressVirtualButton("X");
  t.Step(3);
  EXPECT_NEAR(hero.input.y, 1, 1e-4f);
  EXPECT_FALSE(hero.isJumping);  // the jump is basic input
  input.lockMoveInput = true;
  hero.input = {};
  t.Step(3);
  EXPECT_EQ(hero.input.sqrMagnitude(), 0);
  input.lockMoveInput = false;
  input.SetLockBasicInput(false);
  input.SetLockAllInput(true);
  EXPECT_TRUE(input.lockMoveInput);
  t.Step(3);
  EXPECT_EQ(hero.input.sqrMagnitude(), 0);
  input.SetLockAllInput(false);
  EXPECT_FALSE(input.lockMoveInput);
  t.Step(3);
  EXPECT_NEAR(hero.input.y, 1, 1e-4f);
}

// The kit's jump input and an ability on the same button both jump in the frame of one press.
TEST_F(ChainFixture, TwoJumpsInOneFrameGiveOneImpulseAndOneStaminaCost) {
  Ground();
  auto& hero = Hero(Vector3(0, 0, 0));
  t.Step(20);
  ASSERT_TRUE(hero.isGrounded);
  const float stamina = hero.currentStamina;
  hero.Jump(true);
  EXPECT_TRUE(hero.JumpedThisFrame());
  const Vector3 v = hero.rigidbody->velocity();
  hero.isGrounded = true;  // as if a second caller still saw the ground
  hero.Jump(true);
  EXPECT_EQ(hero.rigidbody->velocity(), v);
  EXPECT_FLOAT_EQ(hero.currentStamina, stamina - hero.jumpStamina);
  t.Step(1);
  EXPECT_FALSE(hero.JumpedThisFrame());
  hero.Jump(true);  // the next frame's press is a jump of its own
  EXPECT_FLOAT_EQ(hero.currentStamina, stamina - 2 * hero.jumpStamina);
}

// A state whose clip carries root motion moves the body while movement is locked (by an ability
// that owns the body, as a wall run does); free locomotion on a clip without it is the motor's
// velocity, untouched.
TEST_F(ChainFixture, RootMotionStatesMoveALockedBodyAndLeaveLocomotionAlone) {
  AnimationClip run;
  run.name = "RunAlong";
  run.length = 1;
  run.loop = true;
  run.rootVelocity = {0, 0, 5};
  AnimationClip idle;
  idle.name = "Idle";
  idle.length = 1;
  idle.loop = true;
  for (const bool locked : {true, false}) {
    TestEngine local;
    Ground();
    auto& hero = Hero<OwnedBodyController>(Vector3(0, 0, 0));
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    AnimatorState state;
    state.name = locked ? "RunAlong" : "Idle";
    state.motion = MakeClip(locked ? run : idle);
    layer.states = {state};
    layer.defaultState = state.name;
    controller->layers = {layer};
    Animator& a = hero.gameObject().AddComponent<Animator>();
    a.SetRuntimeAnimatorController(controller);
    hero.animator = Ref<Animator>(a);
    local.Step(20);
    if (locked) {
      hero.lockMovement = true;
      hero.owned = true;
      hero.rigidbody->SetUseGravity(false);
    } else {
      hero.input = {0, 1};
      hero.moveDirection = Vector3::forward;
    }
    const float z = hero.transform().position().z;
    local.StepSeconds(1);
    const float travelled = hero.transform().position().z - z;
    if (locked) EXPECT_NEAR(travelled, 5, 0.2f);
    else EXPECT_NEAR(hero.rigidbody->velocity().z, hero.freeSpeed.runningSpeed, 0.3f);
  }
}

}  // namespace
