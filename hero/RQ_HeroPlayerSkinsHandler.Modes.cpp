// Into the mini-games and ride modes and back: the spawn-menu entries, the starts that put the
// current ride away, the ends that bring the hero home or give back the ride he had, and the
// camera limits each mode uses. The games themselves run in their managers; a mode whose game is
// not in the scene only hides and restores the hero.
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonMotor.h"
#include "kits/carphysics/Camera.h"
#include "kits/minimap/Minimap.h"
#include "kits/vin/VirtualInput.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_BottleShootingGameManager.h"
#include "minigames/modes/RQ_DuckShootingGameManager.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "missions/levels/CheckDistance.h"
#include "missions/warzone/WarzoneHandler.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/Ram3LevelToggle.h"
#include "vehicles/game/CarHandler.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

constexpr float kCameraResetDelay = 4;
constexpr int kHomeLocation = 2;
// Lowest detected memory at which ShowMinimapParent brings the minimap back: 4000 passes, 3999
// does not.
constexpr int kMinimapMemoryMB = 4000;
constexpr int kBottleGun = 10, kDuckGun = 15;

void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

void ShowCamera(const Self& s, bool on) {
  if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(on);
}

void DesignEvent(const std::string& name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

// The car flag lives on the UI manager, not on this handler like the other ride flags; without a
// manager the hero counts as not in a car.
bool InCar(const Self& s) { return s._UIManager && s._UIManager->EnterCarBool; }

// The mode controller's own flag, separate from HelicopterSpawnBool, which marks the helicopter as
// the current ride.
bool HeliMode(const Self& s) {
  return s._HelicopterModeController && s._HelicopterModeController->isHelicopterModeActive;
}

void HideMenu(Self& s) {
  Show(s.MobileCanvas, false);
  Show(s.MobileButton, true);
}

// Shared by the bottle, duck and war zone starts. StartJungleStunt hides only CarShootingButton
// and leaves the other offers as they are.
void HideShootingOffers(Self& s) {
  Show(s.CarShootingButton, false);
  Show(s.MotorCycleSpwanButton, false);
  for (const Self::GO& panel : {s.HelicopterRewardPannel, s.BulletRewardPannel, s.RobotRewardPannel, s.SpwanRobotButton,
                                s.VehicleRewardPannel, s.BuffaloRewardPannel, s.DinoRewardPannel,
                                s.CrocodileRewardPannel, s.BoatRewardPannel})
    Show(panel, false);
}

// One sensitivity serves both axes, while only the x limits are written; the y limits stay as the
// camera state had them.
void SetLookLimits(kit::chr::CameraState& state, float sensitivity, float minX, float maxX) {
  state.xMouseSensitivity = state.yMouseSensitivity = sensitivity;
  state.xMinLimit = minX;
  state.xMaxLimit = maxX;
}

}  // namespace

void Self::ReflectModes(Builder& t) {
  t.Op("EnterBottleShootingMode", &Self::EnterBottleShootingMode);
  t.Op("EnterDuckShootingMode", &Self::EnterDuckShootingMode);
  t.Op("EnterWarZoneMode", &Self::EnterWarZoneMode);
  t.Op("EnterJungleStuntMode", &Self::EnterJungleStuntMode);
  t.Op("EnterCrocodileMode", &Self::EnterCrocodileMode);
  t.Op("EnterSharkMode", &Self::EnterSharkMode);
  t.Op("EnterHeliCopterMode", &Self::EnterHeliCopterMode);
  t.Op("EnterCarMode", &Self::EnterCarMode);
  t.Op("EnterBoatMode", &Self::EnterBoatMode);
  t.Op("StartBottleShooting", &Self::StartBottleShooting);
  t.Op("StartDuckShooting", &Self::StartDuckShooting);
  t.Op("StartWarZone", &Self::StartWarZone);
  t.Op("StartJungleStunt", &Self::StartJungleStunt);
  t.Op("EndBottleShooting", &Self::EndBottleShooting);
  t.Op("EndDuckShooting", &Self::EndDuckShooting);
  t.Op("EndWarZone", &Self::EndWarZone);
  t.Op("EndJungleStunt", &Self::EndJungleStunt);
  t.Op("DisableCameraAutoFocus", &Self::DisableCameraAutoFocus);
}

