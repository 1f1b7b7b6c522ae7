// The skins handler's own steps: saved seeds and the hero choice, who follows the hero, the
// first run, the per-frame car shooting, the counted power buttons, the guns, the home and the
// ridden-bike rule, and the restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/ItemManager.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/CheckDistance.h"
#include "missions/world/PedestrianManager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/Ram3LevelToggle.h"
#include "shell/SavedKeys.h"
#include "tests/hero/HeroBodyFixture.h"
#include "vehicles/game/VehicleSpawner.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using Skins = RQ_HeroPlayerSkinsHandler;

namespace {

// Counts what the handler hands on to the hero.
class CountingHero : public RQ_CharacterController {
  // The overrides below replace the hero's own methods without calling them, so a test sees only
  // that the handler passed the call on; no vehicle is pushed and no stone is picked up.
  ENGINE_COMPONENT(CountingHero, RQ_CharacterController)
 public:
  int pushes = 0, stones = 0;
  void ApplyForwardForceToNearbyVehiclesButton() override { ++pushes; }
  void PickUpStone() override { ++stones; }
};

class CountingUI : public RQ_HeroUIManager {
  ENGINE_COMPONENT(CountingUI, RQ_HeroUIManager)
 public:
  int shots = 0, exits = 0;
  void StartShooting() override { ++shots; }
  void ExitCurrentVehicle() override { ++exits; }
};

// A hero body with the character chain and an item manager holding gun 10.
GameObject& Hero(const char* name) {
  // Each call builds a separate item list, so heroes share no gun. The id 10 is the number the gun
  // test passes to EquipGunGeneric, and its price stays 0 in Make.
  GameObject& h = herotest::BareHero();
  h.SetName(name);
  h.AddComponent<qvThirdPersonController>();
  h.AddComponent<Animator>();
  h.AddComponent<qvShooterMeleeInput>();
  h.AddComponent<CountingHero>();
  auto& items = h.AddComponent<kit::chr::ItemManager>();
  items.itemListData = std::make_shared<kit::chr::ItemListData>();
  GameObject& gun = GameObject::Create("Gun 10");
  gun.SetActive(false);
  auto item = std::make_shared<kit::chr::ItemDefinition>();
  item->id = 10;
  item->originalObject = Ref<GameObject>(gun);
  items.itemListData->items.push_back(item);
  return h;
}

// The state is set explicitly, so a later activeSelf check has a known starting point and a change
// can be put down to the handler.
GameObject& Shown(const char* name, bool on = true) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(on);
  return go;
}

// Three hero records, the followers, the UI manager and the analytics wrapper; the handler
// made inactive, given its content values, then woken the way a scene wakes it.
struct SkinsScene {
  // Declared first, so the engine exists before the constructor creates objects in it and is
  // destroyed after the other members. The raw pointers below own nothing; they only refer to
  // objects created through the engine.
  TestEngine t;
  std::vector<GameObject*> heroes;
  CountingUI* ui = nullptr;
  Skins* skins = nullptr;
  kit::traffic::System* traffic = nullptr;
  kit::minimap::Map* map = nullptr;
  qvThirdPersonCamera* rig = nullptr;
  PedestrianManager* people = nullptr;
  CheckDistance* check = nullptr;
  VehicleSpawner* spawner = nullptr;
  kit::chr::EquippedItemCheck* itemCheck = nullptr;
  // Filled by Make in the order of its fields array: 0 is the thunder clap count, 3 the thrown
  // stone, 5 the punch follow.
  Text* texts[6] = {};

