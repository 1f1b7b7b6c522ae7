// The skins handler's rides in the real boy's scene: what content gives them is enough for each
// to run end to end.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/bike/BikeControl.h"
#include "kits/carphysics/Camera.h"
#include "kits/minimap/Minimap.h"
#include "missions/levels/DummyRobots.h"
#include "tests/content/HeroInTownFixture.h"

using namespace engine;

namespace {

using herotown_test::HeroInTown;

// Takes the robot, the gorilla, the motorbike and the mega ramp in turn within one loaded scene.
// The first three are ended before the next begins, so their clean-up is tested by what follows;
// the ramp comes last and leaves the hero's body inactive. One log capture spans them all, and the
// closing checks search it for failures and exceptions.
TEST_F(HeroInTown, TheCreaturesBikesAndMiniLevelsRunOnTheScenesContent) {
  Load(2);
  t->Step(5);
  auto s = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(s);
  // Opened after the load and the first five steps, so the closing checks judge what is logged
  // from here on.
  LogCapture log;
  GameObject& heroBody = hero->gameObject();
  for (const char* spot : {"Parked Robot", "Parked Dino", "Parked Bull", "Parked Gorilla"}) {
    Ref<GameObject> parked = GameObject::Find(spot);
    ASSERT_TRUE(parked) << spot;
    EXPECT_TRUE(parked->GetComponent<DummyRobots>()) << spot;
  }

  // The reward flag is raised by hand before the spawn call, and the gorilla follows the same
  // order.
  s->RewardVideo_SpawnRobot = true;
  s->SpawnRobot();
  ASSERT_TRUE(s->InstantiatedRobot);
  EXPECT_TRUE(s->InstantiatedRobot->transform().IsChildOf(heroBody.transform()));
  EXPECT_FALSE(hero->PlayerFbx->activeSelf());
  t->StepSeconds(2.1);
  EXPECT_TRUE(s->RobotCanvas->activeSelf());
  s->DisableSpwanRobot();
  EXPECT_TRUE(hero->PlayerFbx->activeSelf());
  EXPECT_TRUE(s->EnviormentRobot->activeSelf());

  s->RewardVideo_SpawnGorilla = true;
  s->SpawnGorilla();
  ASSERT_TRUE(s->SelectedPlayer);
  EXPECT_EQ(s->SelectedPlayer->name(), "Gorilla");
  EXPECT_TRUE(s->SelectedPlayer->activeInHierarchy());
  // The robot hangs under the hero's transform, but the gorilla takes the hero's place: selection,
  // controller and minimap target move to it. Ending the ride must hand selection and controller
  // back.
  EXPECT_NE(s->_SuperHeroController.get(), hero.get());
  EXPECT_EQ(s->_MiniMap->target.get(), &s->SelectedPlayer->transform());
  t->StepSeconds(1);
  s->DisableSpwanGorilla();
  EXPECT_EQ(s->SelectedPlayer.get(), &heroBody);
  EXPECT_TRUE(heroBody.activeSelf());
  EXPECT_EQ(s->_SuperHeroController.get(), hero.get());

  s->SpawnMotorbike();
  ASSERT_TRUE(s->MotorbikePrefab && s->MotorbikePrefab->GetComponent<BikeControl>());
  EXPECT_TRUE(s->MotorCycleCamera->activeSelf());
  EXPECT_TRUE(s->MotorCycleCanvas->activeSelf());
  t->StepSeconds(2.5);
  EXPECT_TRUE(s->MotorCycleExitButton->activeSelf());
  s->ExitMotorCycle();
  EXPECT_TRUE(heroBody.activeSelf());
  EXPECT_TRUE(s->DummyMotorbikePrefab);

  s->StartMegaRamp();
  EXPECT_TRUE(s->MegaRampBool);
  EXPECT_TRUE(s->MegaRamps[0]->activeSelf());
  ASSERT_TRUE(s->RampSpawnVehicle);
  // Read before any further step, so physics has not yet moved the vehicle from its starting
  // point.
  EXPECT_LT((s->RampSpawnVehicle->transform().position() - s->MegaRampVehiclePoint->position()).magnitude(), 0.01f);
  auto ui = RQ_HeroUIManager::instance;
  EXPECT_TRUE(ui->CPC_Camera->gameObject().activeSelf());
  EXPECT_EQ(ui->CPC_Camera->target.get(), &s->RampSpawnVehicle->transform());
  EXPECT_FALSE(heroBody.activeSelf());
  t->StepSeconds(1);
  EXPECT_FALSE(log.Contains("FAILED")) << log.Dump();
  for (const LogEntry& e : log.entries()) EXPECT_NE(e.level, LogLevel::Exception) << e.text;
}

}  // namespace