// Worked out afresh from the ride flags, the bike and the car rather than stored, so it is right
// only if each ride clears its flag when it ends. The mode ends use it to decide whether the hero
// may be shown and sent home.
bool Self::OnFoot() const {
  return !(GorillaSpawnBool || BuffaloSpawnBool || SpwanRobotBool || SpwanDinoBool || HelicopterSpawnBool ||
           CrocodileSpawnBool || BoatSpawnBool || RidesBike() || InCar(*this));
}

// Below the memory limit it returns without touching the parent, so a minimap that
// StartJungleStunt hid stays hidden on such devices.
void Self::ShowMinimapParent() {
  if (Ram3LevelToggle::DetectedRamMB < kMinimapMemoryMB || !_MiniMap) return;
  if (auto parent = _MiniMap->transform().parent()) parent->gameObject().SetActive(true);
}

// An empty target still turns the camera on; it then goes on following whatever it was last given.
void Self::ShowCarCameraOn(const GO& target) {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui || !ui->CPC_Camera) return;
  ui->CPC_Camera->gameObject().SetActive(true);
  if (target) ui->CPC_Camera->SetTarget(*target);
}

// A bike EnterMotoBike made goes back to its parked copy; on the toolkit motorcycle the hero gets
// off by its own exit, and the motorcycle stays where it stands.
void Self::GetOffBike() {
  // MotorbikePrefab can point at either kind of bike, so the flag alone is not enough: the test
  // against ParkedMotorbike keeps the toolkit motorcycle from being hidden here.
  if (RidingSpawnedBike && MotorbikePrefab && MotorbikePrefab != ParkedMotorbike) {
    Show(MotorbikePrefab, false);
    Show(MotorCycleCanvas, false);
    ShowCamera(*this, true);
    ExitMotorCycle();
  } else if (_qvThirdPersonMotor && _qvThirdPersonMotor->IsRiderOnAction()) {
    // Pressed and released in one go, which amounts to a single tap of the exit button.
    kit::vin::SetButtonDown("ExitBike");
    kit::vin::SetButtonUp("ExitBike");
  }
}

