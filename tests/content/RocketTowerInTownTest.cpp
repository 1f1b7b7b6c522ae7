// The rocket tower at the warzone shore's east end, in the boy's town: it fires at the hero who
// walks up the promenade in front of it, holds fire while he stands behind a bunker, and the
// pickup's rockets take it down, after which it fires no more.
#include <gtest/gtest.h>

#include "app/VehicleWeaponsReport.h"
#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLookups.h"
#include "hero/RQ_CharacterController.h"
#include "kits/character/HealthController.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"
#include "vehicles/weapons/qvVWAITower.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/weapons/qvVWRocketWeapon.h"

namespace {

using namespace engine;
using testsupport::Hero;
using namespace com::tarvel::games;

int RocketsFired(const qvVWAITower& tower) {
  int n = 0;
  for (const auto& w : tower.rocketLauncher->GetComponentsInChildren<qvVWRocketWeapon>(true)) n += w->clipSize - w->ammo;
  return n;
}

TEST(RocketTowerInTown, FiresAtTheHeroInFrontHoldsBehindABunkerAndFallsToRockets) {
  testsupport::ShippedRunOptions o;
  o.startAt = "Warzone Jeep Destination 3";  // on the promenade, some 50 m in front of it
  testsupport::ShippedRun run(o);
  run.Load();
  testsupport::Autopilot pilot(run.t());
  auto tower = FindObjectOfType<qvVWAITower>(false);
  ASSERT_TRUE(tower && tower->rocketLauncher && Hero());
  EXPECT_TRUE(tower->IsAvailable()) << "the scene's target manager knows the hero";
  auto health = Hero()->GetComponent<kit::chr::HealthController>();
  ASSERT_TRUE(health);
  ASSERT_TRUE(pilot.WaitUntil([&] { return RocketsFired(*tower) >= 2; }, 8)) << "no rockets at the hero";
  // Down the sand into its line of fire: off its aim the rockets fly straight, in line they home.
  EXPECT_TRUE(pilot.GoTo([] { return Vector3(398, 0, -112); }, Hero, 1.0f, 10));
  EXPECT_TRUE(tower->IsOnAction());
  EXPECT_LT(tower->targetDistance.current, 100);
  EXPECT_TRUE(pilot.WaitUntil([&] { return health->currentHealth() < health->maxHealth; }, 10)) << "nothing reached him";

  // Down behind the east bunker: out of its sight, it holds fire.
  ASSERT_TRUE(pilot.GoTo([] { return Vector3(372, 0, -111); }, Hero, 1.0f, 20))
      << Hero()->position().x << " " << Hero()->position().z << " dead " << health->isDead();
  pilot.StepSeconds(1);
  EXPECT_FALSE(tower->IsOnAction());
  const int hidden = RocketsFired(*tower);
  pilot.StepSeconds(6);
  EXPECT_EQ(RocketsFired(*tower), hidden);

  // A rocket pod 35 m in front of it, with a blast as the pickup's, fires straight at it.
  GameObject& blast = content::BuildWeaponBlast("Test Rocket Blast", nullptr, 120);
  GameObject& stand = GameObject::Create("Test Rocket Stand");
  const Vector3 eye = tower->transform().position() + Vector3(0, 3, 0);  // the column
  stand.transform().SetPosition(eye + tower->transform().forward() * 35);
  stand.transform().LookAt(eye);
  GameObject& pod = content::BuildRocketPod(stand.transform(), {}, blast);
  auto launcher = pod.GetComponent<qvVWRocketLauncher>();
  launcher->SetEnable(Ref<Transform>(stand.transform()), {}, true);
  for (int volley = 0; volley < 6 && !tower->isDead(); ++volley) {
    launcher->Shoot();
    pilot.StepSeconds(2);
  }
  ASSERT_TRUE(tower->isDead()) << tower->currentHealth();
  EXPECT_FALSE(tower->FindTarget() && tower->IsAvailable() && !tower->isDead());
  // Dead, it fires no more even with the hero back in front of it.
  ASSERT_TRUE(pilot.GoTo([] { return Vector3(385, 0, -96); }, Hero, 1.5f, 20));
  const int last = RocketsFired(*tower);
  pilot.StepSeconds(6);
  EXPECT_EQ(RocketsFired(*tower), last);
  app::ReportVehicleWeapons();
  EXPECT_TRUE(run.log().Contains("Vehicle weapons: weapon car not driven, rounds 0, tower dead, health 0, rockets " +
                                 std::to_string(last)))
      << run.log().Dump();
}

}  // namespace