  SkinsScene() {
    herotest::Ground();
    ui = &GameObject::Create("UI").AddComponent<CountingUI>();
    auto& analytics = GameObject::Create("Analytics").AddComponent<HLT_AnalyticsHandler>();
    analytics.analyticsInitialized = true;
    // The order gives each hero its saved number: CharacterCounter 1 plays "Girl". All three start
    // inactive, so an active one afterwards was switched on by the handler.
    for (const char* name : {"Boy", "Girl", "Giant"}) {
      heroes.push_back(&Hero(name));
      heroes.back()->SetActive(false);
    }
    traffic = &GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    map = &GameObject::Create("MiniMap").AddComponent<kit::minimap::Map>();
    rig = &GameObject::Create("Camera").AddComponent<qvThirdPersonCamera>();
    people = &GameObject::Create("People").AddComponent<PedestrianManager>();
    check = &GameObject::Create("Check").AddComponent<CheckDistance>();
    spawner = &GameObject::Create("Spawner").AddComponent<VehicleSpawner>();
    itemCheck = &GameObject::Create("ItemCheck").AddComponent<kit::chr::EquippedItemCheck>();
  }

  // Saved keys a test wants loaded must be set before this call, because the handler reads them
  // while it wakes. It may be called again in one scene once the earlier handler is destroyed;
  // each call makes fresh labels and panels and points texts and skins at the new ones.
  Skins& Make() {
    GameObject& go = GameObject::Create("Skins");
    // Must come before AddComponent: on an active object the handler would wake with none of the
    // references and seeds assigned below.
    go.SetActive(false);
    Skins& s = go.AddComponent<Skins>();
    for (GameObject* h : heroes) {
      Skins::PlayerHandler r;
      r.Players = Ref<GameObject>(*h);
      s._PlayerHandler.push_back(r);
    }
    s.TrafficComponenet = Ref<kit::traffic::System>(*traffic);
    s._MiniMap = Ref<kit::minimap::Map>(*map);
    s._HeroCamera = Ref<qvThirdPersonCamera>(*rig);
    s._PedestrianManager = Ref<PedestrianManager>(*people);
    s._CheckDistance = Ref<CheckDistance>(*check);
    s._VehicleSpawner = Ref<VehicleSpawner>(*spawner);
    s._EquippedItemCheck = Ref<kit::chr::EquippedItemCheck>(*itemCheck);
    s.movementSmooth = 8, s.animationSmooth = 0.1f, s.rotationSpeed = 12;
    s.walkSpeed = 2.5f, s.runningSpeed = 5.5f, s.crouchSpeed = 2;
    // Seeds: the six counters, six ability prices, gun prices by number.
    s.ThunderClapCounter = 5, s.AtomicRushCounter = 4, s.AreaRageCounter = 0;
    s.ThrowStoneCounter = 3, s.ThrowVehicleCounter = 2, s.PunchFollowCounter = 1;
    // A price of 0 means unlocked and 1 means still to be earned. The index is the number in the
    // saved key, so AbilityPrice0 is seeded with 0 and AbilityPrice3 with 1.
    s._AbilitiesButon.AbilititesPrice = {0, 0, 1, 1, 1, 1};
    // Seventeen entries give the indices 0 to 16, just enough for gun 16, the highest number
    // written on the next line.
    s.GunPrice.assign(17, 0);
    s.GunPrice[12] = s.GunPrice[15] = s.GunPrice[16] = 1;
    s.InterstitalTimer = 60;
    GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    // This order decides which label lands in which slot of texts, so a reordering here also
    // changes what texts[0] and texts[5] mean in the tests.
    Ref<Text>* fields[6] = {&s.ThunderClapText, &s.AtomicRushText, &s.AreaRageText,
                            &s.ThrowStoneText,  &s.ThrowVehicleText, &s.PunchFollowText};
    for (int i = 0; i < 6; ++i) {
      GameObject& label = GameObject::CreateWith<RectTransform>("Count");
      label.transform().SetParent(&canvas.transform(), false);
      texts[i] = &label.AddComponent<Text>();
      *fields[i] = Ref<Text>(*texts[i]);
    }
    // GO is declared at the end of the struct; that works because member function bodies are
    // compiled as if the whole struct were already known.
    for (GO* panel : {&s.AbilitiesRecountPannel, &s.GunRewardPannel, &s.FlyButton, &s.MotorCycleSpwanButton,
                      &s.UnequipWeapnsButton, &s.PlayerMeleeControls, &s.PlayerShootingControls,
                      &s.ThirdPersonControls, &s.EnterHomeControls})
      *panel = Ref<GameObject>(Shown("Panel", false));
    // These two start shown, as for a hero on foot with empty hands, so the gun and home tests can
    // see them being switched off.
    s.PlayerMeleeControls->SetActive(true);
    s.ThirdPersonControls->SetActive(true);
    // The hero is chosen and the followers are set during this call, not in a later frame; tests
    // read SelectedPlayer straight after Make without stepping. Everything the handler needs must
    // be assigned above this line.
    go.SetActive(true);
    skins = &s;
    return s;
  }
  // Valid only after Make has set skins and the handler has selected a hero; before that it would
  // go through a null pointer.
  CountingHero& Played() { return *skins->SelectedPlayer->GetComponent<CountingHero>(); }

