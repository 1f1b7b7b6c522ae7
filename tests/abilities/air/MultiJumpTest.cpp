// Multi-jump on the hero's body: the kit's ground jump counts as the first of three, the air
// jumps, refusals with their debug lines, and the jump out of the water.
#include <gtest/gtest.h>

#include <algorithm>

#include "abilities/air/qvMultiJump.h"
#include "abilities/swimming/qvSwimming.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "engine/core/Log.h"
#include "support/AbilityHero.h"
#include "tests/abilities/swimming/SwimFixture.h"

namespace {

using namespace abilitytest;

struct MultiJumpFixture : ::testing::Test {
  engine::testing::TestEngine t;
  AbilityHero hero;
  qvMultiJump* jumps = nullptr;
  int lifts = 0;
  std::vector<int> raised;

  void Make(const Vector3& at = {}) {
    Ground();
    hero = MakeAbilityHero(at);
    jumps = &hero.go->AddComponent<qvMultiJump>();
    jumps->OnMultiJump.AddListener([this](int n) { raised.push_back(n); });
    hero.body->onJump.AddListener([this] { ++lifts; });
    t.StepSeconds(0.5);
  }
  // One press of the jump button ("X", the HUD's JUMP), then a wait past the input delay.
  void Press(float wait = 0.2f) {
    Input::PressVirtualButton("X");
    t.Step(1);
    Input::ReleaseVirtualButton("X");
    t.StepSeconds(wait);
  }
  float y() const { return hero.go->transform().position().y; }
};

TEST_F(MultiJumpFixture, ThreeJumpsFromTheGroundAndAFourthPressDoesNothing) {
  Make();
  ASSERT_TRUE(jumps->IsAvailable());
  // One press on the ground: the kit's jump, counted as the spell's first.
  Press();
  EXPECT_EQ(lifts, 1);
  EXPECT_EQ(jumps->maxJumpCount.current, 1);
  Press();
  Press();
  EXPECT_EQ(lifts, 3);
  EXPECT_EQ(jumps->maxJumpCount.current, 3);
  Press();
  EXPECT_EQ(lifts, 3);
  EXPECT_EQ(raised, (std::vector<int>{0, 1, 2}));
  float top = y();
  ASSERT_TRUE(t.RunUntil([&] {
    top = std::max(top, y());
    return hero.body->isGrounded && !hero.body->isJumping;
  }, 500));
  EXPECT_GT(top, hero.body->jumpHeight * 1.5f);  // higher than one jump
  // The spell ends on landing: the count is back to 0 and the next press jumps from the ground.
  t.Step(2);
  EXPECT_EQ(jumps->maxJumpCount.current, 0);
  Press();
  EXPECT_EQ(lifts, 4);
}

TEST_F(MultiJumpFixture, OnePressCostsOneJumpOfStamina) {
  Make();
  const float stamina = hero.body->currentStamina;
  Input::PressVirtualButton("X");
  t.Step(1);
  Input::ReleaseVirtualButton("X");
  EXPECT_FLOAT_EQ(hero.body->currentStamina, stamina - hero.body->jumpStamina);
}

TEST_F(MultiJumpFixture, InputIsIgnoredForTheDelayAfterTheFirstJump) {
  Make();
  Input::PressVirtualButton("X");
  t.Step(1);
  Input::ReleaseVirtualButton("X");
  t.Step(1);
  Press(0.2f);  // 0.04 s after the first: inside the 0.1 s delay
  EXPECT_EQ(lifts, 1);
  Press();
  EXPECT_EQ(lifts, 2);
}

TEST_F(MultiJumpFixture, WalkingOffALedgeTheJumpButtonDoesNothing) {
  Make({0, 6, 0});  // falling, never jumped
  ASSERT_FALSE(hero.body->isGrounded);
  Press();
  EXPECT_EQ(lifts, 0);
  EXPECT_EQ(jumps->maxJumpCount.current, 0);
}

TEST_F(MultiJumpFixture, RefusalsLogTheirReasonInDebugMode) {
  Make();
  jumps->debugMode = true;
  auto& m = *hero.body;
  // Stand-ins for the rider and the swimmer, as the motor would have found them.
  auto& rider = hero.go->AddComponent<qvMotorcycleRider>();
  auto& swim = hero.go->AddComponent<qvSwimming>();
  m.kvxRider = Ref<qvMotorcycleRider>(rider);
  m.kvxSwimming = Ref<qvSwimming>(swim);
  struct Case {
    const char* text;
    void (*set)(qvThirdPersonController&, qvMultiJump&);
  } cases[] = {
      {"[KVX-MultiJump] Not allowed during CustomAction", [](qvThirdPersonController& b, qvMultiJump&) { b.customAction = true; }},
      {"[KVX-MultiJump] MultiJump must be started on the ground", [](qvThirdPersonController& b, qvMultiJump&) { b.isGrounded = false; }},
      {"[KVX-MultiJump] MultiJump count exceeded", [](qvThirdPersonController&, qvMultiJump& j) { j.maxJumpCount.current = 3; }},
      {"[KVX-MultiJump] Not allowed during Crouching",
       [](qvThirdPersonController& b, qvMultiJump& j) {
         j.allowFromCrouch = false;
         b.isCrouching = true;
       }},
      {"[KVX-MultiJump] Ground angle exceeds the Slope Limit", [](qvThirdPersonController& b, qvMultiJump&) { b.slopeLimit = 0; }},
      {"[KVX-MultiJump] Stamina is not enough", [](qvThirdPersonController& b, qvMultiJump&) { b.currentStamina = 5; }},
      {"[KVX-MultiJump] Not allowed during Rolling", [](qvThirdPersonController& b, qvMultiJump&) { b.isRolling = true; }},
      {"[KVX-MultiJump] Not allowed during KVX-Motorcycle",
       [](qvThirdPersonController& b, qvMultiJump&) { b.kvxRider->isAvailable = b.kvxRider->isOnAction = true; }},
      {"[KVX-Swimming] Not allowed during KVX-Swimming",
       [](qvThirdPersonController& b, qvMultiJump&) {
         b.kvxSwimming->isAvailable = b.kvxSwimming->isOnAction = true;
         b.kvxSwimming->swimMode = SwimModeAnimatorState::UnderWater;
       }},
  };
  for (const Case& c : cases) {
    m.customAction = m.isCrouching = m.isRolling = false;
    m.slopeLimit = 50;
    rider.isOnAction = swim.isOnAction = false;
    swim.swimMode = SwimModeAnimatorState::None;
    m.isGrounded = true;
    m.currentStamina = m.maxStamina;
    jumps->allowFromCrouch = true;
    jumps->maxJumpCount.current = 0;
    c.set(m, *jumps);
    LogCapture log;
    EXPECT_FALSE(jumps->MultiJumpConditions()) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.text)) << c.text;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.text;
  }
}

