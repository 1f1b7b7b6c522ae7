// The weapon car in the boy's town, through the controls only: the hero walks to the parked reward
// car, takes it through its offer (Return on WATCH VIDEO), and holds Mouse0 ("Shoot"): both guns on
// the bonnet fire, at most once per interval each; the SHOOT button on the driving controls fires
// them too. With HEROTOWN_RECORD=1 the live run writes content/input/weapon_car.txt, which the
// replay plays back. A car that dies under the hero leaves him standing beside its blast.
#include <gtest/gtest.h>

#include <string>

#include "app/VehicleWeaponsReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/Damage.h"
#include "kits/character/ShooterWeapon.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"
#include "vehicles/weapons/qvVWExternalForceReceiver.h"

namespace {

using namespace engine;
using testsupport::Hero;
using com::tarvel::games::qvVWDeadExplosion;

bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

Ref<CarHandler> DrivenCar() {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui || !ui->EnterCarBool || !ui->CurrentCpcCar) return {};
  return ui->CurrentCpcCar->GetComponent<CarHandler>();
}

int Rounds(const Ref<GameObject>& gun) {
  auto w = gun ? gun->GetComponent<kit::chr::ShooterWeapon>() : Ref<kit::chr::ShooterWeapon>();
  return w ? w->clipSize - w->ammo : -1;
}

const char* const kHeader =
    "# The weapon car: played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/weapon_car.txt --seconds 16\n"
    "# The hero walks to the parked reward car beside the start, takes it through its offer\n"
    "# (Return on WATCH VIDEO), holds Mouse0 (\"Shoot\") for 2 s and taps the SHOOT button on the\n"
    "# driving controls: both guns on the bonnet fire. The end report's \"Vehicle weapons:\" line\n"
    "# says the weapon car is driven and counts its rounds. Recorded by frame (1280 x 720).";

constexpr double kRunSeconds = 16;

TEST(WeaponCarRun, TheRewardCarTakenThroughItsOfferFiresBothGunsOnShootAndItsButton) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  Ref<GameObject> parked = GameObject::Find("Reward Car");
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  ASSERT_TRUE(parked && skins && Hero());
  pilot.GoTo([&] { return parked->transform().position(); }, Hero, 2.2f, 30);
  ASSERT_TRUE(pilot.WaitUntil([&] { return Shown(skins->VehicleRewardPannel); }, 3)) << "no offer at the car";
  pilot.Key("Return", true);
  pilot.Step(2);
  pilot.Key("Return", false);
  ASSERT_TRUE(pilot.WaitUntil([&] { return static_cast<bool>(DrivenCar()); }, 5)) << run.log().Dump();
  pilot.StepSeconds(2.5);  // the hero code arms the car 2 s after the way in
  Ref<CarHandler> car = DrivenCar();
  ASSERT_TRUE(car);
  ASSERT_EQ(car->guns.size(), 2u);
  EXPECT_TRUE(car->EnableWeapon);
  EXPECT_TRUE(Shown(skins->CarShootingButton));
  EXPECT_EQ(Rounds(car->guns[0]) + Rounds(car->guns[1]), 0) << "nothing fired before the button";

  pilot.Key("Mouse0", true);
  pilot.StepSeconds(2);
  pilot.Key("Mouse0", false);
  pilot.StepSeconds(0.5);
  // 2 s at one round per 0.12 s from each gun.
  for (const Ref<GameObject>& gun : car->guns) {
    EXPECT_GE(Rounds(gun), 15);
    EXPECT_LE(Rounds(gun), 18);
  }
  const int held = Rounds(car->guns[0]) + Rounds(car->guns[1]);
  ASSERT_TRUE(pilot.ClickButton("CarShootingButton"));
  pilot.StepSeconds(1);
  EXPECT_EQ(Rounds(car->guns[0]) + Rounds(car->guns[1]), held + 2) << "a tap is one round from each gun";
  pilot.StepSeconds(kRunSeconds - Time::timeAsDouble());
  app::ReportVehicleWeapons();
  EXPECT_TRUE(run.log().Contains("Vehicle weapons: weapon car driven, rounds " + std::to_string(held + 2) +
                                 ", tower standing, health 300, rockets 0"))
      << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked("weapon_car.txt", kHeader));
}

// The shipped script played back, then the car it drives killed under the hero.
TEST(WeaponCarRun, TheShippedScriptDrivesAndFiresTheWeaponCarAndItsDeathLeavesTheHeroStanding) {
  testsupport::ShippedRun run;
  run.Load();
  ASSERT_EQ(run.Play("weapon_car.txt"), 0);
  run.t().StepSeconds(kRunSeconds - Time::timeAsDouble());
  Ref<CarHandler> car = DrivenCar();
  ASSERT_TRUE(car) << run.log().Dump();
  ASSERT_EQ(car->guns.size(), 2u);
  EXPECT_GE(Rounds(car->guns[0]), 16);
  EXPECT_EQ(Rounds(car->guns[0]), Rounds(car->guns[1]));
  EXPECT_TRUE(car->GetComponent<com::tarvel::games::qvVWExternalForceReceiver>()) << "a blast throws the car";

  auto dead = car->GetComponent<qvVWDeadExplosion>();
  ASSERT_TRUE(dead && dead->explosionFx) << "the copy blows up as the traffic cars do";
  Ref<GameObject> carObject(car->gameObject());
  Transform* hero = Hero();
  ASSERT_TRUE(hero && hero->IsChildOf(carObject->transform())) << "the hero rides under his car";
  Ref<GameObject> heroObject(hero->gameObject());
  kit::chr::DamageRecord blast(100000);
  blast.damageType = "Explosion";
  kit::chr::ApplyDamage(*carObject, blast);
  Ref<GameObject> effect = dead->LastEffect();
  run.t().Step(3);
  EXPECT_TRUE(effect) << "the blast went with its car";
  EXPECT_FALSE(carObject) << "the car is gone";
  ASSERT_TRUE(heroObject) << "destroyed with the car";
  EXPECT_TRUE(heroObject->activeInHierarchy());
  EXPECT_EQ(heroObject->transform().parent(), nullptr);
  EXPECT_FALSE(RQ_HeroUIManager::instance->EnterCarBool);
}

}  // namespace