  using GO = Skins::GO;
};

TEST(SkinsHandler, SeedsOnTheFirstRunOnlyAndLoadsTheSavedValuesEveryRun) {
  SkinsScene s;
  Skins& first = s.Make();
  EXPECT_EQ(SavedKeys::SetPlayerPref.Get(), 1);
  // The default of -1 tells a key that was never written from one saved as 0, which matters for
  // the free entries such as AbilityPrice0 and GunPrice10.
  EXPECT_EQ(IntKey("AbilityPrice3", -1).Get(), 1);
  EXPECT_EQ(IntKey("AbilityPrice0", -1).Get(), 0);
  EXPECT_EQ(IntKey("GunPrice15", -1).Get(), 1);
  EXPECT_EQ(IntKey("GunPrice10", -1).Get(), 0);
  EXPECT_EQ(IntKey("ThrowStoneCounter", -1).Get(), 3);
  EXPECT_EQ(s.texts[0]->text, "5");
  EXPECT_EQ(s.texts[5]->text, "1");

  // Played: a use spent, a gun unlocked. The next start keeps them, whatever content seeds.
  SavedKeys::ThunderClapCounter.Set(2);
  SavedKeys::GunPrice(15).Set(0);
  Destroy(first.gameObject());
  // Lets the destruction of the first handler complete before a second one is made.
  s.t.Step();
  // Make assigns the content values again, 5 uses and price 1 for gun 15, so the 2 and the 0
  // checked below can only come from the saved keys. Gun 16 was not touched and keeps its seeded
  // 1.
  Skins& second = s.Make();
  EXPECT_EQ(second.ThunderClapCounter, 2);
  EXPECT_EQ(s.texts[0]->text, "2");
  EXPECT_EQ(second.GunPrice[15], 0);
  EXPECT_EQ(second.GunPrice[16], 1);
}

TEST(SkinsHandler, TheSavedHeroIsActivatedWithItsSkinAndEveryFollowerPointsAtIt) {
  SkinsScene s;
  SavedKeys::CharacterCounter.Set(1);
  // The skin key starts with the hero's number, so this skin belongs to hero 1 alone. Both keys
  // are written before Make because they are read during waking.
  IntKey("1SkinCounter", 0).Set(7);
  Skins& skins = s.Make();
  GameObject& girl = *s.heroes[1];
  EXPECT_TRUE(girl.activeSelf());
  EXPECT_FALSE(s.heroes[0]->activeSelf());
  EXPECT_EQ(skins.SkinCounter, 7);
  EXPECT_EQ(skins.SelectedPlayer.get(), &girl);
  EXPECT_EQ(skins._SuperHeroController.get(), girl.GetComponent<CountingHero>().get());
  EXPECT_EQ(skins.itemManager.get(), girl.GetComponent<kit::chr::ItemManager>().get());
  // Followers hold either the Transform or the GameObject, and the map holds both, so a hero
  // change has to update each kind of reference.
  const Transform* at = &girl.transform();
  EXPECT_EQ(s.traffic->player.get(), at);
  EXPECT_EQ(s.map->target.get(), at);
  EXPECT_EQ(s.map->targetObject.get(), &girl);
  EXPECT_EQ(s.rig->currentTarget.get(), at);
  EXPECT_EQ(s.people->player.get(), at);
  EXPECT_EQ(s.check->player.get(), at);
  EXPECT_EQ(s.spawner->player.get(), at);
  EXPECT_EQ(s.itemCheck->itemManager.get(), skins.itemManager.get());
  EXPECT_EQ(skins._UIManager.get(), s.ui);
  // Both speed records of the motor take the locomotion defaults.
  EXPECT_FLOAT_EQ(skins._qvThirdPersonMotor->strafeSpeed.runningSpeed, 5.5f);
}

