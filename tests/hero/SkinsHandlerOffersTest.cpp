// The offers the hero walks into and their grants: the marker table of the hero's own trigger,
// the reward dispatcher and reloads, the spawn menu, pause and music, the gorilla's blow and the
// tram.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/launcher/Launcher.h"
#include "minigames/rides/FootCollider.h"
#include "missions/levels/DummyRobots.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;
using engine::testing::TestEngine;
using Skins = RQ_HeroPlayerSkinsHandler;
using GO = Ref<GameObject>;

namespace {

// Creates the object already parented, so a component added to it under an inactive parent begins
// its life inactive too.
GameObject& Under(const char* name, Transform& parent) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  return go;
}
// Inactive by default: panels begin hidden, so a panel found shown was opened by the code under
// test or by the test itself.
GO Obj(const char* name, bool active = false) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(active);
  return GO(go);
}

// The skins handler with every panel the offers touch, the UI manager, the hero and analytics.
struct Offers {
  // Has to stay the first member. Members are built in declaration order, and the ones below
  // create their game objects in this engine.
  TestEngine t;
  // Parent of the UI manager and the skins handler. It stays inactive until the constructor has
  // filled their fields, so neither starts with empty references.
  GameObject& managers = [] () -> GameObject& {
    GameObject& m = GameObject::Create("Managers");
    m.SetActive(false);
    return m;
  }();
  RQ_HeroUIManager& ui = Under("HeroUIManager", managers.transform()).AddComponent<RQ_HeroUIManager>();
  Skins& s = Under("Skins", managers.transform()).AddComponent<Skins>();
  GameObject& hero = GameObject::Create("Hero");
  RQ_CharacterController& controller = hero.AddComponent<RQ_CharacterController>();
  // The panels that a grant must close whatever the choice was. ShowAllPanels opens exactly these,
  // and the dispatcher test expects them hidden afterwards, so a panel added here comes under that
  // rule as well.
  std::vector<GO Skins::*> panels{
      &Skins::MobileCanvas,           &Skins::BottleMissionPannel,    &Skins::HeliCopterMissionPannel,
      &Skins::VehicleMissionPannel,   &Skins::BoatMissionPannel,      &Skins::VehicleRewardPannel,
      &Skins::GorillaRewardPannel,    &Skins::HelicopterRewardPannel, &Skins::BulletRewardPannel,
      &Skins::RobotRewardPannel,      &Skins::DinoRewardPannel,       &Skins::SpwanRobotButton,
      &Skins::BuffaloRewardPannel,    &Skins::CrocodileRewardPannel,  &Skins::CrocodileMissionPannel,
      &Skins::BoatRewardPannel,       &Skins::MobileCarsPannel,       &Skins::MobileRidesPannel,
      &Skins::MobileBikesPannel,      &Skins::MobileHelicoptersPannel};
  // Objects the handler also touches but which the close-everything rule does not cover. A test
  // that needs one of them open has to open it itself.
  std::vector<GO Skins::*> others{
      &Skins::MobileButton,        &Skins::MobileGunsPannel,          &Skins::MobileAbilitesPannel,
      &Skins::BikeRewardPannel,    &Skins::AbilitiesRewardPannel,     &Skins::AbilitiesRecountPannel,
      &Skins::GunRewardPannel,     &Skins::PlayerMeleeControls,       &Skins::VehicleBulletRewardPannel,
      &Skins::HelicopterBulletRewardPannel, &Skins::BikeBulletRewardPannel, &Skins::RobotBulletRewardPannel,
      &Skins::CarParkingPannel,    &Skins::MegaRampPannel,            &Skins::DuckMissionPannel,
      &Skins::WarZoneMissionPannel, &Skins::JungleStuntMissionPannel, &Skins::UnequipWeapnsButton,
      &Skins::LoadingPannel,       &Skins::LoadingPannelWait,         &Skins::PausePannel,
      &Skins::TramEnter,           &Skins::TramExit,                  &Skins::TramBoy,
      &Skins::TramCamera,          &Skins::PlayerCanvas,              &Skins::PlayerJoystick,
      &Skins::GorillaButton,       &Skins::MotorCycleSpwanButton,     &Skins::MuteButton};

