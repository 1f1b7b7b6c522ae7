// The in-game advert timer with its spawn-menu prompts and mini-level offers, and the mega ramp
// and car parking starts.
//
// The timer is a chain of timed calls: each tick ends in AdWaiting, which cancels a pending tick
// and schedules the next. On foot and free the ticks alternate a spawn-menu panel and a mini-level
// offer (mega ramp and car parking in turn); busy, they show an interstitial.
#include <execinfo.h>

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ScrollRect.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "kits/minimap/Minimap.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "missions/story/MissionManager.h"
#include "services/ads/Ads_Manager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// Both times are delays given to Invoke: the first runs LoadingPannelDIsable after an ad, the
// second closes an offer nobody took.
constexpr float kLoadingPanelTime = 3;
constexpr float kOfferTime = 5;
constexpr float kParkingTopSpeed = 80;
constexpr float kParkingSteerAngle = 20;

void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

// A failed start is reported, never passed on.
struct StartFailed : std::exception {
  // The exception owns its text, because the messages are built from temporaries and what() hands
  // out a pointer into it.
  std::string text;
  explicit StartFailed(std::string t) : text(std::move(t)) {}
  const char* what() const noexcept override { return text.c_str(); }
};

std::string StackDump() {
  void* frames[32];
  const int n = backtrace(frames, 32);
  // backtrace_symbols returns one allocated block that holds the strings too, so only the array is
  // freed. On failure it is null: the loop is skipped and free does nothing.
  char** names = backtrace_symbols(frames, n);
  std::string dump;
  for (int i = 0; names && i < n; ++i) dump += std::string(names[i]) + "\n";
  free(names);
  return dump;
}

// Runs inside the catch blocks, when the stack is already unwound. The dump shows who called the
// start method, while the exact check that failed is known from the message.
void Report(const char* prefix, const std::exception& e) {
  Log::Error(std::string(prefix) + e.what() + "\n" + StackDump());
}

// True only for an index inside the list whose slot is filled, so a caller may dereference the
// entry afterwards.
bool Present(const std::vector<Self::GO>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)];
}

bool HeliModeActive(const Self& s) { return s._HelicopterModeController && s._HelicopterModeController->isHelicopterModeActive; }

bool InCar() {
  auto ui = RQ_HeroUIManager::instance;
  return ui && ui->EnterCarBool;
}

void ExitHeliMode(Self& s) {
  if (HeliModeActive(s)) s._HelicopterModeController->ExitHelicopterMode();
}

// What the hero controls goes out of sight while a mini-level runs; its own end brings it back.
void HideWhatTheHeroControls(Self& s) {
  // Several rides share the hero camera, so it may be switched off more than once in a pass, which
  // does no harm.
  auto hideRig = [&] {
    if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(false);
  };
  // Each flag is tested by itself, not as a chain, so two that are set together are both handled.
  // The flags are only read here and still tell afterwards what was out.
  if (s.GorillaSpawnBool) {
    Show(s.GorillaCanvas, false);
    hideRig();
    Show(s.InstantiatedGorilla, false);
  }
  if (s.BuffaloSpawnBool) {
    Show(s.BuffaloCanvas, false);
    hideRig();
  }
  if (s.SpwanRobotBool) {
    Show(s.RobotCanvas, false);
    hideRig();
  }
  if (s.SpwanDinoBool) {
    Show(s.DinoCanvas, false);
    hideRig();
  }
  if (s.BoatSpawnBool) Show(s.InstantiatedBoat, false);
  if (s.CrocodileSpawnBool) {
    Show(s.CrocodileCanvas, false);
    Show(s.CrocodileCamera, false);
    Show(s.InstantiatedCrocodile, false);
  }
  if (s.HelicopterSpawnBool) {
    Show(s.HelicopterCanvas, false);
    Show(s.HelicopterCamera, false);
    Show(s.InstantiatedHelicopter, false);
  }
  // A bike EnterMotoBike made is ridden without the flag; it goes too.
  if (s.MotorbikeBool || s.RidesBike()) {
    Show(s.MotorbikePrefab, false);
    Show(s.MotorCycleCanvas, false);
    hideRig();
  }
  // InCar() is true only when the UI manager exists, which is why instance is used here without a
  // check of its own.
  if (InCar()) Show(RQ_HeroUIManager::instance->LastInstantiatedTrafficCarModel, false);
}