TEST(SkinsHandler, AnOutOfRangeSavedHeroPlaysTheFirstRecordAndKeepsTheKey) {
  // With three records the valid numbers are 0 to 2: 3 is the first one past the end, -1 lies
  // below the range and 99 far above it.
  for (int saved : {3, -1, 99}) {
    SkinsScene s;
    SavedKeys::CharacterCounter.Set(saved);
    Skins& skins = s.Make();
    EXPECT_EQ(skins.SelectedPlayer.get(), s.heroes[0]) << saved;
    EXPECT_TRUE(s.heroes[0]->activeSelf());
    EXPECT_TRUE(s.t.log().Contains("SelectedPLayer: saved hero " + std::to_string(saved) +
                                   " is not one of the 3 heroes; playing hero 0"));
    // The fallback to hero 0 applies to this run only; the saved choice is not overwritten.
    EXPECT_EQ(SavedKeys::CharacterCounter.Get(), saved);
  }
}

TEST(SkinsHandler, TrafficIsCutOnPhonesWith4000MBOrLess) {
  // The limit is inclusive: 4000 still gets the reduced traffic and 4001 is the first size that
  // does not.
  const struct {
    int mb;
    int vehicles;
    float removal, add;
  } cases[] = {{4000, 5, -100, 100}, {3000, 5, -100, 100}, {4001, 20, 90, 60}};
  // DetectedRamMB is static and outlives each scene, so it is put back at the end for the tests
  // that follow. The checks in the loop are EXPECTs, which do not return early, so a failed one
  // still reaches the restore.
  const int saved = Ram3LevelToggle::DetectedRamMB;
  for (const auto& c : cases) {
    SkinsScene s;
    // Set before Make so that the handler finds this size whichever part of its start-up reads it.
    Ram3LevelToggle::DetectedRamMB = c.mb;
    s.Make();
    s.t.Step(2);
    EXPECT_EQ(s.traffic->numberOfVehicles, c.vehicles) << c.mb;
    EXPECT_FLOAT_EQ(s.traffic->removalDistance, c.removal) << c.mb;
    EXPECT_FLOAT_EQ(s.traffic->minDistanceToAdd, c.add) << c.mb;
  }
  Ram3LevelToggle::DetectedRamMB = saved;
}

TEST(SkinsHandler, TheFirstRunSendsGamePlayAndBringsTheFlyButtonBackAfterFiveSeconds) {
  SkinsScene s;
  Skins& skins = s.Make();
  // Switched on by hand because Make leaves it hidden; otherwise the check after two frames would
  // pass without the handler hiding anything.
  skins.FlyButton->SetActive(true);
  s.t.Step(2);
  EXPECT_TRUE(s.t.log().Contains("FB_GamePlay"));
  EXPECT_FALSE(skins.FlyButton->activeSelf());
  // Brackets the five-second delay: at 4.8 seconds plus the two frames the button is still hidden,
  // and 0.3 seconds more takes the time past 5.
  s.t.StepSeconds(4.8);
  EXPECT_FALSE(skins.FlyButton->activeSelf());
  s.t.StepSeconds(0.3);
  EXPECT_TRUE(skins.FlyButton->activeSelf());
  // Hidden for good until something shows it.
  skins.SetFlyingButton(false);
  // Longer than the five-second delay, so a second delayed showing of the button would be caught
  // here.
  s.t.StepSeconds(6);
  EXPECT_FALSE(skins.FlyButton->activeSelf());
}