  Offers() {
    auto& analytics = GameObject::Create("Analytics").AddComponent<HLT_AnalyticsHandler>();
    analytics.analyticsInitialized = true;
    // Pointers to members let one loop give every listed field its own object, so no two fields
    // share a panel and showing one cannot make another look shown.
    for (auto field : panels) s.*field = Obj("Panel");
    for (auto field : others) s.*field = Obj("Other");
    s.SelectedPlayer = GO(hero);
    s._SuperHeroController = Ref<RQ_CharacterController>(controller);
    controller._HeroPlayerSkinsHandler = Ref<Skins>(s);
    // The timer counts in seconds. At 1000 the periodic advert stays out of these tests, which run
    // for a few seconds, so a pending advert comes from the call being tested.
    s.InterstitalTimer = 1000;
    // Activation comes last, after the links between handler, hero and controller are in place,
    // and one step then lets the components start.
    managers.SetActive(true);
    t.Step(1);
  }
  void ShowAllPanels() {
    for (auto field : panels) (s.*field)->SetActive(true);
  }
  bool Shown(GO Skins::*field) { return (s.*field)->activeSelf(); }
  // An advert is recognised by the delayed call that takes its loading panel down again. Ask
  // straight after the action, because once that call has run this returns false. The string must
  // match the handler's method name, odd spelling included.
  bool AdvertFollowed() { return s.IsInvoking("LoadingPannelDIsable"); }
  // The next tick of the advert timer is pending. The constructor's long interval keeps it from
  // running out during a test.
  bool TimerRestarted() { return s.IsInvoking("WaitingLoadingPannel"); }
};

// --- The hero's own trigger and the marker table.

struct Marker {
  GameObject& go;
  DummyRobots& m;
  BoxCollider& trigger;
};
// Builds a trigger that the controller treats as an offer. The "Robot" tag leads it to look for a
// DummyRobots component, and the flags that the callback sets there decide which panel opens.
Marker MakeMarker(const std::function<void(DummyRobots&)>& set) {
  GameObject& go = GameObject::Create("Marker");
  go.SetTag("Robot");
  auto& box = go.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  auto& m = go.AddComponent<DummyRobots>();
  set(m);
  return {go, m, box};
}

TEST(HeroOffers, EachMarkerKindOpensItsPanelWithItsRewardAndTheFirstFlagWins) {
  struct Row {
    std::function<void(DummyRobots&)> set;
    GO Skins::*panel;
    int reward;
  };
  // Rows with two flags pin the order in which the controller tests them. Row 0 raises RobotBool
  // and BullBool and must open the robot panel with reward 2, not the buffalo panel with 3. The
  // reward numbers are the choices that WatchVideoReward later grants, so 13 here leads to
  // RewardVideo_SpawnHelicopter there.
  const std::vector<Row> rows{
      {[](DummyRobots& d) { d.RobotBool = d.BullBool = true; }, &Skins::RobotRewardPannel, 2},
      {[](DummyRobots& d) { d.BullBool = d.GorillaBool = true; }, &Skins::BuffaloRewardPannel, 3},
      {[](DummyRobots& d) { d.GorillaBool = true; }, &Skins::GorillaRewardPannel, 4},
      {[](DummyRobots& d) { d.HelicopterBool = d.DinoBool = true; }, &Skins::HelicopterRewardPannel, 13},
      {[](DummyRobots& d) { d.CrocodileBool = true; }, &Skins::CrocodileRewardPannel, 15},
      {[](DummyRobots& d) { d.BoatBool = true; }, &Skins::BoatRewardPannel, 16},
      {[](DummyRobots& d) { d.DinoBool = d.CarMissionBool = true; }, &Skins::DinoRewardPannel, 17},
      {[](DummyRobots& d) { d.CarMissionBool = true; }, &Skins::VehicleMissionPannel, 22},
      {[](DummyRobots& d) { d.CrocodileMissionBool = true; }, &Skins::CrocodileMissionPannel, 18},
      {[](DummyRobots& d) { d.BottleModeBool = true; }, &Skins::BottleMissionPannel, 19},
      {[](DummyRobots& d) { d.CarParkingModeBool = true; }, &Skins::CarParkingPannel, 20},
      {[](DummyRobots& d) { d.MegaRampModeBool = true; }, &Skins::MegaRampPannel, 21},
      {[](DummyRobots& d) { d.HeliCopterMissionBool = true; }, &Skins::HeliCopterMissionPannel, 23},
      {[](DummyRobots& d) { d.BoatMissionBool = true; }, &Skins::BoatMissionPannel, 24},
      {[](DummyRobots& d) { d.DuckModeBool = true; }, &Skins::DuckMissionPannel, 25},
      {[](DummyRobots& d) { d.WarZoneModeBool = true; }, &Skins::WarZoneMissionPannel, 26},
      {[](DummyRobots& d) { d.TramBool = true; }, &Skins::TramEnter, 99},  // unchanged
  };
  // A new fixture for each row keeps a panel opened by an earlier row from satisfying a later one.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Offers o;
    // 99 is no row's real reward, so a marker that fails to set the count shows up, and the tram
    // row can prove that it leaves the count alone.
    o.s.RewardCount = 99;
    Marker marker = MakeMarker(rows[i].set);
    o.controller.OnTriggerEnter(marker.trigger);
    EXPECT_TRUE(o.Shown(rows[i].panel)) << "row " << i;
    EXPECT_EQ(o.s.RewardCount, rows[i].reward) << "row " << i;
  }
}

