// The offers in the real boy's scene: walking onto a marker opens its panel, the phone calls
// up a car, and the tram is boarded at its station and left at its exit.
#include <gtest/gtest.h>

#include "content/TagsAndLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/rides/JhulaRide.h"
#include "missions/levels/DummyRobots.h"
#include "support/Autopilot.h"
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

// The phone's long rides page: every entry lies inside its view, above BACK, and a click on one
// (here HOME, the lowest that once ran off the panel) acts and closes the page.
TEST_F(HeroInTown, EveryRidesPageEntryFitsItsPanelAndAChoiceClosesThePage) {
  Load(2);
  t->Step(5);
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->MobileRidesPannel);
  s->ActiveMobilePannel();
  s->MobileRidePannel();
  t->Step(2);
  auto box = [](const Transform& tr) {
    Vector3 c[4];
    dynamic_cast<const RectTransform&>(tr).GetWorldCorners(c);
    return std::pair<Vector3, Vector3>{c[0], c[2]};
  };
  Ref<Transform> view = s->MobileRidesPannel->transform().Find("View");
  Ref<Transform> back = s->MobileRidesPannel->transform().Find("CloseButton");
  ASSERT_TRUE(view && back);
  Ref<Transform> list = view->Find("List");
  ASSERT_TRUE(list);
  const auto [viewLow, viewHigh] = box(*view);
  const float backTop = box(*back).second.y;
  ASSERT_GT(list->childCount(), 12);
  int home = -1;
  for (int i = 0; i < list->childCount(); ++i) {
    const auto [low, high] = box(list->GetChild(i));
    EXPECT_GE(low.x, viewLow.x - 0.5f) << i;
    EXPECT_LE(high.x, viewHigh.x + 0.5f) << i;
    EXPECT_GE(low.y, viewLow.y - 0.5f) << i;
    EXPECT_LE(high.y, viewHigh.y + 0.5f) << i;
    EXPECT_GT(low.y, backTop) << i;
    if (list->GetChild(i).gameObject().GetComponentInChildren<Text>()->text == "HOME") home = i;
  }
  ASSERT_GE(home, 0);
  const auto [low, high] = box(list->GetChild(home));
  testsupport::Autopilot pilot(*t);
  pilot.Click({(low.x + high.x) / 2, (low.y + high.y) / 2});
  t->Step(3);
  EXPECT_FALSE(s->MobileRidesPannel->activeSelf());
  EXPECT_FALSE(s->MobileCanvas->activeSelf());
  Ref<GameObject> target = GameObject::Find("Teleport Home");
  ASSERT_TRUE(target);
  EXPECT_LT((position() - target->transform().position()).magnitude(), 2);
}

// PAUSE and MUTE on the phone's page, where a pad reaches them: the D-pad goes down onto them
// from the last row of pages; PAUSE closes the phone and brings the pause panel after its bar,
// MUTE mutes and unmutes.
TEST_F(HeroInTown, ThePhonesPauseAndMuteAreReachedFromItsPagesAndWork) {
  Load(2);
  t->Step(5);
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s && s->MobileCanvas && s->PausePannel);
  s->ActiveMobilePannel();
  t->Step(2);
  Ref<Transform> pages = s->MobileCanvas->transform().Find("POWERS");
  Ref<Transform> pause = s->MobileCanvas->transform().Find("PhonePause");
  Ref<Transform> mute = s->MobileCanvas->transform().Find("PhoneMute");
  ASSERT_TRUE(pages && pause && mute);
  Selectable* below = pages->GetComponent<Button>()->FindSelectableOnDown();
  ASSERT_TRUE(below);
  EXPECT_EQ(&below->gameObject(), &pause->gameObject());
  EXPECT_EQ(&below->FindSelectableOnRight()->gameObject(), &mute->gameObject());

  testsupport::Autopilot pilot(*t);
  ASSERT_TRUE(pilot.ClickButton("PhoneMute"));
  t->Step(3);
  EXPECT_TRUE(s->isMuted);
  ASSERT_TRUE(pilot.ClickButton("PhoneMute"));
  t->Step(3);
  EXPECT_FALSE(s->isMuted);
  ASSERT_TRUE(pilot.ClickButton("PhonePause"));
  t->Step(3);
  EXPECT_FALSE(s->MobileCanvas->activeSelf());
  EXPECT_FALSE(s->PausePannel->activeSelf());  // the bar first
  t->StepSeconds(4.5);
  EXPECT_TRUE(s->PausePannel->activeSelf());
}

}  // namespace
