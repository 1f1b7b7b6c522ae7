// Reward grants and ammunition reloads. Every grant is given as soon as its button is pressed and
// an interstitial follows; the offer panels are cleared whatever the choice was.
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/ShooterManager.h"
#include "kits/character/ShooterWeapon.h"
#include "kits/launcher/Launcher.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "missions/world/RobotController.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/SavedKeys.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/weapons/qvVWGunLauncher.h"
#include "vehicles/weapons/qvVWLauncher.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// A refill sets the counter to this value and does not add to it.
constexpr int kPowerRefill = 5;
// The same constant fills the weapons in the Reload methods and is printed by the Enable methods,
// so the number offered and the number given cannot drift apart. Keep both sides on it, and
// likewise on kTankRockets.
constexpr int kVehicleRounds = 100;
constexpr int kTankRockets = 20;

void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

// The negative test comes before callers cast to size_t, where -1 would turn into a huge index.
template <class T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// Mode controllers arrive with their mini-games; until then the call is only a log line.
template <class C>
void Tell(const Ref<C>& controller, const char* op) {
  // The operation is named by a string, so a misspelt name still compiles. Check the spelling
  // against the receiver when changing a call.
  if (controller) controller->gameObject().SendMessage(op);
}

// Every shooter weapon below the launcher's holders gets `rounds`; the launcher then recounts.
void FillLauncher(com::tarvel::games::qvVWLauncher& launcher, int rounds) {
  for (const auto& container : launcher.weaponHolderContainerList) {
    if (!container) continue;
    for (const auto& weapon : container->GetComponentsInChildren<kit::chr::ShooterWeapon>(true))
      weapon->ammo = rounds;
  }
  launcher.RefreshAmmo();
}

// A car, tank or helicopter: its guns, its vehicle launchers and its cannon, all to `rounds`.
void FillVehicleWeapons(GameObject& vehicle, int rounds) {
  // The three passes overlap on purpose or not at no cost: a gun below a launcher may be set
  // twice, both times to the same number. Rounds are set, not added, so a gun holding 150 goes
  // down to 100 with a car refill.
  for (const auto& launcher : vehicle.GetComponentsInChildren<com::tarvel::games::qvVWLauncher>(true))
    FillLauncher(*launcher, rounds);
  // This pass also reaches guns outside a launcher's holders, and leaves those marked as infinite
  // untouched.
  for (const auto& weapon : vehicle.GetComponentsInChildren<kit::chr::ShooterWeapon>(true))
    if (!weapon->isInfinityAmmo) weapon->ammo = rounds;
  // A cannon with a negative count keeps it; a count of 0 or more is replaced.
  for (const auto& cannon : vehicle.GetComponentsInChildren<kit::launcher::Launcher>(true))
    if (cannon->ammo >= 0) cannon->ammo = rounds;
}

// Returns an empty reference both without a UI manager and without a current car, so callers need
// a single test.
Self::GO CurrentCar() {
  auto ui = RQ_HeroUIManager::instance;
  return ui ? ui->CurrentCpcCar : Self::GO();
}

}  // namespace