TEST(HeroOffers, AHelicopterCountPastItsSpritesKeepsTheImageAndAHeldStoneShowsNothing) {
  Offers o;
  auto sprite = std::make_shared<Sprite>();
  GameObject& image = GameObject::CreateWith<RectTransform>("Image");
  o.s.HelicopterRewardImage = Ref<Image>(image.AddComponent<Image>());
  o.s.HelicopterRewardImage->sprite = sprite;
  // With one sprite only index 0 exists, so a marker count of 3 lies past the end. The offer must
  // still open and HelicopterCount must still become 3, while the image keeps the sprite it had.
  o.s.HelicopterRewardSprite = {std::make_shared<Sprite>()};
  Marker far = MakeMarker([](DummyRobots& d) {
    d.HelicopterBool = true;
    d.Count = 3;
  });
  o.controller.OnTriggerEnter(far.trigger);
  EXPECT_TRUE(o.Shown(&Skins::HelicopterRewardPannel));
  EXPECT_EQ(o.s.RewardCount, 13);
  EXPECT_EQ(o.s.HelicopterCount, 3);
  EXPECT_EQ(o.s.HelicopterRewardImage->sprite, sprite);

  // The panel is hidden first, so its staying hidden shows that a held stone suppresses the offer
  // when the same marker is entered again.
  o.s.HelicopterRewardPannel->SetActive(false);
  o.controller.isStonePickedUp = true;
  o.controller.OnTriggerEnter(far.trigger);
  EXPECT_FALSE(o.Shown(&Skins::HelicopterRewardPannel));
}

TEST(HeroOffers, LeavingAMarkerHidesItsOffersButTheWarzonePanelAndKeepsTheParkedRobot) {
  for (auto set : std::vector<std::function<void(DummyRobots&)>>{
           [](DummyRobots& d) { d.BullBool = true; }, [](DummyRobots& d) { d.GorillaBool = true; },
           [](DummyRobots& d) { d.HelicopterBool = true; }, [](DummyRobots& d) { d.WarZoneModeBool = true; }}) {
    Offers o;
    GO parkedRobot = Obj("Parked Robot", true);
    // None of the markers below is this robot. Leaving one must not clear or replace the handler's
    // reference to it.
    o.s.EnviormentRobot = parkedRobot;
    Marker marker = MakeMarker(set);
    o.controller.OnTriggerEnter(marker.trigger);
    // The warzone panel is not in the panels list, so ShowAllPanels would leave it closed and the
    // later check that it survives could not pass.
    o.s.WarZoneMissionPannel->SetActive(true);
    o.ShowAllPanels();
    o.controller.OnTriggerExit(marker.trigger);
    EXPECT_EQ(o.s.EnviormentRobot, parkedRobot);
    EXPECT_TRUE(o.Shown(&Skins::WarZoneMissionPannel));
    EXPECT_FALSE(o.Shown(&Skins::HelicopterRewardPannel));
    EXPECT_FALSE(o.Shown(&Skins::BoatMissionPannel));
  }
}

