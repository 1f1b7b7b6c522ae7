// The offers in the real boy's scene: walking onto a marker opens its panel, the phone calls
// up a car, and the tram is boarded at its station and left at its exit.
#include <gtest/gtest.h>

#include "content/TagsAndLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/rides/JhulaRide.h"
#include "missions/levels/DummyRobots.h"
#include "tests/content/HeroInTownFixture.h"
#include "vehicles/game/CarHandler.h"

using namespace engine;

namespace {

using herotown_test::HeroInTown;

TEST_F(HeroInTown, OfferPadsThePhoneAndTheTramWorkOnTheScenesContent) {
  Load(2);
  t->Step(5);
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s);
  LogCapture log;

  // Onto the parked robot's marker and off it again.
  Ref<GameObject> pad = GameObject::Find("Parked Robot");
  ASSERT_TRUE(pad);
  const Vector3 away = position();
  hero->transform().SetPosition(pad->transform().position() + Vector3{0, 1, 0});
  t->Step(5);
  EXPECT_TRUE(s->RobotRewardPannel->activeSelf());
  EXPECT_EQ(s->RewardCount, 2);
  hero->transform().SetPosition(away);
  t->Step(5);
  EXPECT_FALSE(s->RobotRewardPannel->activeSelf());

  const std::size_t cars = FindObjectsOfType<CarHandler>().size();
  s->ActiveMobilePannel();
  s->MobileVehiclePannel();
  s->SelectMobileCars(0);
  t->Step(2);
  EXPECT_GT(FindObjectsOfType<CarHandler>().size(), cars);
  EXPECT_FALSE(s->MobileCarsPannel->activeSelf());

  JhulaRide* tram = nullptr;
  for (const auto& ride : FindObjectsOfType<JhulaRide>(true))
    if (ride->jhulaType == JhulaType::Tram) tram = ride.get();
  ASSERT_TRUE(tram);
  tram->EnterJhula();
  EXPECT_FALSE(hero->gameObject().activeSelf());
  EXPECT_TRUE(s->TramBoy->activeInHierarchy());
  EXPECT_TRUE(s->TramCamera->activeInHierarchy());
  t->StepSeconds(2);
  tram->ExitJhula();
  EXPECT_TRUE(hero->gameObject().activeSelf());
  ASSERT_TRUE(s->TramExitPosition);
  EXPECT_LT((position() - s->TramExitPosition->position()).magnitude(), 0.05f);
  EXPECT_FALSE(s->TramEnter->activeSelf());
  t->Step(2);

  // The gorilla's blow arms the hit collider of its body's hand or foot.
  s->RewardVideo_SpawnGorilla = true;
  s->SpawnGorilla();
  t->StepSeconds(1);
  ASSERT_TRUE(s->GorillaAttackButton);
  s->GorillaAttack();
  EXPECT_TRUE(s->GorillaAttackBool);
  EXPECT_FALSE(log.Contains("❌")) << log.Dump();
  auto body = s->_SuperHeroController;
  ASSERT_TRUE(body && body->RightHandCollider && body->RightFootCollider);
  GameObject& armed = s->randomIndex == 3 ? *body->RightFootCollider : *body->RightHandCollider;
  EXPECT_TRUE(armed.GetComponent<BoxCollider>()->enabled());
  s->DisableFootCollider();
  EXPECT_FALSE(armed.GetComponent<BoxCollider>()->enabled());
  s->AttackComplete();
  s->DisableSpwanGorilla();
  t->Step(2);
  EXPECT_FALSE(log.Contains("FAILED")) << log.Dump();
  for (const LogEntry& e : log.entries()) EXPECT_NE(e.level, LogLevel::Exception) << e.text;
}

}  // namespace
