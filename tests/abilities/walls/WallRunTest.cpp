// The wall run on a fixture street: a slab tagged "WallRun" standing in front of a facade
// tagged "Buildings" that runs on 2 m past the slab's end, and a hero who runs at it at a slant.
#include <gtest/gtest.h>

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/core/Log.h"
#include "support/AbilityHero.h"

namespace {

using namespace abilitytest;
using S = WallRunStateType;

constexpr float kSlabFace = -0.9f;  // x of the slab's face; the hero runs north along it
constexpr float kSlabEnd = 20;      // z of its north end
constexpr float kSlant = -30;       // the hero's heading toward the wall

struct WallRunFixture : ::testing::Test {
  engine::testing::TestEngine t;
  AbilityHero hero;
  qvWallRun* run = nullptr;
  int starts = 0, finishes = 0;

  // The slab on the hero's left (x < 0) from z 0 to kSlabEnd, the facade behind it to z 22.
  qvLandingRoll* roll = nullptr;

  void Street(const Vector3& at = {-0.3f, 0, 2}, float yaw = kSlant, bool withRoll = false) {
    Ground();
    Wall({kSlabFace - 0.2f, 3, kSlabEnd / 2}, {0.4f, 6, kSlabEnd});
    Wall({kSlabFace - 0.4f - 2, 4, 11}, {4, 8, 22}, "Buildings");
    Hero(at, yaw, withRoll);
  }
  void Hero(const Vector3& at, float yaw, bool withRoll = false) {
    hero = MakeAbilityHero(at, yaw);
    run = &hero.go->AddComponent<qvWallRun>();
    if (withRoll) roll = &hero.go->AddComponent<qvLandingRoll>();
    run->OnStartAction.AddListener([this] { ++starts; });
    run->OnFinishAction.AddListener([this] { ++finishes; });
    t.Step(3);
  }
  void Stick(float forward) { Input::SetVirtualAxis("Vertical", forward); }
  Vector3 position() const { return hero.go->transform().position(); }
  void TearDown() override { Stick(0); }
};

TEST_F(WallRunFixture, RunningAtAWallRunsAlongItToItsEnd) {
  Street();
  ASSERT_TRUE(run->IsAvailable());
  LogCapture log;
  Stick(1);
  ASSERT_TRUE(t.RunUntil([&] { return run->isOnAction; }, 100));
  EXPECT_EQ(run->WallRunState(), S::RunL);
  EXPECT_EQ(hero.input->customCameraState(), "WallRunL");
  EXPECT_FALSE(hero.body->rigidbody->useGravity());
  EXPECT_NEAR(hero.body->capsuleCollider->height(), 0.9f, 1e-4f);
  EXPECT_TRUE(hero.input->lockInput);
  EXPECT_TRUE(hero.body->lockMovement && hero.body->lockRotation);
  EXPECT_NEAR(hero.go->transform().forward().z, 1, 1e-3f);  // turned along the wall
  const float height = position().y;
  // Carried by the run states' root motion; the run ends where the side ray passes the slab's
  // end and meets the facade: the hero's distance from the wall before the end.
  int steps = 0;
  float zAtEnd = 0;
  while (run->isOnAction && steps < 500) {
    t.Step(1);
    ++steps;
    if (run->isOnAction) zAtEnd = position().z;
    EXPECT_NEAR(position().y, height, 0.02f);
  }
  EXPECT_FALSE(run->isOnAction);
  const float lead = position().x - kSlabFace;
  EXPECT_NEAR(zAtEnd, kSlabEnd - lead, 0.15f);
  EXPECT_GE(log.Count("iS aCTION oN"), steps - 2);
  EXPECT_GE(log.Count("In Ray Cast"), log.Count("iS aCTION oN"));
  EXPECT_TRUE(log.Contains("Wall Tag else"));
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(finishes, 1);
  // Handed back whole: gravity, capsule, locks and camera.
  EXPECT_TRUE(hero.body->rigidbody->useGravity());
  EXPECT_NEAR(hero.body->capsuleCollider->height(), 1.8f, 1e-4f);
  EXPECT_FALSE(hero.input->lockInput || hero.input->lockUpdateMoveDirection);
  EXPECT_FALSE(hero.body->lockMovement || hero.body->lockRotation || hero.body->lockSetMoveSpeed);
  EXPECT_EQ(hero.input->customCameraState(), "");
  EXPECT_EQ(run->WallRunState(), S::None);
  // The stick still pushes him on, past the wall's end.
  t.StepSeconds(1);
  EXPECT_GT(position().z, kSlabEnd);
}

TEST_F(WallRunFixture, LettingGoOfTheStickEndsTheRunAtTheNextStep) {
  Street();
  Stick(1);
  ASSERT_TRUE(t.RunUntil([&] { return run->isOnAction; }, 100));
  t.Step(10);
  ASSERT_TRUE(run->isOnAction);
  Stick(0);
  t.Step(3);
  EXPECT_FALSE(run->isOnAction);
  EXPECT_EQ(finishes, 1);
}

// Standing beside the wall, nothing starts, so nothing flickers.
TEST_F(WallRunFixture, StandingStillBesideAWallNeverEntersOrLeaves) {
  Street({-0.3f, 0, 5}, kSlant);
  t.Step(50);
  EXPECT_FALSE(run->isOnAction);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(finishes, 0);
}

// A wall of another tag is no wall to run on, and no gate either.
TEST_F(WallRunFixture, OtherTagsStartNoRun) {
  Ground();
  Wall({kSlabFace - 0.2f, 3, 10}, {0.4f, 6, 20}, "Buildings");
  Hero({-0.3f, 0, 2}, kSlant);
  LogCapture log;
  Stick(1);
  t.Step(40);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(log.Contains("Wall Tag else"));
  EXPECT_FALSE(log.Contains("In Ray Cast"));
}

// In a passage between two walls, with a wall ahead for the gate, there is no side to run on.
TEST_F(WallRunFixture, WallsOnBothSidesStartNoRun) {
  Ground();
  Wall({-0.8f, 3, 10}, {0.4f, 6, 20});
  Wall({0.8f, 3, 10}, {0.4f, 6, 20});
  Wall({0, 3, 12}, {1.2f, 6, 0.4f});
  Hero({0, 0, 2}, 0);
  Stick(1);
  t.Step(60);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(run->hasLeftWall || run->hasRightWall);
}

// Swimming, flight, the hook or the roll chain in with ExitActionState(false): the run ends
// and hands everything back.
TEST_F(WallRunFixture, AChainingAbilityEndsTheRun) {
  Street();
  Stick(1);
  ASSERT_TRUE(t.RunUntil([&] { return run->isOnAction; }, 100));
  t.Step(5);
  run->ExitActionState(false);
  EXPECT_FALSE(run->isOnAction);
  EXPECT_TRUE(hero.body->rigidbody->useGravity());
  EXPECT_NEAR(hero.body->capsuleCollider->height(), 1.8f, 1e-4f);
  EXPECT_FALSE(hero.input->lockInput || hero.body->lockMovement);
  EXPECT_EQ(hero.input->customCameraState(), "");
  EXPECT_EQ(finishes, 1);
}

TEST_F(WallRunFixture, ARollStartedOnTheWallEndsTheRun) {
  Street({-0.3f, 0, 2}, kSlant, true);
  Stick(1);
  ASSERT_TRUE(t.RunUntil([&] { return run->isOnAction; }, 100));
  roll->StartAction();
  EXPECT_TRUE(roll->isOnAction);
  EXPECT_FALSE(run->isOnAction);
  EXPECT_TRUE(hero.body->rigidbody->useGravity());
}

TEST_F(WallRunFixture, StaminaDrainsAtTheRunRateOrTheSprintRateAndEmptyEndsTheRun) {
  for (const bool sprint : {false, true}) {
    engine::testing::TestEngine local;
    Ground();
    Wall({kSlabFace - 0.2f, 3, 30}, {0.4f, 6, 60});
    hero = MakeAbilityHero({-0.3f, 0, 2}, kSlant);
    run = &hero.go->AddComponent<qvWallRun>();
    local.Step(3);
    Stick(1);
    ASSERT_TRUE(local.RunUntil([&] { return run->isOnAction; }, 100));
    if (sprint) Input::PressVirtualButton("LeftStickClick");
    local.Step(2);
    const float before = hero.body->currentStamina;
    local.StepSeconds(1);
    EXPECT_NEAR(before - hero.body->currentStamina, sprint ? 8 : 5, 0.25f) << (sprint ? "sprint" : "run");
    EXPECT_FLOAT_EQ(run->AnimationSpeed(), sprint ? 8.0f / 5 : 1);
    if (sprint) {
      // Sprinting plays the run states 8/5 as fast, so the root motion goes 8 m/s.
      const float z = hero.go->transform().position().z;
      local.StepSeconds(0.5);
      EXPECT_NEAR((hero.go->transform().position().z - z) / 0.5f, 8, 0.4f);
      Input::ReleaseVirtualButton("LeftStickClick");
    }
    hero.body->currentStamina = 0.01f;
    local.Step(1);
    EXPECT_FALSE(run->isOnAction);
    Stick(0);
  }
}

// Jumping at the wall: the run faces along it, not the way the jump went.
TEST_F(WallRunFixture, ARunEnteredMidJumpFacesAlongTheWall) {
  Street({0.6f, 0, 2});
  Stick(1);
  t.Step(10);
  ASSERT_FALSE(run->isOnAction);
  hero.body->Jump(false);
  ASSERT_TRUE(t.RunUntil([&] { return run->isOnAction; }, 100));
  EXPECT_GT(hero.body->groundDistance, 0.3f);  // in the air
  EXPECT_FALSE(hero.body->isJumping);
  EXPECT_NEAR(hero.go->transform().forward().z, 1, 1e-3f);
  EXPECT_NEAR(hero.go->transform().forward().x, 0, 1e-3f);
}

TEST_F(WallRunFixture, StartConditionTable) {
  Street();
  auto& flying = hero.go->AddComponent<qvSoftFlying>();
  auto& hook = hero.go->AddComponent<qvGrapplingHook>();
  hero.body->kvxSoftFlying = Ref<qvSoftFlying>(flying);
  hero.body->kvxGrapplingHook = Ref<qvGrapplingHook>(hook);
  struct Case {
    const char* name;
    void (*set)(qvWallRun&, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook&);
    bool starts;
  } cases[] = {
      {"a side wall known", [](qvWallRun&, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook&) {}, true},
      {"no side wall", [](qvWallRun& r, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook&) { r.hasLeftWall = false; }, false},
      {"unavailable", [](qvWallRun& r, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook&) { r.isAvailable = false; }, false},
      {"in a state", [](qvWallRun& r, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook&) { r.SetWallRunState(S::Jump); }, false},
      {"crouching", [](qvWallRun&, qvThirdPersonController& b, qvSoftFlying&, qvGrapplingHook&) { b.isCrouching = true; }, false},
      {"flying", [](qvWallRun&, qvThirdPersonController&, qvSoftFlying& f, qvGrapplingHook&) { f.isAvailable = f.isOnAction = true; }, false},
      {"on the hook, allowed", [](qvWallRun&, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook& h) { h.isAvailable = h.isOnAction = true; }, true},
      {"on the hook, not allowed",
       [](qvWallRun& r, qvThirdPersonController&, qvSoftFlying&, qvGrapplingHook& h) {
         h.isAvailable = h.isOnAction = true;
         r.allowFromGrapplingHook = false;
       },
       false},
  };
  for (const Case& c : cases) {
    run->isAvailable = true;
    run->hasLeftWall = true;
    run->allowFromGrapplingHook = true;
    run->SetWallRunState(S::None);
    hero.body->isCrouching = false;
    flying.isOnAction = hook.isOnAction = false;
    c.set(*run, *hero.body, flying, hook);
    EXPECT_EQ(run->WallRunStartCondition(), c.starts) << c.name;
    EXPECT_EQ(run->canStartAction, c.starts) << c.name;
  }
}

// The wall jump's animation lasts its flight: the speed is inversely the distance across.
TEST_F(WallRunFixture, WallJumpAnimationSpeedScalesInverselyWithTheDistance) {
  for (const float across : {3.0f, 6.0f}) {
    engine::testing::TestEngine local;
    Ground();
    Wall({kSlabFace - 0.2f, 3, 30}, {0.4f, 6, 60});
    Wall({-0.3f + across + 0.2f, 3, 30}, {0.4f, 6, 60});
    hero = MakeAbilityHero({-0.3f, 0, 2}, kSlant);
    run = &hero.go->AddComponent<qvWallRun>();
    local.Step(3);
    Stick(1);
    ASSERT_TRUE(local.RunUntil([&] { return run->isOnAction; }, 100));
    Input::QueueKey("Space", true);
    local.Step(1);
    run->WallJumpInput();
    Input::QueueKey("Space", false);
    EXPECT_EQ(run->WallRunState(), S::Jump);
    const float distance = across - (hero.go->transform().position().x + 0.3f);
    EXPECT_NEAR(run->AnimationSpeed(), run->wallJumpAnimationLength / (distance / run->wallJumpSpeed), 0.05f);
    Stick(0);
  }
}

TEST(WallRunSetUp, WithoutTheHerosInputTheWallRunStaysUnavailable) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::Create("Lonely");
  auto& run = go.AddComponent<qvWallRun>();
  t.Step(3);
  EXPECT_FALSE(run.IsAvailable());
}

}  // namespace