TEST(HeroOffers, WithoutTheHandlerItLogsAndAWreckOffersNothing) {
  Offers o;
  // Only the handler's link back to the controller is cut. The controller still reaches the
  // handler, which makes this the case where the marker is noticed but the offer is refused with a
  // log line.
  o.s._SuperHeroController = {};
  Marker marker = MakeMarker([](DummyRobots& d) { d.RobotBool = true; });
  o.controller.OnTriggerEnter(marker.trigger);
  EXPECT_TRUE(o.t.log().Contains("OnTriggerEnter: Hero or controller null."));
  EXPECT_FALSE(o.Shown(&Skins::RobotRewardPannel));

  o.s._SuperHeroController = Ref<RQ_CharacterController>(o.controller);
  o.ui.TraficCarEnterButton = Obj("Enter Car");
  GameObject& wreck = GameObject::Create("Car Wreck");
  wreck.SetTag("DummyCar");
  // The object carries the car tag and a collider but no vehicle component, so the enter button
  // must stay hidden.
  auto& box = wreck.AddComponent<BoxCollider>();
  o.controller.OnTriggerEnter(box);
  EXPECT_FALSE(o.ui.TraficCarEnterButton->activeSelf());

  // The tag alone does not make an offer: without a DummyRobots component the controller logs and
  // stops.
  GameObject& plain = GameObject::Create("Not a marker");
  plain.SetTag("Robot");
  o.controller.OnTriggerEnter(plain.AddComponent<BoxCollider>());
  EXPECT_TRUE(o.t.log().Contains("DummyRobots missing!"));
}

// --- The grant dispatcher.

TEST(RewardGrants, EveryChoiceIsGrantedAtOnceThenAnAdvertAndThePanelsAlwaysClose) {
  // One choice number and a predicate that looks for the trace its grant leaves in the fixture.
  struct Grant {
    int choice;
    std::function<bool(Offers&)> given;
  };
  // Several choices share a result: 1 and 22 give a car, 13 and 23 a helicopter, 15 and 18 a
  // crocodile, 16 and 24 a boat. The reload choices have no vehicle here, so their rows only check
  // that the reload panel closes. 28 and -1 match no grant, and their rows still require the
  // advert, the timer and the closed panels.
  const std::vector<Grant> grants{
      {0, [](Offers& o) { return o.s.RewardVideo_SpawnBike; }},
      {1, [](Offers& o) { return o.ui.RewardVideo_SpawnCar; }},
      {2, [](Offers& o) { return o.s.RewardVideo_SpawnRobot; }},
      {3, [](Offers& o) { return o.s.RewardVideo_SpawnBull; }},
      {4, [](Offers& o) { return o.s.RewardVideo_SpawnGorilla; }},
      {5, [](Offers& o) { return SavedKeys::AbilityPrice(2).Get() == 0; }},
      {6, [](Offers& o) { return o.s.ThrowVehicleCounter == 5; }},
      {7, [](Offers& o) { return SavedKeys::GunPrice(12).Get() == 0 && o.Shown(&Skins::PlayerMeleeControls); }},
      {8, [](Offers& o) { return !o.Shown(&Skins::BulletRewardPannel); }},
      {9, [](Offers& o) { return !o.Shown(&Skins::VehicleBulletRewardPannel); }},
      {10, [](Offers& o) { return !o.Shown(&Skins::BikeBulletRewardPannel); }},
      {11, [](Offers& o) { return !o.Shown(&Skins::RobotBulletRewardPannel); }},
      {12, [](Offers& o) { return !o.Shown(&Skins::VehicleBulletRewardPannel); }},
      {13, [](Offers& o) { return o.s.RewardVideo_SpawnHelicopter; }},
      {14, [](Offers& o) { return !o.Shown(&Skins::HelicopterBulletRewardPannel); }},
      {15, [](Offers& o) { return o.s.RewardVideo_SpawnCrocodile; }},
      {16, [](Offers& o) { return o.s.RewardVideo_SpawnBoat; }},
      {17, [](Offers& o) { return o.s.RewardVideo_SpawnDino; }},
      {18, [](Offers& o) { return o.s.RewardVideo_SpawnCrocodile; }},
      {19, [](Offers& o) { return o.s.BottleShootingBool && o.s.GunsCounter == 10; }},
      {20, [](Offers& o) { return !o.Shown(&Skins::CarParkingPannel); }},
      {21, [](Offers& o) { return !o.Shown(&Skins::MegaRampPannel); }},
      {22, [](Offers& o) { return o.ui.RewardVideo_SpawnCar; }},
      {23, [](Offers& o) { return o.s.RewardVideo_SpawnHelicopter; }},
      {24, [](Offers& o) { return o.s.RewardVideo_SpawnBoat; }},
      {25, [](Offers& o) { return o.s.DuckShootingBool && o.s.GunsCounter == 15; }},
      {26, [](Offers& o) { return o.s.WarZoneBool; }},
      {27, [](Offers& o) { return o.s.JungleStuntBool; }},
      {28, [](Offers&) { return true; }},
      {-1, [](Offers&) { return true; }},
  };
  for (const Grant& g : grants) {
    Offers o;
    // The counters below must index into these price lists. Ability 2 and gun 12 start with a
    // price of 1, which choices 5 and 7 bring down to 0.
    o.s._AbilitiesButon.AbilititesPrice = {0, 0, 1, 1, 1, 1};
    o.s.AbilityCounter = 2;
    // Selects power four, the one whose refill sets ThrowVehicleCounter to 5 for choice 6.
    o.s.AbiltitesRecount = 4;
    o.s.GunPrice.assign(17, 1);
    o.s.GunCounter = 12;
    // Apart from BulletRewardPannel these belong to the others list, which ShowAllPanels skips.
    // Left closed, they would let the rows that check for a closed panel pass with nothing done.
    for (auto f : {&Skins::BulletRewardPannel, &Skins::VehicleBulletRewardPannel, &Skins::BikeBulletRewardPannel,
                   &Skins::RobotBulletRewardPannel, &Skins::HelicopterBulletRewardPannel, &Skins::CarParkingPannel,
                   &Skins::MegaRampPannel})
      (o.s.*f)->SetActive(true);
    o.ShowAllPanels();
    o.s.RewardCount = g.choice;
    o.s.WatchVideoReward();
    EXPECT_TRUE(g.given(o)) << "choice " << g.choice;
    EXPECT_TRUE(o.AdvertFollowed()) << "choice " << g.choice;
    EXPECT_TRUE(o.TimerRestarted()) << "choice " << g.choice;
    for (auto field : o.panels) EXPECT_FALSE(o.Shown(field)) << "choice " << g.choice;
  }
}

