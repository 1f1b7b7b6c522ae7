// The punch follow in the real town: aimed at a live traffic car, the hero dashes to it, plays the
// first step of the combo, and the hand's blow knocks the car out of traffic in a blast.
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "shell/SavedKeys.h"
#include "tests/content/HeroInTownFixture.h"

namespace herotown_test {

class PunchFollowInTown : public HeroInTown {};

TEST_F(PunchFollowInTown, ADashAtATrafficCarEndsInTheBlowThatTakesItOut) {
  Load(2);
  t->StepSeconds(2);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(skins);
  auto traffic = FindObjectOfType<kit::traffic::System>();
  ASSERT_TRUE(traffic);
  Ref<kit::traffic::Vehicle> car;
  for (const auto& v : traffic->vehicles())
    if (!car || (v->transform().position() - position()).sqrMagnitude() <
                    (car->transform().position() - position()).sqrMagnitude())
      car = v;
  ASSERT_TRUE(car);
  Aim(car->transform().position() + Vector3::up * 0.7f);
  ASSERT_TRUE(hero->currentTarget) << "the crosshair found no car";
  ASSERT_TRUE(hero->currentTarget->GetComponentInParent<kit::traffic::Vehicle>());
  const int before = skins->PunchFollowCounter, removed = traffic->removed();

  skins->PunchBoolFollow();
  skins->ChekMovmentDelay();
  EXPECT_TRUE(hero->PunchAttackBool);
  ASSERT_TRUE(t->RunUntil([&] { return t->log().Contains("Punch finished"); }, 400)) << t->log().Dump();
  EXPECT_TRUE(t->log().Contains("PushBackPunch: Time: 0.560000"));
  EXPECT_EQ(traffic->removed(), removed + 1);
  EXPECT_EQ(skins->PunchFollowCounter, before - 1);
  EXPECT_EQ(SavedKeys::PunchFollowCounter.Get(), before - 1);
  ASSERT_TRUE(t->RunUntil([&] { return !hero->PunchAttackBool; }, 100)) << "the attack clip never ended";
  EXPECT_TRUE(hero->_MotorController->enabled());
  for (const auto& e : t->log().entries()) EXPECT_EQ(e.text.find("FAILED"), std::string::npos) << e.text;
}

}  // namespace herotown_test