void Self::ReflectRewards(Builder& t) {
  t.Op("WatchVideoReward", &Self::WatchVideoReward);
  t.Op("MobileVideoReward", &Self::MobileVideoReward);
  t.Op("MobileRobotCount", &Self::MobileRobotCount);
  t.Op("ShowRewardVideo", &Self::ShowRewardVideo);
  t.Op("AbiltitesRecount_Reward", &Self::AbiltitesRecount_Reward);
  t.Op("ReloadGunBullets", &Self::ReloadGunBullets);
  t.Op("ReloadVehicleGunBullets", &Self::ReloadVehicleGunBullets);
  t.Op("ReloadBikeGunBullets", &Self::ReloadBikeGunBullets);
  t.Op("ReloadRobotGunBullets", &Self::ReloadRobotGunBullets);
  t.Op("ReloadTankGunRockets", &Self::ReloadTankGunRockets);
  t.Op("ReloadHelicopterGunBullets", &Self::ReloadHelicopterGunBullets);
  t.Op("Enable_GunBullet_Reload", &Self::Enable_GunBullet_Reload);
  t.Op("Enable_VehicleBullet_Reload", &Self::Enable_VehicleBullet_Reload);
  t.Op("Enable_HelicopterBullet_Reload", &Self::Enable_HelicopterBullet_Reload);
  t.Op("Enable_TankBullet_Reload", &Self::Enable_TankBullet_Reload);
  t.Op("Enable_BikeBullet_Reload", &Self::Enable_BikeBullet_Reload);
  t.Op("Enable_RobotBullet_Reload", &Self::Enable_RobotBullet_Reload);
  t.Op("RobotGunBulletsCount", &Self::RobotGunBulletsCount);
  t.Op("CarGunBulletsCount", &Self::CarGunBulletsCount);
  t.Op("BikeGunBulletsCount", &Self::BikeGunBulletsCount);
  t.Op("HelicopterGunBulletsCount", &Self::HelicopterGunBulletsCount);
}

// Takes no reward number: RewardCount must already hold the choice, as UseCountedPower (6) and
// AbiltitesScroller (5) leave it.
void Self::WatchVideoReward() {
  AdWaiting();
  ShowRewardVideo();
  ShowAdd();
}

// For buttons that name their reward directly. Example: 9 is stored in RewardCount and makes
// ShowRewardVideo refill the current car's guns.
void Self::MobileVideoReward(int reward) {
  RewardCount = reward;
  AdWaiting();
  ShowRewardVideo();
  ShowAdd();
}

// Only remembers the number; nothing is spawned here. Of the values passed, just 0 sends an event.
void Self::MobileRobotCount(int robot) {
  RobotCount = robot;
  if (robot == 0)
    if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent("Dino");
}