void HideHeroAndShowCarView(Self& s) {
  Show(s.SelectedPlayer, false);
  Show(s.PlayerCanvas, false);
  if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(false);
}

void ShowCarView() {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui) return;
  Show(ui->CPC_Canvas, true);
  if (ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(true);
}

// The level's car at its start, driven with the car controls under the car camera.
GameObject& PlaceCar(const GameObject& prefab, const Transform& point, bool hiddenFirst) {
  GameObject& car = Instantiate(prefab, point.position(), point.rotation());
  // With hiddenFirst the car stays off until the caller switches it on. StartCarParking uses this
  // to set the speed and steering limits first.
  car.SetActive(!hiddenFirst);
  // A kinematic body ignores forces, so the car could not drive with it left on.
  if (auto body = car.GetComponent<Rigidbody>()) body->SetIsKinematic(false);
  return car;
}

void Drive(GameObject& car) {
  if (auto controller = car.GetComponentInChildren<kit::car::Controller>(true)) {
    controller->SetEnabled(true);
    controller->SetCanControl(true);
    controller->StartEngine();
  }
  // The camera is aimed whether or not a controller was found.
  if (auto ui = RQ_HeroUIManager::instance; ui && ui->CPC_Camera) ui->CPC_Camera->SetTarget(car);
}

void LevelControls(Self& s, const Self::GO& offer, const Self::GO& skip, const Self::GO& reset, const Self::GO& fail,
                   const Self::GO& success) {
  if (auto ui = RQ_HeroUIManager::instance) Show(ui->CPCCarExitButton, false);
  Show(s.CarShootingButton, false);
  // The offer is closed here as well, and the result panels are cleared of an earlier round, so
  // only skip and reset are left on.
  Show(offer, false);
  Show(skip, true);
  Show(reset, true);
  Show(fail, false);
  Show(success, false);
  // The map's parent is switched off rather than the map, which takes everything else under that
  // parent with it.
  if (s._MiniMap)
    if (auto parent = s._MiniMap->transform().parent()) parent->gameObject().SetActive(false);
}

void DesignEvent(const char* name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

}  // namespace

// WaitingLoadingPannel, LoadingPannelDIsable, DisableMegaRampLevel and DisableCarParkingLevel are
// also the strings given to Invoke and CancelInvoke below, so a rename has to reach both places.
void Self::ReflectAdvertTimer(Builder& t) {
  t.Op("WaitingLoadingPannel", &Self::WaitingLoadingPannel);
  t.Op("AdWaiting", &Self::AdWaiting);
  t.Op("MobilePanelOpen", &Self::MobilePanelOpen);
  t.Op("ShowAdd", &Self::ShowAdd);
  t.Op("LoadingPannelDIsable", &Self::LoadingPannelDIsable);
  t.Op("EnterMegaRampLevel", &Self::EnterMegaRampLevel);
  t.Op("EnterCarParkingLevel", &Self::EnterCarParkingLevel);
  t.Op("DisableMegaRampLevel", &Self::DisableMegaRampLevel);
  t.Op("DisableCarParkingLevel", &Self::DisableCarParkingLevel);
  t.Op("StartMegaRamp", &Self::StartMegaRamp);
  t.Op("StartCarParking", &Self::StartCarParking);
}