TEST(SkinsHandler, ShootHeldForThreeFramesWhileDrivingShootsFourTimes) {
  SkinsScene s;
  s.Make();
  // Gets the handler's first frames over before the button is pressed, so they cannot affect the
  // count.
  s.t.Step(2);
  s.ui->EnterCarBool = true;
  kit::vin::SetButtonDown("Shoot");
  s.t.Step(3);
  kit::vin::SetButtonUp("Shoot");
  // Two more frames after the release show that shooting stops: the total stays at 4, one more
  // than the three frames held.
  s.t.Step(2);
  EXPECT_EQ(s.ui->shots, 4);
  // On foot the button is the hero's.
  s.ui->EnterCarBool = false;
  // The counter is not reset, so the 4 expected at the end means that no shot was added on foot.
  kit::vin::SetButtonDown("Shoot");
  s.t.Step(3);
  kit::vin::SetButtonUp("Shoot");
  EXPECT_EQ(s.ui->shots, 4);
}

TEST(SkinsHandler, AnEmptyPowerOpensItsRefillOfferAndAPowerWithUsesFires) {
  // The index is the power's number in the sprite list and in the analytics event. Each power runs
  // once with no uses left and once with three, so both branches are covered for both.
  const struct {
    const char* op;
    int index;
    int uses;
    bool fires;
  } cases[] = {{"ApplyForwardForceToNearbyVehiclesButton", 0, 0, false},
               {"ApplyForwardForceToNearbyVehiclesButton", 0, 3, true},
               {"PickUpStone", 3, 0, false},
               {"PickUpStone", 3, 3, true}};
  for (const auto& c : cases) {
    SkinsScene s;
    Skins& skins = s.Make();
    GameObject& picture = GameObject::CreateWith<RectTransform>("Picture");
    skins.AbiltiesRecountImage = Ref<Image>(picture.AddComponent<Image>());
    for (int i = 0; i < 6; ++i)
      skins.AbiltiesSprite.push_back(std::make_shared<Sprite>());
    // Deliberately differs from both tested indices. A power that fires leaves it alone and logs
    // event 4, while an empty one overwrites it with its own index, 0 or 3, and logs that.
    skins.AbilityCounter = 4;  // the ability the player chose
    (c.index == 0 ? skins.ThunderClapCounter : skins.ThrowStoneCounter) = c.uses;
    skins.RewardCount = 0;
    // Drops what start-up logged, so the event found below comes from this press.
    s.t.log().Clear();
    // The operation is looked up by its name as text, so renaming the handler's method breaks
    // these rows at run time, not at compile time. ASSERT stops the test there, since the checks
    // after it would mean nothing.
    ASSERT_TRUE(detail::InvokeOperation(skins, c.op, {}));
    CountingHero& hero = s.Played();
    // The sum covers both counters, so an empty power must reach neither hero method and a filled
    // one must make exactly one call.
    EXPECT_EQ(hero.pushes + hero.stones, c.fires ? 1 : 0) << c.op << " " << c.uses;
    EXPECT_EQ(skins.AbilitiesRecountPannel->activeSelf(), !c.fires);
    if (c.fires) {
      EXPECT_EQ(skins.RewardCount, 0);
      EXPECT_TRUE(s.t.log().Contains("FB_AbilititesButton4"));
    } else {
      // RewardCount records which offer is open: 6 for a refill here, 7 for a locked gun, and 5
      // after the power choice in the next test. It was set to 0 above, so the 6 is the handler's.
      EXPECT_EQ(skins.RewardCount, 6);
      EXPECT_EQ(skins.AbiltitesRecount, c.index);
      EXPECT_EQ(skins.AbilityCounter, c.index);
      EXPECT_EQ(skins.AbiltiesRecountImage->sprite, skins.AbiltiesSprite[static_cast<std::size_t>(c.index)]);
      EXPECT_TRUE(s.t.log().Contains("FB_AbilititesButton" + std::to_string(c.index)));
    }
  }
}