// RewardCount selects the grant. Where a case has a RewardVideo_Spawn flag, it is raised before
// the spawn call, so code run by that call already sees it; keep that order. RewardCount is not
// reset afterwards, so a second call repeats the same grant.
void Self::ShowRewardVideo() {
  auto ui = RQ_HeroUIManager::instance;
  switch (RewardCount) {
    case 0:
      RewardVideo_SpawnBike = true;
      Show(BikeRewardPannel, false);
      SpawnMotorbike();
      break;
    // The car is entered through the UI manager. The manager is tested on each use so that the
    // panel still closes when there is none.
    case 1:
      if (ui) ui->RewardVideo_SpawnCar = true;
      Show(VehicleRewardPannel, false);
      if (ui) ui->EnterTraficCar();
      break;
    case 2:
      RewardVideo_SpawnRobot = true;
      Show(RobotRewardPannel, false);
      SpawnRobot();
      break;
    case 3:
      RewardVideo_SpawnBull = true;
      Show(BuffaloRewardPannel, false);
      SpawnBull();
      break;
    case 4:
      RewardVideo_SpawnGorilla = true;
      Show(GorillaRewardPannel, false);
      SpawnGorilla();
      break;
    // The price is cleared in memory before AbiltitesScroller selects the ability, and then saved.
    // Both are needed: the next AbilityPannelOpen reloads prices from the saved keys and would
    // otherwise bring the old price back.
    case 5:
      if (InRange(_AbilitiesButon.AbilititesPrice, AbilityCounter))
        _AbilitiesButon.AbilititesPrice[static_cast<std::size_t>(AbilityCounter)] = 0;
      Show(AbilitiesRewardPannel, false);
      AbiltitesScroller(AbilityCounter);
      // Ability 1 too: left unsaved, its unlock was gone at the next scene load.
      SavedKeys::AbilityPrice(AbilityCounter).Set(0);
      break;
    // The power comes from AbiltitesRecount, fixed when the offer opened, and not from
    // AbilityCounter, which a later selection may have changed. AbilityCounter is then brought
    // into line with it.
    case 6:
      Show(AbilitiesRecountPannel, false);
      AbiltitesRecount_Reward(AbiltitesRecount);
      AbilityCounter = AbiltitesRecount;
      if (AbiltiesRecountImage && InRange(AbiltiesSprite, AbiltitesRecount))
        AbiltiesRecountImage->sprite = AbiltiesSprite[static_cast<std::size_t>(AbiltitesRecount)];
      break;
    // As with abilities, the price is cleared in memory for this session and saved for later ones.
    // The memory write is bounds-checked because GunPrice may be shorter than the counter expects.
    case 7:
      if (InRange(GunPrice, GunCounter)) GunPrice[static_cast<std::size_t>(GunCounter)] = 0;
      Show(GunRewardPannel, false);
      Equip_Gun(GunCounter);
      Show(PlayerMeleeControls, true);
      SavedKeys::GunPrice(GunCounter).Set(0);
      break;
    case 8: ReloadGunBullets(); break;
    case 9: ReloadVehicleGunBullets(); break;
    case 10: ReloadBikeGunBullets(); break;
    case 11: ReloadRobotGunBullets(); break;
    case 12: ReloadTankGunRockets(); break;
    case 13:
      RewardVideo_SpawnHelicopter = true;
      Show(HelicopterRewardPannel, false);
      ShowRewardVideoHelicopter();
      break;
    case 14: ReloadHelicopterGunBullets(); break;
    case 15:
      RewardVideo_SpawnCrocodile = true;
      Show(CrocodileRewardPannel, false);
      SpawnCrocodile();
      break;
    case 16:
      RewardVideo_SpawnBoat = true;
      SpawnBoat();
      Show(BoatRewardPannel, false);
      break;
    case 17:
      RewardVideo_SpawnDino = true;
      SpawnDino();
      Show(DinoRewardPannel, false);
      break;
    case 18:
      RewardVideo_SpawnCrocodile = true;
      Show(CrocodileMissionPannel, false);
      // The fish hunt rides the crocodile: the dolphin's ride end would leave the mode running.
      CrocodileCount = 1;
      // A fish mode that is already running is not started a second time. A missing controller
      // passes this test, but Tell ignores it. The message goes out before the spawn, and case 24
      // follows the same pattern for the boat.
      if (!(_FishModeController && _FishModeController->isFishModeActive))
        Tell(_FishModeController, "SpawnCrocodileFishes");
      SpawnCrocodile();
      break;
    case 19:
      Show(BottleMissionPannel, false);
      Show(MobileCanvas, false);
      // GunsCounter is written before ShowGunsVideoGuns, which takes no argument and so cannot be
      // told the gun in the call. Case 25 does the same with 15.
      GunsCounter = 10;
      BottleShootingBool = true;
      ShowGunsVideoGuns();
      Show(UnequipWeapnsButton, false);
      Show(EnviormentBottleShooting, false);
      Tell(_BottleShootingGameManager, "AcceptLevel");
      StartBottleShooting();
      break;
    case 20:
      Show(CarParkingPannel, false);
      EnterCarParkingLevel();
      break;
    case 21:
      Show(MegaRampPannel, false);
      EnterMegaRampLevel();
      break;
    case 22:
      if (ui) ui->RewardVideo_SpawnCar = true;
      Show(VehicleMissionPannel, false);
      if (ui) ui->EnterTraficCar();
      Tell(_HelicopterModeController, "EnterHelicopterMode");
      break;
    case 23:
      RewardVideo_SpawnHelicopter = true;
      Show(HeliCopterMissionPannel, false);
      Tell(_HelicopterModeController, "EnterHelicopterMode");
      ShowRewardVideoHelicopter();
      break;
    case 24:
      RewardVideo_SpawnBoat = true;
      Show(BoatMissionPannel, false);
      if (!(_BoatModeController && _BoatModeController->isBoatModeActive)) Tell(_BoatModeController, "EnterBoatMode");
      SpawnBoat();
      break;
    case 25:
      Show(DuckMissionPannel, false);
      Show(MobileCanvas, false);
      GunsCounter = 15;
      ShowGunsVideoGuns();
      DuckShootingBool = true;
      Show(UnequipWeapnsButton, false);
      Show(EnviormentBottleShooting, false);
      Tell(_DuckShootingGameManager, "AcceptLevel");
      StartDuckShooting();
      break;
    case 26:
      Show(WarZoneMissionPannel, false);
      Show(MobileCanvas, false);
      // The mission flag is raised before StartWarZone, as JungleStuntBool is before
      // StartJungleStunt below, so it already holds while the start code runs.
      WarZoneBool = true;
      Show(EnviormentBottleShooting, false);
      StartWarZone();
      break;
    case 27:
      Show(JungleStuntMissionPannel, false);
      Show(MobileCanvas, false);
      JungleStuntBool = true;
      Show(EnviormentBottleShooting, false);
      StartJungleStunt();
      break;
    // An unknown number grants nothing, but the clearing loop below still runs.
    default:
      break;
  }
  // Runs after the grant, so a listed panel that the grant itself opened is closed again. Not
  // every offer panel is listed: the ability, gun, car parking and mega ramp panels, among others,
  // are closed only by their own case. A new offer panel has to be closed in one place or the
  // other.
  for (const GO& panel :
       {MobileCanvas, BottleMissionPannel, HeliCopterMissionPannel, VehicleMissionPannel, BoatMissionPannel,
        VehicleRewardPannel, GorillaRewardPannel, HelicopterRewardPannel, BulletRewardPannel, RobotRewardPannel,
        DinoRewardPannel, SpwanRobotButton, BuffaloRewardPannel, CrocodileRewardPannel, CrocodileMissionPannel,
        BoatRewardPannel, MobileCarsPannel, MobileRidesPannel, MobileBikesPannel, MobileHelicoptersPannel})
    Show(panel, false);
}