void Self::WaitingLoadingPannel() {
  // A mission ends the chain; the next AdWaiting from elsewhere starts it again.
  if (MissionManager::IsMissionActive) return;
  // MobilePanelOpen sets ScrollBool, so the ticks after a spawn panel count as busy until that
  // flag is cleared elsewhere. RideJhulaBool is not part of this test; it is weighed further down.
  const bool busy = ScrollBool || EnterHomeBool || Flying || DuckShootingBool || WarZoneBool || BottleShootingBool ||
                    CrocodileSpawnBool || CrocodileMissionBool || SpwanDinoBool || BoatSpawnBool || MotorbikeBool ||
                    GorillaSpawnBool || SpwanRobotBool || BuffaloSpawnBool || HelicopterSpawnBool || MegaRampBool ||
                    CarParkingBool || InCar();
  // A count of 0 offers the ramp and sets 1, and 1 offers parking and sets 0. Clearing
  // PannelSwitchBool makes the next free tick open a spawn panel again.
  auto offer = [this] {
    if (RampandParkingCount != 0) {
      Show(CarParkingPannel, true);
      Invoke("DisableCarParkingLevel", kOfferTime);
      RampandParkingCount = 0;
    } else {
      Show(MegaRampPannel, true);
      Invoke("DisableMegaRampLevel", kOfferTime);
      RampandParkingCount = 1;
    }
    PannelSwitchBool = false;
  };
  if (!busy) {
    // Panels from an earlier tick are closed first, so that the one opened next does not lie over
    // them.
    for (const GO& panel : {MobileCarsPannel, MobileBikesPannel, MobileHelicoptersPannel, MobileAbilitesPannel,
                            MobileGunsPannel, MobileRidesPannel})
      Show(panel, false);
    if (!PannelSwitchBool) {
      MobilePanelOpen();
      PannelSwitchBool = true;
    } else {
      offer();
    }
    AdWaiting();
    return;
  }
  const bool miniLevel = MegaRampBool || CarParkingBool;
  const bool riding = CrocodileSpawnBool || SpwanDinoBool || BoatSpawnBool || GorillaSpawnBool || SpwanRobotBool ||
                      BuffaloSpawnBool || HelicopterSpawnBool || InCar();
  // With RideJhulaBool set, the tick only reschedules itself unless the hero is riding outside a
  // mini-level. For example, RideJhulaBool with MegaRampBool waits, while RideJhulaBool with
  // GorillaSpawnBool goes on.
  if (!(riding && !miniLevel) && RideJhulaBool) {
    AdWaiting();
    return;
  }
  const bool fishMode = _FishModeController && _FishModeController->isFishModeActive;
  const bool boatMode = _BoatModeController && _BoatModeController->isBoatModeActive;
  // Some flags count only together with their mode: a boat that is merely out is riding, and
  // becomes a mode when the boat controller says so. A mini-level rules all of them out.
  const bool inMode = !miniLevel && ((CrocodileMissionBool && fishMode) || BottleShootingBool || DuckShootingBool ||
                                     WarZoneBool || (HelicopterSpawnBool && HeliModeActive(*this)) ||
                                     (InCar() && HeliModeActive(*this)) || (BoatSpawnBool && boatMode) || Flying);
  // Without RideJhulaBool this is an ad every time. With it, the return above has left only riding
  // outside a mini-level, which gets an ad in a mode and an offer otherwise.
  if (inMode || !RideJhulaBool) ShowAdd();
  else offer();
  AdWaiting();
}

// Called from the tick and again after each ad. Without the cancel every extra call would start a
// second chain, and the ads would come more and more often. After an ad the full wait starts anew
// when LoadingPannelDIsable runs.
void Self::AdWaiting() {
  CancelInvoke("WaitingLoadingPannel");
  Invoke("WaitingLoadingPannel", InterstitalTimer);
}