TEST(MultiJumpSetUp, WithNoJumpsAllowedItIsUnavailable) {
  engine::testing::TestEngine t;
  Ground();
  AbilityHero hero = MakeAbilityHero({});
  auto& jumps = hero.go->AddComponent<qvMultiJump>();
  jumps.maxJumpCount.origin = 0;
  t.Step(3);
  EXPECT_FALSE(jumps.IsAvailable());
}

// At the surface the jump button takes the hero out of the water with a short lift-off;
// under water it does nothing.
class MultiJumpInWater : public swimtest::SwimFixture {};

TEST_F(MultiJumpInWater, AtTheSurfaceJumpsOutUnderWaterNothing) {
  for (const bool surface : {true, false}) {
    engine::testing::TestEngine local;
    swimtest::Water({0, 0, 0}, {60, 10, 60});
    swimtest::Floor(-10);
    hero = swimtest::MakeSwimmer({0, -10, 50});
    auto& jumps = hero.go->AddComponent<qvMultiJump>();
    local.Step(3);
    ChestAt(surface ? 0 : -4);
    ASSERT_TRUE(local.RunUntil([&] { return swim().isOnAction; }, 100));
    local.Step(surface ? 20 : 40);
    const auto mode = swim().SwimMode();
    ASSERT_EQ(mode, surface ? swimtest::M::AboveWater : swimtest::M::UnderWater);
    Input::PressVirtualButton("X");
    local.Step(1);
    Input::ReleaseVirtualButton("X");
    if (surface) {
      EXPECT_FLOAT_EQ(hero.body->jumpTimer, jumps.jumpTimerInWater);
      EXPECT_FALSE(swim().isOnAction);
      EXPECT_TRUE(hero.body->isJumping);
    } else {
      EXPECT_TRUE(swim().isOnAction);
      EXPECT_EQ(jumps.maxJumpCount.current, 0);
    }
  }
}

}  // namespace