TEST(RewardGrants, ARefillOfPowerFourSavesAndShowsFiveAndAbilityOnesUnlockIsSaved) {
  Offers o;
  // The counter text is a UI element, so it is placed under a canvas like the one it has in a
  // scene.
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  o.s.ThrowVehicleText = Ref<Text>(Under("Count", canvas.transform()).AddComponent<Text>());
  o.s.AbiltitesRecount = 4;
  o.s.MobileVideoReward(6);
  EXPECT_EQ(o.s.ThrowVehicleCounter, 5);
  EXPECT_EQ(SavedKeys::ThrowVehicleCounter.Get(), 5);
  EXPECT_EQ(o.s.ThrowVehicleText->text, "5");

  // The next scene reads the price back from the store.
  SavedKeys::AbilityPrice(1).Set(1);
  // The price lives in two places, the saved store and this list in memory. Both start at 1, so
  // the two zeros below show that the grant wrote both. Updating only the list would lock the
  // ability again on the next load.
  o.s._AbilitiesButon.AbilititesPrice = {0, 1, 1};
  o.s.AbilityCounter = 1;
  o.s.MobileVideoReward(5);
  EXPECT_EQ(SavedKeys::AbilityPrice(1).Get(), 0);
  EXPECT_EQ(o.s._AbilitiesButon.AbilititesPrice[1], 0);
}

TEST(RewardGrants, TheCarTankAndHelicopterReloadsFillTheirWeapons) {
  struct Case {
    int choice;
    bool helicopter;
    int rounds;
  };
  // The choice fixes the amount: 9 gives 100 rounds, 12 gives 20 and 14 gives 100. The gun and the
  // launcher on the same vehicle receive the same number.
  for (const Case c : {Case{9, false, 100}, Case{12, false, 20}, Case{14, true, 100}}) {
    Offers o;
    GameObject& vehicle = GameObject::Create("Vehicle");
    auto& gun = Under("Gun", vehicle.transform()).AddComponent<kit::chr::ShooterWeapon>();
    // Both weapons start empty, so the expected count is the reload and not ammunition they
    // already had.
    gun.ammo = 0;
    auto& cannon = Under("Cannon", vehicle.transform()).AddComponent<kit::launcher::Launcher>();
    cannon.ammo = 0;
    // The reload finds its vehicle through different owners: the skins handler holds the
    // helicopter, the UI manager holds the car.
    if (c.helicopter) o.s.InstantiatedHelicopter = GO(vehicle);
    else o.ui.CurrentCpcCar = GO(vehicle);
    o.s.MobileVideoReward(c.choice);
    EXPECT_EQ(gun.ammo, c.rounds) << "choice " << c.choice;
    EXPECT_EQ(cannon.ammo, c.rounds) << "choice " << c.choice;
  }
}

