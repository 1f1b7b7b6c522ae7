// The landing roll: when the motor starts it, what it spends and cancels, and how it ends.
#include <gtest/gtest.h>

#include "abilities/air/qvLandingRoll.h"
#include "engine/core/Time.h"
#include "support/AbilityHero.h"

namespace {

using namespace abilitytest;

// Every test counts OnFinishAction through finished, so a roll that ends twice fails as surely as
// one that does not end.
struct LandingRollFixture : ::testing::Test {
  engine::testing::TestEngine t;
  AbilityHero hero;
  qvLandingRoll* roll = nullptr;
  int finished = 0;

  // A non-zero height in at starts the hero in the air. The three steps let the components set
  // themselves up before a test reads or starts the roll.
  void Make(const Vector3& at = {}, bool withAnimator = true) {
    Ground();
    hero = MakeAbilityHero(at, 0, withAnimator);
    roll = &hero.go->AddComponent<qvLandingRoll>();
    roll->OnFinishAction.AddListener([this] { ++finished; });
    t.Step(3);
  }
};

// The motor's trigger: falling fast, the ground strictly between its minimum distance and 2.5 m.
TEST_F(LandingRollFixture, TheMotorRollsOnlyWithTheGroundCloseBelow) {
  // High enough that he is still airborne after set-up. No step runs inside the loop, so the
  // values written by hand are exactly what AirControl sees.
  Make({0, 10, 0});
  ASSERT_TRUE(roll->IsAvailable());
  struct Case {
    float ground, verticalVelocity;
    // 3 m is too far, a fall of 5 m/s too slow, and 0.25 m and 0.1 m too close, which leaves one
    // row that rolls.
    bool rolls;
  } cases[] = {{3, -12, false}, {2, -12, true}, {2, -5, false}, {0.25f, -12, false}, {0.1f, -12, false}};
  for (const Case& c : cases) {
    // The second row starts a roll; left on, it would make the rows after it fail.
    roll->isOnAction = false;
    hero.body->isGrounded = false;
    hero.body->groundDistance = c.ground;
    hero.body->verticalVelocity = c.verticalVelocity;
    hero.body->AirControl();
    EXPECT_EQ(roll->isOnAction, c.rolls) << "ground " << c.ground << " falling " << c.verticalVelocity;
  }
}

TEST_F(LandingRollFixture, ARollSpendsOnceHalvesTheFallAndLeavesNoFallDamage) {
  // The drop must be long enough for the fall to reach fallMinVerticalVelocity, since half of that
  // is the speed expected once the roll starts.
  Make({0, 14, 0});
  const float stamina = hero.body->currentStamina;
  ASSERT_TRUE(t.RunUntil([&] { return roll->isOnAction; }, 300));
  EXPECT_FLOAT_EQ(hero.body->currentStamina, stamina - roll->stamina);
  EXPECT_NEAR(hero.body->rigidbody->velocity().y, hero.body->fallMinVerticalVelocity * 0.5f, 0.3f);
  roll->StartAction();  // a second trigger spends nothing
  EXPECT_FLOAT_EQ(hero.body->currentStamina, stamina - roll->stamina);
  ASSERT_TRUE(t.RunUntil([&] { return hero.body->isGrounded; }, 300));
  EXPECT_EQ(hero.body->currentHealth(), hero.body->maxHealth);
  // The roll's clip ends it.
  ASSERT_TRUE(t.RunUntil([&] { return !roll->isOnAction; }, 100));
  // Still one finish, although StartAction was called twice.
  EXPECT_EQ(finished, 1);
}

TEST_F(LandingRollFixture, WhileRollingDamageIsIgnored) {
  Make();
  // Started directly, so neither a fall nor the motor's trigger is needed.
  roll->StartAction();
  kit::chr::DamageRecord hit(30);
  hero.body->TakeDamage(hit);
  EXPECT_EQ(hero.body->currentHealth(), hero.body->maxHealth);
}

// Cut short (a ragdoll, the water, a vehicle), the roll still ends and the hero can be hurt again.
TEST_F(LandingRollFixture, ARollWhoseStateIsCutShortStillFinishes) {
  struct Case {
    const char* name;
    bool animator;
    float within;  // seconds
  } cases[] = {{"state left", true, 0.2f}, {"no roll state to play: a clip's time and a little", false, 1.3f}};
  for (const Case& c : cases) {
    engine::testing::TestEngine local;
    // The fixture's counter outlives each case, so it starts again from zero.
    finished = 0;
    Ground();
    hero = MakeAbilityHero({}, 0, true);
    // The Animator stays, because without one the roll is unavailable; only its controller is
    // swapped for one that knows just Idle.
    if (!c.animator) hero.go->GetComponent<Animator>()->SetRuntimeAnimatorController(animtest::Controller(
        {}, {animtest::Layer("Base Layer", {animtest::State("Idle", animtest::Clip("Idle", 1, true))})}));
    roll = &hero.go->AddComponent<qvLandingRoll>();
    roll->OnFinishAction.AddListener([this] { ++finished; });
    local.Step(3);
    roll->StartAction();
    const float started = engine::Time::time();
    local.Step(3);
    if (c.animator) hero.go->GetComponent<Animator>()->Play("Idle", 0, 0.0f);  // knocked out of the roll
    // 100 steps of 0.02 s are 2 s, longer than either limit, so the time check below decides.
    ASSERT_TRUE(local.RunUntil([&] { return !roll->isOnAction; }, 100)) << c.name;
    EXPECT_LT(engine::Time::time() - started, c.within) << c.name;
    EXPECT_EQ(finished, 1) << c.name;
    kit::chr::DamageRecord hit(30);
    hero.body->TakeDamage(hit);
    EXPECT_EQ(hero.body->currentHealth(), hero.body->maxHealth - 30) << c.name;
  }
}

TEST(LandingRollSetUp, WithoutAnAnimatorTheRollIsUnavailable) {
  engine::testing::TestEngine t;
  Ground();
  AbilityHero hero = MakeAbilityHero({}, 0, false);
  auto& roll = hero.go->AddComponent<qvLandingRoll>();
  t.Step(3);
  EXPECT_FALSE(roll.IsAvailable());
}

}  // namespace