// Refills one power in three places that must agree: the counter tested by UseCountedPower, the
// saved key, and the label. Example: index 3 with ThrowStoneCounter at 0 sets the counter, the key
// and ThrowStoneText to 5.
void Self::AbiltitesRecount_Reward(int index) {
  struct Power {
    int& counter;
    const IntKey& key;
    Ref<Text>& text;
  };
  // The rows hold references to this object's members, so writing through a row changes the
  // handler itself; that is also why the array is built on each call. Keep the order of
  // kCountedPowers.
  Power powers[] = {{ThunderClapCounter, SavedKeys::ThunderClapCounter, ThunderClapText},
                    {AtomicRushCounter, SavedKeys::AtomicRushCounter, AtomicRushText},
                    {AreaRageCounter, SavedKeys::AreaRageCounter, AreaRageText},
                    {ThrowStoneCounter, SavedKeys::ThrowStoneCounter, ThrowStoneText},
                    {ThrowVehicleCounter, SavedKeys::ThrowVehicleCounter, ThrowVehicleText},
                    {PunchFollowCounter, SavedKeys::PunchFollowCounter, PunchFollowText}};
  // The method is also registered by name, so the index may come from outside. The 6 must follow
  // the number of rows above.
  if (index < 0 || index >= 6) return;
  Power& p = powers[index];
  p.counter = kPowerRefill;
  p.key.Set(kPowerRefill);
  if (p.text) p.text->text = std::to_string(kPowerRefill);
}

// The number of rounds is left to ShooterManager here; no constant of this file applies. The panel
// closes first, so it goes away even without a hero.
void Self::ReloadGunBullets() {
  Show(BulletRewardPannel, false);
  if (!_SuperHeroController) return;
  if (auto shooter = _SuperHeroController->GetComponent<kit::chr::ShooterManager>()) shooter->ReloadWeapon();
}

// The offer showed a number of rounds: the grant must give them (it only closed the panel before).
void Self::ReloadVehicleGunBullets() {
  Show(VehicleBulletRewardPannel, false);
  // Without a current car the offer is closed and no rounds are given.
  if (GO car = CurrentCar()) FillVehicleWeapons(*car, kVehicleRounds);
}