TEST(RewardGrants, RobotNumberZeroSendsDino) {
  Offers o;
  // Number 1 goes first because the log is not cleared in between. After number 0 the event line
  // would still be there and the negative check would fail.
  o.s.MobileRobotCount(1);
  EXPECT_FALSE(o.t.log().Contains("FB_Dino"));
  o.s.MobileRobotCount(0);
  EXPECT_EQ(o.s.RobotCount, 0);
  EXPECT_TRUE(o.t.log().Contains("FB_Dino"));
}

// --- The spawn menu.

TEST(SpawnMenu, ClosingAPanelOpenedFromTheMainPageShowsAnAdvertButNotAfterTheMenuWasClosed) {
  Offers o;
  o.s.ActiveMobilePannel();
  EXPECT_TRUE(o.Shown(&Skins::MobileCanvas));
  EXPECT_FALSE(o.Shown(&Skins::MobileButton));
  // Opened from the main page, which it replaces. Closing it brings the page back and shows an
  // advert.
  o.s.MobileVehiclePannel();
  EXPECT_TRUE(o.Shown(&Skins::MobileCarsPannel));
  EXPECT_FALSE(o.Shown(&Skins::MobileCanvas));
  EXPECT_TRUE(o.t.log().Contains("FB_MobileVehiclePannel"));
  o.s.DisableMobileVehiclePannel();
  EXPECT_TRUE(o.AdvertFollowed());
  EXPECT_TRUE(o.Shown(&Skins::MobileCanvas));
  EXPECT_FALSE(o.s.ScrollBool);

  // A second fixture starts with its own handler, so the advert call still pending in the first
  // cannot be mistaken for one here.
  Offers p;
  p.s.ActiveMobilePannel();
  p.s.DeActiveMobilePannel();
  p.s.MobileGunPannel();
  p.s.DisableMobileGunPannel();
  EXPECT_FALSE(p.AdvertFollowed());
}

TEST(SpawnMenu, ABikeWithABadCounterLogsItsTwoLinesSpawnsNothingAndClosesThePanel) {
  Offers o;
  auto& spawner = GameObject::Create("Spawner").AddComponent<VehicleSpawner>();
  o.s._VehicleSpawner = Ref<VehicleSpawner>(spawner);
  // One parked bike makes 0 the only valid index, so counter 3 is out of range.
  o.s.DummyBikes = {Obj("Bike")};
  o.s.MobileBikesPannel->SetActive(true);
  // Inactive objects are counted as well, so a bike spawned but left hidden would still change the
  // total.
  const std::size_t before = FindObjectsOfType<Transform>(true).size();
  o.s.SelectMobileBikes(3);
  EXPECT_TRUE(o.t.log().Contains("❌ BikeCounter out of range! 3"));
  EXPECT_TRUE(o.t.log().Contains("❌ Cannot spawn — Spawner or vehiclePrefab is NULL!"));
  EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), before);
  EXPECT_FALSE(o.Shown(&Skins::MobileBikesPannel));
  EXPECT_TRUE(o.t.log().Contains("FB_MobileBikeCount3"));
}

TEST(SpawnMenu, TheScrollReachesTheTopAfterItsDurationAndAGunAndAnAbilityAreSavedUnlocked) {
  Offers o;
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& view = GameObject::CreateWith<RectTransform>("View");
  view.transform().SetParent(&canvas.transform(), false);
  view.GetComponent<RectTransform>()->SetSizeDelta({100, 100});
  GameObject& list = GameObject::CreateWith<RectTransform>("List");
  list.transform().SetParent(&view.transform(), false);
  // A 400-high list in a 100-high view leaves 300 to scroll. Without that overflow a scroll
  // position would have nothing to move.
  list.GetComponent<RectTransform>()->SetSizeDelta({100, 400});
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.content = list.GetComponent<RectTransform>();
  // Starts at the bottom, where the normalised position is 0; the top is 1. With a duration of 1 s
  // it should be near 0.5 after 0.5 s and at 1 after 1.1 s.
  scroll.SetVerticalNormalizedPosition(0);
  o.s.scrollRect = Ref<ScrollRect>(scroll);
  o.s.scrollDuration = 1;
  o.s.StartScroll();
  o.t.StepSeconds(0.5);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 0.03f);
  o.t.StepSeconds(0.6);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);

  o.s.GunPrice.assign(17, 1);
  // Index 15 fits the 17 prices filled in above. Selecting from the menu unlocks the gun by saving
  // its price as 0.
  o.s.SelectMobileGuns(15);
  EXPECT_EQ(SavedKeys::GunPrice(15).Get(), 0);
  EXPECT_TRUE(o.t.log().Contains("FB_MobileGunCount15"));
  o.s._AbilitiesButon.AbilititesPrice = {0, 1, 1};
  o.s.SelectMobileAbilities(1);
  EXPECT_EQ(SavedKeys::AbilityPrice(1).Get(), 0);
  EXPECT_TRUE(o.t.log().Contains("FB_MobileAbilityCount1"));
}