// Opens the next panel in the order cars, helicopters, abilities, guns, bikes. A counter outside 0
// to 4 opens none, but the counter still moves on.
void Self::MobilePanelOpen() {
  GO panel;
  switch (MobilePanelOpenCounter) {
    case 0: panel = MobileCarsPannel; break;
    case 1: panel = MobileHelicoptersPannel; break;
    case 2: panel = MobileAbilitesPannel; break;
    case 3: panel = MobileGunsPannel; break;
    case 4: panel = MobileBikesPannel; break;
    default: break;
  }
  if (panel) {
    panel->SetActive(true);
    Transform& t = panel->transform();
    // Cleared first, so a panel without the nested child does not keep the last panel's scroll
    // view. The child counts are checked because GetChild(0) needs a child to return.
    scrollRect = {};
    if (t.childCount() > 0 && t.GetChild(0).childCount() > 0)
      scrollRect = t.GetChild(0).GetChild(0).gameObject().GetComponent<ScrollRect>();
    if (MobilePanelOpenCounter == 0 && scrollRect) scrollingCoroutine = StartRoutine(ScrollToTop());
  }
  ScrollBool = true;
  MobilePanelOpenCounter = MobilePanelOpenCounter >= 4 ? 0 : MobilePanelOpenCounter + 1;
}

// The closing call is scheduled even without an ads object, so the timer goes on either way.
void Self::ShowAdd() {
  Invoke("LoadingPannelDIsable", kLoadingPanelTime);
  if (auto ads = Ads_Manager::Instance) ads->ShowInterstitial();
}

void Self::LoadingPannelDIsable() {
  Show(LoadingPannel, false);
  AdWaiting();
  if (auto ads = Ads_Manager::Instance) {
    // The pause panel keeps its medium banner.
    if (!PauseMediumBanner) ads->HideMediumBanner();
    // Fetches the next interstitial now, ahead of the ShowAdd that will want it.
    ads->LoadInterstitial();
  }
}

// StartMegaRamp catches its own failures, so the panel closes and the ad follows even when the
// level did not start. The cancel stops the offer's own timeout, which would show a second ad
// within 5 seconds.
void Self::EnterMegaRampLevel() {
  StartMegaRamp();
  Show(MegaRampPannel, false);
  CancelInvoke("DisableMegaRampLevel");
  ShowAdd();
}

void Self::EnterCarParkingLevel() {
  StartCarParking();
  Show(CarParkingPannel, false);
  CancelInvoke("DisableCarParkingLevel");
  ShowAdd();
}

void Self::DisableMegaRampLevel() {
  Show(MegaRampPannel, false);
  ShowAdd();
  // Matters when this is called before the timeout: the pending call would otherwise run too and
  // show another ad.
  CancelInvoke("DisableMegaRampLevel");
}

void Self::DisableCarParkingLevel() {
  Show(CarParkingPannel, false);
  ShowAdd();
  CancelInvoke("DisableCarParkingLevel");
}

void Self::StartMegaRamp() {
  try {
    // Everything the level needs is checked before the hero is hidden.
    if (MegaRamps.empty()) throw StartFailed("MegaRamps is empty");
    if (MegaRampCount < 0 || MegaRampCount >= static_cast<int>(MegaRamps.size())) MegaRampCount = 0;
    if (MegaRampVehicles.empty()) throw StartFailed("MegaRampVehicles is empty");
    // One count picks both the layout and the car, so a list of cars that is too short sends both
    // back to the first. With 5 layouts and 3 cars, a count of 4 becomes 0.
    if (MegaRampCount >= static_cast<int>(MegaRampVehicles.size())) MegaRampCount = 0;
    if (!Present(MegaRampVehicles, MegaRampCount))
      throw StartFailed("MegaRampVehicles " + std::to_string(MegaRampCount) + " is NULL");
    if (!MegaRampVehiclePoint) throw StartFailed("MegaRampVehiclePoint is NULL");

    HideWhatTheHeroControls(*this);
    HideHeroAndShowCarView(*this);
    for (const GO& layout : MegaRamps) Show(layout, false);
    Show(MegaRamps[static_cast<std::size_t>(MegaRampCount)], true);
    ShowCarView();
    // The car of an earlier round goes before the new one is placed at the same point.
    if (RampSpawnVehicle) Destroy(RampSpawnVehicle);
    GameObject& car =
        PlaceCar(*MegaRampVehicles[static_cast<std::size_t>(MegaRampCount)], *MegaRampVehiclePoint, false);
    RampSpawnVehicle = GO(car);
    Drive(car);

    // From here on the timer counts the hero as busy and inside a mini-level.
    MegaRampBool = true;
    LevelControls(*this, MegaRampPannel, MegaRampSkipButton, MegaRampResetButton, MegaRampFailPannel,
                  MegaRampSuccessPannel);
    ExitHeliMode(*this);
    PlayNextAudio();
    DesignEvent("MegaRamp");
  } catch (const std::exception& e) {
    // The StartFailed checks all come before anything is hidden, so after one of them the hero and
    // the ride are still as they were.
    Report("StartMegaRamp() FAILED: ", e);
  }
}

