/*
 * Checks when the drug deal and the bank robbery count as finished and what they leave untouched.
 * Each test builds a MissionHost, which hides the complete panel and marks a mission active, then
 * adds the mission component and steps the engine before using it. Fights and arrivals are not
 * simulated: the tests call the missions' own callbacks and read the result from the panel, the
 * counters and the static active flag.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "hero/RQ_HeroUIManager.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/BankRobbery.h"
#include "missions/story/DrugDeal.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// The two managers the missions report to, with the complete panel the tests watch.
struct MissionHost {
  TestEngine t;
  MissionManager& manager = GameObject::Create("MissionManager").AddComponent<MissionManager>();
  MissionUiManager& ui = GameObject::Create("MissionUiManager").AddComponent<MissionUiManager>();
  GameObject& complete = GameObject::CreateWith<RectTransform>("Complete");
  MissionHost() {
    complete.SetActive(false);
    ui.missionCompletePanel = complete.GetComponent<RectTransform>();
    // The flag is static and outlives the host, so it is raised here in place of a real mission
    // load and lowered in the destructor, or the next test would inherit it.
    MissionManager::IsMissionActive = true;
    t.Step();
  }
  ~MissionHost() { MissionManager::IsMissionActive = false; }
};

TEST(DrugDeal, OneEnemyDyingTwiceCountsOnce) {
  MissionHost h;
  DrugDeal& deal = GameObject::Create("DrugDeal").AddComponent<DrugDeal>();
  deal.totalEnemy = 2;
  GameObject& first = GameObject::Create("Soldier 1");
  GameObject& second = GameObject::Create("Soldier 2");
  h.t.Step();
  deal.OndeadEnemy(&first);
  // The same object is reported again. Counted twice it would reach the total of 2 and open the
  // panel with the second soldier still alive.
  deal.OndeadEnemy(&first);
  h.t.Step(3);
  EXPECT_EQ(deal.deadEnemy, 1);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(h.complete.activeSelf());
  deal.OndeadEnemy(&second);
  h.t.Step(3);
  EXPECT_EQ(deal.deadEnemy, 2);
  EXPECT_TRUE(h.complete.activeSelf());
  EXPECT_FALSE(MissionManager::IsMissionActive);
}

TEST(BankRobbery, CompletesFiveSecondsAfterTheLastSuspectAndOnlyOnce) {
  MissionHost h;
  GameObject& bank = GameObject::Create("Bank");
  h.manager.bankBuilding = Ref<GameObject>(bank);
  BankRobbery& robbery = GameObject::Create("BankRobbery").AddComponent<BankRobbery>();
  h.t.Step();
  EXPECT_FALSE(bank.activeSelf());  // hidden while the mission runs
  robbery.UpdateDeadSuspectCount();
  robbery.UpdateDeadSuspectCount();
  // 4.9 s and then 0.2 s more bracket the five-second delay, counted from the second report.
  h.t.StepSeconds(4.9);
  EXPECT_FALSE(h.complete.activeSelf());
  h.t.StepSeconds(0.2);
  EXPECT_TRUE(h.complete.activeSelf());
  EXPECT_TRUE(bank.activeSelf());

  // Closed by hand so that a second completion would show as the panel reopening; the 6 s below
  // outlast the delay.
  h.ui.HideCompletePanel();
  robbery.UpdateDeadSuspectCount();  // a third body after the end changes nothing
  h.t.StepSeconds(6);
  EXPECT_FALSE(h.complete.activeSelf());
}

TEST(BankRobbery, ArrivalOnFootWithAStaleCarLeavesTheCarAlone) {
  MissionHost h;
  GameObject& managers = GameObject::Create("Hero Managers");
  managers.SetActive(false);
  RQ_HeroUIManager& heroUi = managers.AddComponent<RQ_HeroUIManager>();
  managers.SetActive(true);
  GameObject& lastCar = GameObject::Create("Last Car");
  heroUi.CurrentCpcCar = Ref<GameObject>(lastCar);  // kept after he got out
  heroUi.EnterCarBool = false;
  GameObject& point = GameObject::Create("Bank Point");
  BankRobbery& robbery = GameObject::Create("BankRobbery").AddComponent<BankRobbery>();
  robbery.playerDetectionPointNearBank = Ref<GameObject>(point);
  h.t.Step();
  robbery.PlayerIsNearBank();
  h.t.StepSeconds(3);
  EXPECT_TRUE(lastCar.activeSelf());
  EXPECT_TRUE(Ref<GameObject>(lastCar));
  EXPECT_FALSE(point.activeSelf());
}

}  // namespace