// --- Pause, restart and music.

TEST(PauseMusic, ThePauseBarIsFullAtFourSecondsThenThePanelShowsWhileTheGameRuns) {
  Offers o;
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& bar = GameObject::CreateWith<RectTransform>("Bar");
  bar.transform().SetParent(&canvas.transform(), false);
  auto& slider = bar.AddComponent<Slider>();
  o.s.loadingSlider = Ref<Slider>(slider);
  o.s.PauseGame();
  EXPECT_TRUE(o.Shown(&Skins::LoadingPannel));
  // The bar fills over four seconds, so it stands at 0.5 after two and at 1 after four. One
  // further step swaps the loading panel for the pause panel.
  o.t.StepSeconds(2);
  EXPECT_NEAR(slider.value(), 0.5f, 0.01f);
  o.t.StepSeconds(2);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  o.t.Step(1);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_TRUE(o.Shown(&Skins::PausePannel));
  EXPECT_FALSE(o.Shown(&Skins::LoadingPannel));
  EXPECT_TRUE(o.s.PauseMediumBanner);
  // Showing the pause panel leaves the clock running, so code that waits on game time keeps
  // advancing behind it.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  o.s.ResumeGame();
  EXPECT_FALSE(o.Shown(&Skins::PausePannel));
  EXPECT_FALSE(o.s.PauseMediumBanner);
}

TEST(PauseMusic, AMuteHoldsThroughTheNextRideAndClipsPlayInTurn) {
  Offers o;
  auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
  o.s.GamePlayAudioSource = Ref<AudioSource>(source);
  for (int i = 0; i < 3; ++i) o.s.audioClips.push_back(AudioClip::Create("clip" + std::to_string(i), 8000, 1, 8000));
  std::vector<std::string> played;
  // Four plays of three clips: the fourth has to come round to clip0.
  for (int i = 0; i < 4; ++i) {
    o.s.PlaySequentialClip();
    played.push_back(source.clip()->name());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"clip0", "clip1", "clip2", "clip0"}));

  // Order matters here. The next clip is requested while muted and must stay silent, and the
  // second toggle then has to start playback without another request.
  o.s.ToggleSound();
  EXPECT_TRUE(o.s.isMuted);
  o.s.PlayNextAudio();
  EXPECT_TRUE(o.s.isMuted);
  EXPECT_FALSE(source.isPlaying());
  o.s.ToggleSound();
  EXPECT_FALSE(o.s.isMuted);
  EXPECT_TRUE(source.isPlaying());
}