void Self::StartCarParking() {
  try {
    if (CarParking.empty()) throw StartFailed("CarParking is empty");
    const int layouts = static_cast<int>(CarParking.size());
    // Only the car is drawn; the layout comes from CarParkingCount. With a single layout there is
    // no draw and the first car is taken.
    CarParkingVehicleCount = layouts >= 2 ? random.Next(0, layouts - 1) : 0;
    // The draw runs over the layouts, not the cars: a car the list lacks becomes the first.
    if (CarParkingVehicleCount >= static_cast<int>(MegaRampVehicles.size())) CarParkingVehicleCount = 0;
    if (CarParkingCount < 0 || CarParkingCount >= layouts) CarParkingCount = 0;
    // This also catches an empty car list: the index was set to 0 above, and slot 0 does not
    // exist.
    if (!Present(MegaRampVehicles, CarParkingVehicleCount))
      throw StartFailed("MegaRampVehicles " + std::to_string(CarParkingVehicleCount) + " is NULL");
    // Each layout has its own start point under the same index, whereas the ramps share a single
    // one.
    if (CarParkingCount >= static_cast<int>(CarParkingVehiclePoints.size()) ||
        !CarParkingVehiclePoints[static_cast<std::size_t>(CarParkingCount)])
      throw StartFailed("CarParkingVehiclePoints " + std::to_string(CarParkingCount) + " is NULL");

    HideWhatTheHeroControls(*this);
    if (InCar()) ExitHeliMode(*this);
    HideHeroAndShowCarView(*this);
    for (const GO& layout : CarParking) Show(layout, false);
    Show(CarParking[static_cast<std::size_t>(CarParkingCount)], true);
    ShowCarView();
    if (CarParkingSpawnVehicle) Destroy(CarParkingSpawnVehicle);
    GameObject& car = PlaceCar(*MegaRampVehicles[static_cast<std::size_t>(CarParkingVehicleCount)],
                               *CarParkingVehiclePoints[static_cast<std::size_t>(CarParkingCount)], true);
    CarParkingSpawnVehicle = GO(car);
    if (auto controller = car.GetComponentInChildren<kit::car::Controller>(true)) {
      // The limits are set on this copy, not on the prefab, so ramp cars made from the same list
      // keep their own.
      controller->maxSpeed = kParkingTopSpeed;
      controller->steerAngle = kParkingSteerAngle;
    }
    car.SetActive(true);
    // Comes after the car is switched on, so the engine is started on an active object.
    Drive(car);

    CarParkingBool = true;
    LevelControls(*this, CarParkingPannel, CarParkingSkipButton, CarParkingResetButton, CarParkingFailPannel,
                  CarParkingSuccessPannel);
    PlayNextAudio();
    DesignEvent("CarParking");
  } catch (const std::exception& e) {
    Report("StartCarParking() FAILED: ", e);
  }
}