TEST(SkinsHandler, ChoosingAPowerShowsOnlyItsButtonAndDropsWhatTheHeroHolds) {
  SkinsScene s;
  Skins& skins = s.Make();
  // All six buttons start shown, so the handler has to hide five of them and not merely show the
  // chosen one.
  for (int i = 0; i < 6; ++i) skins._AbilitiesButon.AbilititesButtons.push_back(Ref<GameObject>(Shown("Power")));
  skins.PlayerAbilitiesPannel = Ref<GameObject>(Shown("Abilities"));
  s.Played().isVehiclePickedUp = true;
  s.t.log().Clear();
  skins.AbiltitesScroller(2);
  // The count of one together with the check on button 2 proves that no other button is left on.
  int shown = 0;
  for (const auto& b : skins._AbilitiesButon.AbilititesButtons) shown += b->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(skins._AbilitiesButon.AbilititesButtons[2]->activeSelf());
  EXPECT_FALSE(skins.PlayerAbilitiesPannel->activeSelf());
  EXPECT_EQ(skins.RewardCount, 5);
  EXPECT_TRUE(s.t.log().Contains("FB_DragVehicle"));
  EXPECT_TRUE(s.t.log().Contains("FB_Abilitites2"));
  skins.DropStoneWithDrag();
  EXPECT_TRUE(s.t.log().Contains("FB_DropVehicle"));
}

TEST(SkinsHandler, AnUnlockedGunBringsTheShootingSetAndTheShoulderCameraALockedOneItsOffer) {
  SkinsScene s;
  Skins& skins = s.Make();
  s.t.Step(2);
  // Gun 15 has price 1 in Make, so the request ends in the offer and nothing is equipped.
  skins.EquipGunGeneric(15);
  s.t.Step(2);
  EXPECT_TRUE(skins.GunRewardPannel->activeSelf());
  EXPECT_EQ(skins.RewardCount, 7);
  EXPECT_EQ(skins.GunCounter, 15);
  EXPECT_EQ(skins.GunImageCount, 3);
  EXPECT_FALSE(skins.EquipGunBool);

  // Gun 10 has price 0 and is in the hero's item list, so the same call equips it this time.
  skins.EquipGunGeneric(10);
  s.t.StepSeconds(0.3);
  EXPECT_TRUE(skins.EquipGunBool);
  EXPECT_TRUE(skins.itemManager->GetCurrentEquippedItem(0));
  EXPECT_TRUE(skins.itemManager->GetCurrentEquippedObject(0));
  EXPECT_TRUE(skins.PlayerShootingControls->activeSelf());
  EXPECT_FALSE(skins.PlayerMeleeControls->activeSelf());
  EXPECT_TRUE(skins.UnequipWeapnsButton->activeSelf());
  // The controls have already changed at 0.3 seconds while the camera is still on its way; after
  // another second its distance has settled at 2.
  EXPECT_NE(s.rig->lerpState.defaultDistance, 2);
  s.t.StepSeconds(1);
  EXPECT_FLOAT_EQ(s.rig->lerpState.defaultDistance, 2);
  EXPECT_FLOAT_EQ(s.rig->checkHeightRadius, 2);

  skins.UnquipWeapons_Reference();
  // Going back needs just one frame, for the controls as well as the camera, which returns to the
  // distance kept in Lerp_defaultDistance.
  s.t.Step();
  EXPECT_FALSE(skins.EquipGunBool);
  EXPECT_FALSE(skins.itemManager->GetCurrentEquippedItem(0));
  EXPECT_TRUE(skins.PlayerMeleeControls->activeSelf());
  EXPECT_FALSE(skins.PlayerShootingControls->activeSelf());
  EXPECT_FLOAT_EQ(s.rig->lerpState.defaultDistance, skins.Lerp_defaultDistance);
}