// Shares the car's panel and lookup; only the number differs. It applies to all the weapons
// FillVehicleWeapons sets, so the tank's guns get 20 as well as its cannon.
void Self::ReloadTankGunRockets() {
  Show(VehicleBulletRewardPannel, false);
  if (GO car = CurrentCar()) FillVehicleWeapons(*car, kTankRockets);
}

// Works on the spawned helicopter, not on CurrentCar, so a car the UI manager still holds is not
// refilled.
void Self::ReloadHelicopterGunBullets() {
  Show(HelicopterBulletRewardPannel, false);
  if (InstantiatedHelicopter) FillVehicleWeapons(*InstantiatedHelicopter, kVehicleRounds);
}

// Only the guns under the bike's own launcher are filled, unlike the car refill, which searches
// the whole vehicle.
void Self::ReloadBikeGunBullets() {
  Show(BikeBulletRewardPannel, false);
  if (!MotorbikePrefab) return;
  auto bike = MotorbikePrefab->GetComponent<com::tarvel::games::qvMotorcycle>();
  if (bike && bike->gunLauncher) FillLauncher(*bike->gunLauncher, kVehicleRounds);
}

// The launcher sits on the object that RobotController points to, not on the spawned one, so each
// link of that chain is tested before the fill.
void Self::ReloadRobotGunBullets() {
  Show(RobotBulletRewardPannel, false);
  if (!InstantiatedRobot) return;
  auto robot = InstantiatedRobot->GetComponent<RobotController>();
  if (!robot || !robot->robot) return;
  if (auto launcher = robot->robot->GetComponent<com::tarvel::games::qvVWGunLauncher>())
    FillLauncher(*launcher, kVehicleRounds);
}

// Shows the rounds now in rWeapon, whereas the other offers show the number to be given. Without a
// weapon the label keeps its last text.
void Self::Enable_GunBullet_Reload() {
  Show(BulletRewardPannel, true);
  if (!BulletText || !_SuperHeroController) return;
  auto shooter = _SuperHeroController->GetComponent<kit::chr::ShooterManager>();
  if (shooter && shooter->rWeapon) BulletText->text = std::to_string(shooter->rWeapon->ammo);
}

// BulletText is one label shared by all six offers, so each must write its own number when it
// opens or the previous one would remain.
void Self::Enable_VehicleBullet_Reload() {
  Show(VehicleBulletRewardPannel, true);
  if (BulletText) BulletText->text = std::to_string(kVehicleRounds);
}

// Opens the same panel as the car offer but shows 20. The answer must therefore lead to reward 12,
// not 9, for the rounds given to match the number shown.
void Self::Enable_TankBullet_Reload() {
  Show(VehicleBulletRewardPannel, true);
  if (BulletText) BulletText->text = std::to_string(kTankRockets);
}

// Has its own panel; the matching grant is reward 14, as 10 is for the bike and 11 for the robot.
void Self::Enable_HelicopterBullet_Reload() {
  Show(HelicopterBulletRewardPannel, true);
  if (BulletText) BulletText->text = std::to_string(kVehicleRounds);
}

void Self::Enable_BikeBullet_Reload() {
  Show(BikeBulletRewardPannel, true);
  if (BulletText) BulletText->text = std::to_string(kVehicleRounds);
}

void Self::Enable_RobotBullet_Reload() {
  Show(RobotBulletRewardPannel, true);
  if (BulletText) BulletText->text = std::to_string(kVehicleRounds);
}

// The int works as a switch in these four setters: 0 clears the flag and any other value, even a
// negative one, sets it.
void Self::RobotGunBulletsCount(int state) { RobotBulletCountBool = state != 0; }
void Self::CarGunBulletsCount(int state) { CarBulletCountBool = state != 0; }
void Self::BikeGunBulletsCount(int state) { BikeBulletCountBool = state != 0; }
void Self::HelicopterGunBulletsCount(int state) { HelicopterBulletCountBool = state != 0; }