TEST(PauseMusic, RestartAndMainMenuStartRunningAndAnUnknownGenderLoadsTheGirlsScene) {
  struct Case {
    const char* gender;
    bool restart;
    int scene;
  };
  for (const Case c : {Case{"Boy", true, 2}, Case{"Girl", true, 3}, Case{"Robot", true, 3}, Case{"Boy", false, 1}}) {
    TestEngine t;
    // Counts how often each scene's builder ran. The builders capture it by reference so the
    // counts come back, but copy i, because the loop variable is gone by the time a scene is
    // built.
    int built[4] = {};
    std::vector<SceneEntry> scenes;
    for (int i = 0; i < 4; ++i)
      scenes.push_back({"Scene" + std::to_string(i), [i, &built] {
                          ++built[i];
                          GameObject::Create("Skins").AddComponent<Skins>();
                        }});
    SceneManager::SetBuildList(scenes);
    // Builds a first scene only to obtain a Skins instance to call. This run is counted too, so
    // the entry is set back to 0 below; otherwise the "Boy" restart would read 2 and not 1.
    t.engine().LoadSceneNow(2);
    t.Step();
    built[2] = 0;
    SavedKeys::Gender.Set(c.gender);
    // Time starts frozen, so a scale of 1 at the end shows that the restart or the menu set it
    // running again.
    Time::SetTimeScale(0);
    if (c.restart) {
      Skins::Instance->RestartGame();
      t.StepSeconds(2.5);
    } else {
      Skins::Instance->MainMenu();
      t.Step(2);
    }
    EXPECT_EQ(built[c.scene], 1) << c.gender << " " << c.restart;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

// --- Gorilla attack and tram.

TEST(GorillaTram, TheAttackArmsItsColliderForItsTimeAndAnyIndexIsDisarmed) {
  Offers o;
  GameObject& hand = GameObject::Create("Right Hand Hit");
  GameObject& foot = GameObject::Create("Right Foot Hit");
  for (GameObject* g : {&hand, &foot}) {
    // Both boxes start disabled, so the one found enabled after an attack is the one that attack
    // armed.
    g->AddComponent<BoxCollider>().SetEnabled(false);
    g->AddComponent<FootCollider>();
  }
  o.controller.RightHandCollider = GO(hand);
  o.controller.RightFootCollider = GO(foot);
  o.hero.AddComponent<Animator>();
  o.s.attackAnimations = {"A0", "A1", "A2", "A3", "A4", "A5"};
  bool sawFoot = false, sawHand = false;
  // The attack index is random, and index 3 is the one that uses the foot. If the six names are
  // drawn evenly, 60 attacks miss the foot with a chance of (5/6)^60, about 1 in 56,000.
  for (int i = 0; i < 60; ++i) {
    o.s.GorillaAttack();
    EXPECT_TRUE(o.s.GorillaAttackBool);
    GameObject& armed = o.s.randomIndex == 3 ? foot : hand;
    GameObject& other = o.s.randomIndex == 3 ? hand : foot;
    EXPECT_TRUE(armed.GetComponent<BoxCollider>()->enabled()) << o.s.randomIndex;
    EXPECT_FALSE(other.GetComponent<BoxCollider>()->enabled()) << o.s.randomIndex;
    (o.s.randomIndex == 3 ? sawFoot : sawHand) = true;
    // Despite its name this call also disarms the hand. A blow left armed would keep its collider
    // enabled after the attack.
    o.s.DisableFootCollider();
    EXPECT_FALSE(armed.GetComponent<BoxCollider>()->enabled()) << "index " << o.s.randomIndex;
    o.s.AttackComplete();
    EXPECT_FALSE(o.s.GorillaAttackBool);
  }
  EXPECT_TRUE(sawFoot && sawHand);

  // A single attack must now abort. The reference check therefore cannot depend on the index
  // drawn, or the log lines would appear only sometimes.
  o.controller.RightFootCollider = {};
  o.s.GorillaAttack();
  EXPECT_TRUE(o.t.log().Contains("❌ RightFootCollider is NULL"));
  EXPECT_TRUE(o.t.log().Contains("❌ PlayAttackAnimation_Gorilla aborted because of missing references."));
}

TEST(GorillaTram, TheTramIsBoardedAndLeftAtItsExitWithTheEnterButtonHidden) {
  Offers o;
  GameObject& exit = GameObject::Create("Tram Exit Point");
  exit.transform().SetPosition({5, 0, 7});
  o.s.TramExitPosition = Ref<Transform>(exit.transform());
  // The button and both canvases are shown first, so finding them hidden after boarding is the
  // work of EnterTram.
  o.s.TramEnter->SetActive(true);
  o.s.PlayerCanvas->SetActive(true);
  o.s.MobileCanvas->SetActive(true);
  o.s.EnterTram();
  EXPECT_FALSE(o.hero.activeSelf());
  EXPECT_FALSE(o.Shown(&Skins::PlayerCanvas));
  EXPECT_TRUE(o.Shown(&Skins::TramBoy) && o.Shown(&Skins::TramCamera) && o.Shown(&Skins::TramExit));
  EXPECT_FALSE(o.Shown(&Skins::TramEnter));
  EXPECT_FALSE(o.Shown(&Skins::MobileCanvas));
  o.s.ExitTram();
  EXPECT_TRUE(o.hero.activeSelf());
  // The exit point lies away from where the hero was created, so this position can only come from
  // TramExitPosition.
  EXPECT_LT((o.hero.transform().position() - Vector3{5, 0, 7}).magnitude(), 1e-4f);
  EXPECT_FALSE(o.Shown(&Skins::TramBoy) || o.Shown(&Skins::TramExit) || o.Shown(&Skins::TramEnter));
}

}  // namespace