TEST(SkinsHandler, TheMotorbikeSpawnButtonComesBackOnlyWithFreeHandsOnFootAndNotFlying) {
  // Every row but the first sets exactly one flag, so each condition is shown to hide the button
  // by itself and the name in a failure message points at the cause.
  const struct {
    const char* what;
    bool flying, vehicle, stone, punch, bike, noUi, driving;
    bool shown;
  } cases[] = {{"free", false, false, false, false, false, false, false, true},
               {"flying", true, false, false, false, false, false, false, false},
               {"holding a vehicle", false, true, false, false, false, false, false, false},
               {"holding a stone", false, false, true, false, false, false, false, false},
               {"punching", false, false, false, true, false, false, false, false},
               {"on the bike", false, false, false, false, true, false, false, false},
               {"no UI manager", false, false, false, false, false, true, false, false},
               {"driving", false, false, false, false, false, false, true, false}};
  for (const auto& c : cases) {
    SkinsScene s;
    Skins& skins = s.Make();
    CountingHero& hero = s.Played();
    skins.Flying = c.flying;
    hero.PickVehicleBool = c.vehicle;
    hero.isStonePickedUp = c.stone;
    hero.PunchAttackBool = c.punch;
    skins.MotorbikeBool = c.bike;
    s.ui->EnterCarBool = c.driving;
    // Has to follow Make, because the handler finds the UI manager itself while it wakes and would
    // fill the reference again.
    if (c.noUi) skins._UIManager = {};
    skins.UnequipWeapon();
    EXPECT_EQ(skins.MotorCycleSpwanButton->activeSelf(), c.shown) << c.what;
    // The fly button has no such conditions: it comes back in every row, even while flying or
    // without a UI manager.
    EXPECT_TRUE(skins.FlyButton->activeSelf()) << c.what;
  }
}

TEST(SkinsHandler, TheRiddenBikeRuleDecidesWhatTheHomeEntryGetsOffOf) {
  enum class Bike { ParkedToolkit, RiddenToolkit, SpawnedKitBike, AfterItsExit };
  const struct {
    Bike bike;
    bool rides;
  } cases[] = {{Bike::ParkedToolkit, false}, {Bike::RiddenToolkit, true}, {Bike::SpawnedKitBike, true},
               {Bike::AfterItsExit, false}};
  for (const auto& c : cases) {
    SkinsScene s;
    GameObject& parked = Shown("Parked Motorcycle");
    Skins* made = nullptr;
    {
      // Like Make, this keeps the object inactive until MotorbikePrefab is assigned, because
      // waking copies that first value into ParkedMotorbike.
      GameObject& go = GameObject::Create("Skins Parked");
      go.SetActive(false);
      made = &go.AddComponent<Skins>();
      made->MotorbikePrefab = Ref<GameObject>(parked);
    }
    // The fixture's handler takes over; the one above shows the first value is remembered.
    made->gameObject().SetActive(true);
    EXPECT_EQ(made->ParkedMotorbike.get(), &parked);
    Destroy(made->gameObject());
    s.t.Step();
    Skins& skins = s.Make();
    // With both references on the same object there is no spawned bike; the SpawnedKitBike case
    // below makes them differ.
    skins.MotorbikePrefab = skins.ParkedMotorbike = Ref<GameObject>(parked);
    // The rider is added after the handler woke, so the motor's reference to it has to be set by
    // hand two lines below.
    auto& rider = skins.SelectedPlayer->AddComponent<qvMotorcycleRider>();
    rider.isAvailable = true;
    skins._qvThirdPersonMotor->kvxRider = Ref<qvMotorcycleRider>(rider);
    GameObject& spawned = Shown("Spawned Bike");
    switch (c.bike) {
      case Bike::ParkedToolkit: break;
      // For the toolkit motorcycle the rider's own state decides; the bike merely being there, as
      // in the first case, does not count as riding.
      case Bike::RiddenToolkit: rider.isOnAction = true; break;
      case Bike::SpawnedKitBike:
        skins.MotorbikePrefab = Ref<GameObject>(spawned);
        // The rider stays idle here, so for a spawned bike this flag is what has to make RidesBike
        // true.
        skins.RidingSpawnedBike = true;
        break;
      case Bike::AfterItsExit: skins.RidingSpawnedBike = false; break;
    }
    // Asked before EnterHome, since going in takes the hero off the bike and could change the
    // answer.
    EXPECT_EQ(skins.RidesBike(), c.rides) << static_cast<int>(c.bike);
    skins.EnterHome();
    // Entering the home takes several frames, so the test waits for its controls to appear, with a
    // limit so that a failure cannot hang. Stopping at the first such frame keeps the single step
    // to the tap below exact.
    ASSERT_TRUE(s.t.RunUntil([&] { return skins.EnterHomeControls->activeSelf(); }, 100));
    s.t.Step();  // the tap on "ExitBike" shows the frame after
    EXPECT_EQ(kit::vin::GetButtonDown("ExitBike"), c.rides) << static_cast<int>(c.bike);
    EXPECT_TRUE(skins.EnterHomeControls->activeSelf());
    EXPECT_FALSE(skins.ThirdPersonControls->activeSelf());
    EXPECT_TRUE(skins._MotorController->freeSpeed.walkByDefault);
    // The parked toolkit motorcycle is never destroyed by the home.
    s.t.Step();
    // A Ref tests false once its object is destroyed; the step before gives a pending destruction
    // time to show.
    EXPECT_TRUE(skins.ParkedMotorbike);
  }
}