// Every ride ends for good; `guarded` is the duck start's care (each object tested, the despawns
// only while this handler's object is in the hierarchy).
void Self::SuspendRides(bool guarded) {
  // With guarded false this is always true. With guarded true and an inactive handler, the
  // gorilla, buffalo, robot, dino and helicopter are left to the hiding steps alone; the boat and
  // crocodile despawns do not look at it.
  const bool live = !guarded || gameObject().activeInHierarchy();
  if (GorillaSpawnBool) {
    Show(InstantiatedGorilla, false);
    Show(GorillaCanvas, false);
    ShowCamera(*this, true);
    if (live) DisableSpwanGorilla();
  }
  // The rides are tested one by one and not with else, so if several flags are up, each of those
  // rides is put away in the same call.
  if (BuffaloSpawnBool) {
    Show(BuffaloCanvas, false);
    ShowCamera(*this, true);
    if (live) DisableSpwanBull();
  }
  if (SpwanRobotBool) {
    Show(RobotCanvas, false);
    ShowCamera(*this, true);
    if (live) DisableSpwanRobot();
  }
  if (SpwanDinoBool) {
    Show(DinoCanvas, false);
    ShowCamera(*this, true);
    if (live) DisableSpwanDino();
  }
  // Only hiding these two left them flagged and hidden for ever: they end like the others.
  if (BoatSpawnBool) DisableSpwanBoat();
  if (CrocodileSpawnBool) DisableSpwanCrocodile();
  if (HelicopterSpawnBool) {
    Show(HelicopterCanvas, false);
    Show(HelicopterCamera, false);
    Show(InstantiatedHelicopter, false);
    if (live) DisableSpwanHelicopter();
  }
  // The guarded start also wants the UI manager's static instance to exist, though the work is
  // done through _UIManager.
  if (InCar(*this) && (!guarded || RQ_HeroUIManager::instance)) {
    RQ_HeroUIManager& ui = *_UIManager;
    Show(ui.CPC_Canvas, true);
    if (ui.CPC_Camera) ui.CPC_Camera->gameObject().SetActive(true);
    Show(ui.CurrentCpcCar, false);
    Show(ui.CPCCarEnterButton, false);
    Show(ui.CPCCarExitButton, false);
    ui.ExitCurrentVehicle();
  }
  if (RidesBike()) GetOffBike();
  // The flags are read a second time, after the despawns. If a ride in this list is still flagged,
  // the hero is left as he is instead of being shown beside it.
  if (!(InCar(*this) || GorillaSpawnBool || BuffaloSpawnBool || SpwanRobotBool || HelicopterSpawnBool ||
        SpwanDinoBool || RidesBike())) {
    Show(SelectedPlayer, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
  }
}

// Menu entry: picks the gun, lets the game manager accept the level, then runs the start.
// StartBottleShooting raises the flag itself too, so it can also be called without this entry.
void Self::EnterBottleShootingMode() {
  BottleShootingBool = true;
  HideMenu(*this);
  GunsCounter = kBottleGun;
  ShowGunsVideoGuns();
  if (_BottleShootingGameManager) _BottleShootingGameManager->AcceptLevel();
  StartBottleShooting();
  // Comes last so that the button ends up hidden whatever the gun and start calls above did to it.
  Show(UnequipWeapnsButton, false);
}

// Same steps as the bottle entry with gun 15 in place of 10. The flag is raised here already, so
// it is up even if StartDuckShooting catches an exception before its own assignment.
void Self::EnterDuckShootingMode() {
  DuckShootingBool = true;
  HideMenu(*this);
  GunsCounter = kDuckGun;
  ShowGunsVideoGuns();
  if (_DuckShootingGameManager) _DuckShootingGameManager->AcceptLevel();
  StartDuckShooting();
  Show(UnequipWeapnsButton, false);
}

// Unlike the shooting entries, the start runs before AcceptLevel, so the rides are put away and
// the hero hidden by the time the level is accepted.
void Self::EnterWarZoneMode() {
  WarZoneBool = true;
  HideMenu(*this);
  StartWarZone();
  if (_WarzoneHandler) _WarzoneHandler->AcceptLevel();
}

// StartJungleStunt comes before AcceptLevel here too, so the current ride is already out of sight
// when the level is accepted.
void Self::EnterJungleStuntMode() {
  JungleStuntBool = true;
  HideMenu(*this);
  StartJungleStunt();
  if (_JungleStuntGameManager) _JungleStuntGameManager->AcceptLevel();
}

// Crocodile and shark share this whole path, SpawnCrocodile included; only CrocodileCount tells
// them apart, 1 here and 2 for the shark. The count and the reward flag are therefore set before
// the spawn.
void Self::EnterCrocodileMode() {
  RewardVideo_SpawnCrocodile = true;
  Show(CrocodileMissionPannel, false);
  CrocodileCount = 1;
  // The check on isFishModeActive keeps a second entry from spawning the fishes again while the
  // mode runs.
  if (_FishModeController && !_FishModeController->isFishModeActive) _FishModeController->SpawnCrocodileFishes();
  SpawnCrocodile();
  HideMenu(*this);
  ShowAdd();
}

void Self::EnterSharkMode() {
  RewardVideo_SpawnCrocodile = true;
  Show(CrocodileMissionPannel, false);
  CrocodileCount = 2;
  if (_FishModeController && !_FishModeController->isFishModeActive) _FishModeController->SpawnCrocodileFishes();
  SpawnCrocodile();
  HideMenu(*this);
  ShowAdd();
}

// Hides MobileCanvas directly and not through HideMenu, so MobileButton keeps its state.
void Self::EnterHeliCopterMode() {
  RewardVideo_SpawnHelicopter = true;
  Show(HelicopterRewardPannel, false);
  if (_HelicopterModeController) _HelicopterModeController->EnterHelicopterMode();
  ShowRewardVideoHelicopter();
  Show(MobileCanvas, false);
  ShowAdd();
}

// All references the car cannot do without are checked before the first change, so a failed entry
// leaves hero, menu and UI manager untouched. Missing panels and menu objects only earn a warning,
// since Show skips them.
void Self::EnterCarMode() {
  if (!_UIManager) return Log::Error("EnterCarMode: _UIManager is NULL");
  if (!SelectedPlayer) return Log::Error("EnterCarMode: SelectedPlayer is NULL");
  if (!_HelicopterModeController) return Log::Error("EnterCarMode: _HelicopterModeController is NULL");
  if (!VehicleRewardPannel) Log::Warning("EnterCarMode: VehicleRewardPannel is NULL");
  if (!MobileCanvas) Log::Warning("EnterCarMode: MobileCanvas is NULL");
  if (!MobileButton) Log::Warning("EnterCarMode: MobileButton is NULL");
  // The car is made at the handler's own marker, never on a parked traffic car.
  Ref<Transform> at = CarModeSpawnPoint ? CarModeSpawnPoint : _UIManager->TraficCarPos;
  if (!at) return Log::Error("EnterCarMode: TraficCarPos is NULL");
  if (MobileCars.empty()) return Log::Error("EnterCarMode: MobileCars array is NULL or empty");
  if (!Instance) Log::Warning("EnterCarMode: RQ_HeroPlayerSkinsHandler.Instance is NULL");
  RQ_HeroUIManager& ui = *_UIManager;
  ui.RewardVideo_SpawnCar = true;
  Show(VehicleRewardPannel, false);
  // The marker itself is moved in front of the hero and keeps its own rotation. With the hero at
  // (0, 0, 0) facing +z and a spawn distance of 3, it lands at (0, 0, 3).
  const Transform& hero = SelectedPlayer->transform();
  at->SetPosition(hero.position() + hero.forward() * MotorCycle_SpawnDistance);
  // Place and model reach the UI manager through its fields, as EnterTraficCar takes no arguments;
  // both have to be set before that call. TraficCarPos keeps pointing at the marker afterwards.
  ui.TraficCarPos = at;
  // MobileCars was found non-empty above, so there is at least one entry to draw from.
  ui.CPCTraficCarModel = MobileCars[static_cast<std::size_t>(Random::Range(0, static_cast<int>(MobileCars.size())))];
  ui.EnterTraficCar();
  _HelicopterModeController->EnterHelicopterMode();
  HideMenu(*this);
  if (Instance) ShowAdd();
  else Log::Warning("EnterCarMode: Cannot ShowAd because Instance is NULL");
}

// The boat controller is entered only if its mode is not active yet, but SpawnBoat runs on every
// call.
void Self::EnterBoatMode() {
  RewardVideo_SpawnBoat = true;
  Show(BoatMissionPannel, false);
  if (_BoatModeController && !_BoatModeController->isBoatModeActive) _BoatModeController->EnterBoatMode();
  SpawnBoat();
  HideMenu(*this);
  ShowAdd();
}

// Rides end for good here, so EndBottleShooting has none of them to give back. A ride begun during
// the mode is another matter: its flag keeps OnFoot false at the end.
void Self::StartBottleShooting() {
  SuspendRides(false);
  BottleShootingBool = true;
  HideShootingOffers(*this);
  PlayNextAudio();
  DesignEvent("MegaRamp");
}

// A standard exception from any step is logged and goes no further, so the caller carries on; the
// steps after the failing one are skipped.
void Self::StartDuckShooting() {
  try {
    SuspendRides(true);
    DuckShootingBool = true;
    HideShootingOffers(*this);
    PlayNextAudio();
    DesignEvent("StartDuckShooting");
  } catch (const std::exception& e) {
    Log::Error(std::string("[StartDuckShooting] Exception Caught: ") + e.what());
  }
}

void Self::StartWarZone() {
  SuspendRides(false);
  WarZoneBool = true;
  // Has to follow SuspendRides, which shows the hero and his camera once no ride is left.
  Show(SelectedPlayer, false);
  ShowCamera(*this, false);
  HideShootingOffers(*this);
  // Whatever the despawns left flagged is dropped here, so no later check takes the hero for a
  // rider. EnterCarBool needs its own line because it belongs to the UI manager.
  GorillaSpawnBool = BuffaloSpawnBool = SpwanRobotBool = SpwanDinoBool = BoatSpawnBool = CrocodileSpawnBool =
      HelicopterSpawnBool = MotorbikeBool = false;
  if (_UIManager) _UIManager->EnterCarBool = false;
  PlayNextAudio();
  DesignEvent("StartDuckShooting");
}

// Unlike the other starts this one only hides things: ride flags stay up and nothing is despawned,
// because EndJungleStunt uses those flags to bring the same ride back. With GorillaSpawnBool set,
// the gorilla and its canvas vanish now and return through RestoreRide.
void Self::StartJungleStunt() {
  if (GorillaSpawnBool) {
    Show(GorillaCanvas, false);
    ShowCamera(*this, false);
    Show(InstantiatedGorilla, false);
  }
  if (BuffaloSpawnBool) Show(BuffaloCanvas, false);
  if (SpwanRobotBool) Show(RobotCanvas, false);
  if (SpwanDinoBool) Show(DinoCanvas, false);
  if (BoatSpawnBool) Show(InstantiatedBoat, false);
  if (CrocodileSpawnBool) {
    Show(CrocodileCanvas, false);
    Show(CrocodileCamera, false);
    Show(InstantiatedCrocodile, false);
  }
  if (HelicopterSpawnBool) {
    Show(HelicopterCanvas, false);
    Show(HelicopterCamera, false);
    Show(InstantiatedHelicopter, false);
  }
  if (RidesBike()) {
    Show(MotorbikePrefab, false);
    Show(MotorCycleCanvas, false);
  }
  // Only the car model is hidden; EnterCarBool stays true so that RestoreRide still finds the hero
  // in a car.
  if (InCar(*this)) Show(_UIManager->LastInstantiatedTrafficCarModel, false);
  Show(CarShootingButton, false);
  // Hero, canvas and camera are hidden whatever he was riding; RestoreRide decides which of them
  // come back.
  Show(SelectedPlayer, false);
  Show(PlayerCanvas, false);
  ShowCamera(*this, false);
  JungleStuntBool = true;
  if (_MiniMap)
    if (auto parent = _MiniMap->transform().parent()) parent->gameObject().SetActive(false);
  if (HeliMode(*this)) _HelicopterModeController->ExitHelicopterMode();
  PlayNextAudio();
  DesignEvent("JungleStunt");
}

void Self::EndBottleShooting() {
  // A hero who is on a ride is neither shown nor teleported, since that would pull him away from
  // it; the rest of the cleanup runs in both cases.
  if (OnFoot()) {
    Show(SelectedPlayer, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
    Teleport(kHomeLocation);
  }
  // Cleared before the delayed DisableCameraAutoFocus runs: that method picks its limits from this
  // flag, and with it still up the camera would keep the narrow aiming range.
  BottleShootingBool = false;
  Invoke("DisableCameraAutoFocus", kCameraResetDelay);
  Show(EnviormentBottleShooting, true);
}

void Self::EndDuckShooting() {
  if (OnFoot()) {
    Show(SelectedPlayer, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
    Teleport(kHomeLocation);
  }
  // As with the bottle flag, it must be down before the delayed camera reset reads it, or the duck
  // limits would stay.
  DuckShootingBool = false;
  Invoke("DisableCameraAutoFocus", kCameraResetDelay);
  Show(EnviormentBottleShooting, true);
}

// No OnFoot test here: StartWarZone dropped the ride flags, so the hero is always shown and sent
// home.
void Self::EndWarZone() {
  Show(SelectedPlayer, true);
  Show(PlayerCanvas, true);
  ShowCamera(*this, true);
  Teleport(kHomeLocation);
  WarZoneBool = false;
  if (_WarzoneHandler) _WarzoneHandler->ExitMission();
  Invoke("DisableCameraAutoFocus", kCameraResetDelay);
  Show(EnviormentBottleShooting, true);
}

// The ride from before a stunt or a level, first flagged creature or helicopter only; the boat,
// the bike and the car come back besides. `guarded` tests every object; `carNeedsObject` shows the
// car only while it still exists.
void Self::RestoreRide(bool guarded, bool carNeedsObject) {
  (void)guarded;  // Show() already skips missing objects
  // The chain stops at the first flagged ride: with both HelicopterSpawnBool and GorillaSpawnBool
  // up, only the helicopter returns. This branch also switches the hero and his camera off, as the
  // helicopter brings its own camera.
  if (HelicopterSpawnBool) {
    Show(HelicopterCanvas, true);
    Show(HelicopterCamera, true);
    Show(InstantiatedHelicopter, true);
    Show(PlayerCanvas, true);
    Show(SelectedPlayer, false);
    ShowCamera(*this, false);
  } else if (GorillaSpawnBool) {
    Show(GorillaCanvas, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
    Show(InstantiatedGorilla, true);
  } else if (BuffaloSpawnBool || SpwanRobotBool || SpwanDinoBool) {
    // Buffalo goes before robot and robot before dino, and the same two values pick both canvas
    // and creature, so they always match. With the buffalo and robot flags both up, BuffaloCanvas
    // and InstantiatedBuffalo are shown.
    const bool bull = BuffaloSpawnBool, robot = !bull && SpwanRobotBool;
    Show(SelectedPlayer, true);
    Show(bull ? BuffaloCanvas : robot ? RobotCanvas : DinoCanvas, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
    Show(bull ? InstantiatedBuffalo : robot ? InstantiatedRobot : InstantiatedDino, true);
  } else if (CrocodileSpawnBool) {
    Show(PlayerCanvas, true);
    Show(CrocodileCanvas, true);
    Show(CrocodileCamera, true);
    Show(InstantiatedCrocodile, true);
  }
  // Boat, bike and car are tested apart from the chain above, so each can come back besides a
  // creature or helicopter.
  if (BoatSpawnBool) {
    // The stunt hid the gameplay canvas; left down, the hero stepped off the boat with no controls.
    Show(PlayerCanvas, true);
    Show(BoatExitButton, true);
    Show(InstantiatedBoat, true);
    ShowCarCameraOn(InstantiatedBoat);
    if (auto ui = RQ_HeroUIManager::instance) Show(ui->CPC_Canvas, true);
  }
  if (RidesBike()) {
    Show(MotorbikePrefab, true);
    Show(MotorCycleCanvas, true);
    ShowCamera(*this, true);
  }
  if (InCar(*this)) {
    RQ_HeroUIManager& ui = *_UIManager;
    GO car = ui.LastInstantiatedTrafficCarModel;
    // With carNeedsObject true and the model gone, the whole block is skipped, camera and exit
    // button included. With it false, they come on even without a model, and the camera keeps its
    // last target.
    if (car || !carNeedsObject) {
      Show(car, true);
      ShowCarCameraOn(car);
      Show(ui.CPC_Canvas, true);
      Show(ui.CPCCarExitButton, true);
      // StartJungleStunt hid the shooting button without noting whether it was up, so it is worked
      // out again from the car: only one with a weapon or marked as a tank gets it back.
      if (car)
        if (auto handler = car->GetComponent<CarHandler>())
          if (handler->EnableWeapon || handler->TankBool) Show(CarShootingButton, true);
      if (HeliMode(*this)) _HelicopterModeController->ExitHelicopterMode();
    }
  }
  // Tested last, on the same flags: with no ride to return to, the hero himself comes back where
  // he stands, without a teleport.
  if (OnFoot()) {
    Show(SelectedPlayer, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
  }
}

void Self::EndJungleStunt() {
  // The vehicle camera and canvas go off first and RestoreRide turns them on again for a boat or
  // car. The other way round, the restored ride would lose its camera.
  if (auto ui = RQ_HeroUIManager::instance) {
    if (ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(false);
    Show(ui->CPC_Canvas, false);
  }
  JungleStuntBool = false;
  RestoreRide(false, false);
  // The ramp flag and its panels are reset here too, so none of them outlasts the stunt.
  MegaRampBool = false;
  Show(MegaRampSuccessPannel, false);
  Show(MegaRampSkipButton, false);
  Show(MegaRampResetButton, false);
  Show(MegaRampFailPannel, false);
  ShowMinimapParent();
  ShowAdd();
}

// Gives the camera the limits of the current mode: bottle first, then duck, otherwise the free
// range. After EndBottleShooting has cleared its flag, and with no duck game on, that means
// sensitivity 1.5 and x from -360 to 360.
void Self::DisableCameraAutoFocus() {
  if (_HeroCamera) {
    kit::chr::ThirdPersonCamera& cam = *_HeroCamera;
    cam.autoBehindTarget = false;
    float sensitivity = 1.5f, minX = -360, maxX = 360;
    if (BottleShootingBool) {
      // The state change goes before the limits are written, so the values set below are the last
      // ones applied.
      cam.ChangeState("Aiming", true);
      sensitivity = 0.6f, minX = -140.0837f, maxX = -58.74477f;
    } else if (DuckShootingBool) {
      sensitivity = 0.6f, minX = -67.80571f, maxX = 35.7726f;
    }
    // The eased state as well, so the easing does not undo the limits.
    SetLookLimits(cam.currentState, sensitivity, minX, maxX);
    SetLookLimits(cam.lerpState, sensitivity, minX, maxX);
  }
  // Outside the camera check, so the vehicles are enabled again even when there is no hero camera.
  if (_CheckDistance) _CheckDistance->EnableAllVehicle();
}