TEST(SkinsHandler, LeavingTheHomeRestoresTheControlsAndTheJump) {
  SkinsScene s;
  Skins& skins = s.Make();
  s.ui->EnterCarBool = true;
  // Set after Make and changed to 0.5 once inside, so the 1.7 expected at the end can only be the
  // height remembered on the way in.
  skins._MotorController->jumpHeight = 1.7f;
  skins.EnterHomeBool = true;
  skins.EnterHome();
  s.t.StepSeconds(0.6);
  // The hero was marked as driving, so entering the home must first get him out of the car,
  // through the UI manager and only once.
  EXPECT_EQ(s.ui->exits, 1);
  skins._MotorController->jumpHeight = 0.5f;
  skins.EnterHome_Exit();
  EXPECT_FALSE(skins.EnterHomeBool);
  EXPECT_FALSE(skins.EnterHomeControls->activeSelf());
  EXPECT_TRUE(skins.ThirdPersonControls->activeSelf());
  EXPECT_FLOAT_EQ(skins._MotorController->jumpHeight, 1.7f);
  EXPECT_FALSE(skins._MotorController->freeSpeed.walkByDefault);
}

TEST(SkinsHandler, ARestartPressedWhileFrozenStartsTheHerosOwnSceneRunning) {
  TestEngine t;
  // Declared before the scene list because the builders keep a reference to it; the index i is
  // captured by value since it changes with each pass of the loop.
  int built[4] = {};
  std::vector<SceneEntry> scenes;
  for (int i = 0; i < 4; ++i)
    scenes.push_back({"Scene" + std::to_string(i), [i, &built] {
                        ++built[i];
                        // This handler gets no content at all, so waking and running it must cope
                        // with empty references and lists.
                        GameObject::Create("Skins").AddComponent<Skins>();
                      }});
  SceneManager::SetBuildList(scenes);
  // The first load makes built[3] equal to 1, so the 2 expected below is exactly one reload of the
  // same scene.
  t.engine().LoadSceneNow(3);
  t.Step();
  // Freezes the game as a pause would. The reload must still arrive within the 2.5 seconds stepped
  // below, and the scale must be back at 1 afterwards.
  Time::SetTimeScale(0);
  ASSERT_TRUE(Skins::Instance);
  Skins::Instance->Restart();
  t.StepSeconds(2.5);
  EXPECT_EQ(built[3], 2);
  // Catches a restart that loads the neighbouring scene and not the one being played.
  EXPECT_EQ(built[2], 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
