// The phone-style spawn menu: its main page and panels, the scroll of an auto-opened panel, and
// the selections, each granted at once with an interstitial after it.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

void DesignEvent(const std::string& name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

// Tests the index only; a slot inside the range may still be empty, so the grants below check the
// object as well.
template <class T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void Self::ReflectSpawnMenu(Builder& t) {
  t.Op("ActiveMobilePannel", &Self::ActiveMobilePannel);
  t.Op("DeActiveMobilePannel", &Self::DeActiveMobilePannel);
  t.Op("MobileVehiclePannel", &Self::MobileVehiclePannel);
  t.Op("MobileBikePannel", &Self::MobileBikePannel);
  t.Op("MobileRidePannel", &Self::MobileRidePannel);
  t.Op("MobileGunPannel", &Self::MobileGunPannel);
  t.Op("MobileHelicopterPannel", &Self::MobileHelicopterPannel);
  t.Op("MobileMobileAbilitesPannel", &Self::MobileMobileAbilitesPannel);
  t.Op("DisableMobileVehiclePannel", &Self::DisableMobileVehiclePannel);
  t.Op("DisableMobileBikeePannel", &Self::DisableMobileBikeePannel);
  t.Op("DisableMobileRidesPannel", &Self::DisableMobileRidesPannel);
  t.Op("DisableMobileGunPannel", &Self::DisableMobileGunPannel);
  t.Op("DisableMobileHelicopterPannel", &Self::DisableMobileHelicopterPannel);
  t.Op("DisableMobileAbilitiesPannel", &Self::DisableMobileAbilitiesPannel);
  t.Op("DisableAllMobilePannel", &Self::DisableAllMobilePannel);
  t.Op("OpenPanel", &Self::OpenPanel);
  t.Op("CloseCurrentPanel", &Self::CloseCurrentPanel);
  t.Op("EnableMobileCarPannel", &Self::EnableMobileCarPannel);
  t.Op("EnableMobileBikePannel", &Self::EnableMobileBikePannel);
  t.Op("StartScroll", &Self::StartScroll);
  t.Op("StopScrolling", &Self::StopScrolling);
  t.Op("SelectMobileCars", &Self::SelectMobileCars);
  t.Op("SelectMobileBikes", &Self::SelectMobileBikes);
  t.Op("SelectMobileGuns", &Self::SelectMobileGuns);
  t.Op("SelectMobileHelicopter", &Self::SelectMobileHelicopter);
  t.Op("SelectMobileCrocodile", &Self::SelectMobileCrocodile);
  t.Op("SelectMobileBoat", &Self::SelectMobileBoat);
  t.Op("SelectMobileAbilities", &Self::SelectMobileAbilities);
  t.Op("ShowRewardVideoCars", &Self::ShowRewardVideoCars);
  t.Op("ShowRewardVideoBikes", &Self::ShowRewardVideoBikes);
  t.Op("ShowRewardVideoCrocodile", &Self::ShowRewardVideoCrocodile);
  t.Op("ShowRewardVideoBoat", &Self::ShowRewardVideoBoat);
  t.Op("ShowGunsVideoGuns", &Self::ShowGunsVideoGuns);
  t.Op("ShowGunsVideoAbilities", &Self::ShowGunsVideoAbilities);
}

// --- Main page and panels.

void Self::ActiveMobilePannel() {
  // Page and button are opposites: one is visible while the other is not. ScrollBool stays set
  // until a panel is closed, a car is picked or the menu is closed.
  Show(MobileCanvas, true);
  ScrollBool = true;
  Show(MobileButton, false);
}

// Clearing ScrollBool here means a panel closed afterwards shows no ad. Teleport uses this too.
void Self::DeActiveMobilePannel() {
  Show(MobileCanvas, false);
  ScrollBool = false;
  Show(MobileButton, true);
}

namespace {
// Leaves ScrollBool as it is, so the panel's closing still knows whether the main page was opened
// by ActiveMobilePannel. A null event sends nothing.
void OpenFromMainPage(Self& s, const Self::GO& panel, const char* event) {
  Show(panel, true);
  Show(s.MobileCanvas, false);
  Show(s.MobileButton, true);
  if (event) DesignEvent(event);
}

// The first close after ActiveMobilePannel finds ScrollBool set, stops the scroll and shows an ad.
// A second close, with the main page not reopened that way, finds it false and returns without
// one.
void CloseToMainPage(Self& s, const Self::GO& panel) {
  Show(panel, false);
  Show(s.MobileCanvas, true);
  if (!s.ScrollBool) return;
  s.StopScrolling();
  s.ScrollBool = false;
  s.AdWaiting();
  s.ShowAdd();
}
}  // namespace

void Self::MobileVehiclePannel() { OpenFromMainPage(*this, MobileCarsPannel, "MobileVehiclePannel"); }
void Self::MobileBikePannel() { OpenFromMainPage(*this, MobileBikesPannel, nullptr); }
void Self::MobileRidePannel() { OpenFromMainPage(*this, MobileRidesPannel, nullptr); }
void Self::MobileGunPannel() { OpenFromMainPage(*this, MobileGunsPannel, "MobileGunPannel"); }
void Self::MobileHelicopterPannel() { OpenFromMainPage(*this, MobileHelicoptersPannel, "MobileHelicopterPannel"); }
void Self::MobileMobileAbilitesPannel() { OpenFromMainPage(*this, MobileAbilitesPannel, nullptr); }

void Self::DisableMobileVehiclePannel() { CloseToMainPage(*this, MobileCarsPannel); }
void Self::DisableMobileBikeePannel() { CloseToMainPage(*this, MobileBikesPannel); }
void Self::DisableMobileRidesPannel() { CloseToMainPage(*this, MobileRidesPannel); }
void Self::DisableMobileGunPannel() { CloseToMainPage(*this, MobileGunsPannel); }
void Self::DisableMobileHelicopterPannel() { CloseToMainPage(*this, MobileHelicoptersPannel); }
void Self::DisableMobileAbilitiesPannel() { CloseToMainPage(*this, MobileAbilitesPannel); }

void Self::DisableAllMobilePannel() {
  Show(MobileCanvas, false);
  Show(MobileButton, true);
  for (const GO& panel : {MobileCarsPannel, MobileBikesPannel, MobileRidesPannel, MobileGunsPannel, MobileAbilitesPannel})
    Show(panel, false);
}

// Keeps one tracked panel open. Hiding the old one first matters when the same panel is asked for
// again: the other way round it would end up hidden.
void Self::OpenPanel(const GO& panel) {
  Show(currentOpenPanel, false);
  Show(panel, true);
  currentOpenPanel = panel;
}

// Without an open panel, or with one already hidden by other code, nothing changes.
void Self::CloseCurrentPanel() {
  if (!currentOpenPanel || !currentOpenPanel->activeSelf()) return;
  currentOpenPanel->SetActive(false);
  currentOpenPanel = {};
}

void Self::EnableMobileCarPannel() {
  // The counter must be set before MobilePanelOpen, which takes no argument; cars use 0 and bikes
  // 4.
  MobilePanelOpenCounter = 0;
  MobilePanelOpen();
  DesignEvent("MobileCarPannel");
}

void Self::EnableMobileBikePannel() {
  MobilePanelOpenCounter = 4;
  MobilePanelOpen();
  DesignEvent("MobileBikePannel");
}

// Keeps the handle, because StopScrolling can end the routine only through it.
void Self::StartScroll() { scrollingCoroutine = StartRoutine(ScrollToTop()); }

void Self::StopScrolling() {
  if (!scrollingCoroutine) return;
  StopRoutine(scrollingCoroutine);
  // Emptied so that a repeated stop does nothing.
  scrollingCoroutine = {};
}

// Moves the list a little each frame until scrollDuration has passed. With a duration of 2 and
// frames of 0.5 the position goes 0.25, 0.5, 0.75, 1. A zero duration skips the loop, so there is
// no division by zero.
Routine Self::ScrollToTop() {
  float elapsed = 0;
  // Read once, so a change to scrollDuration during a scroll applies to the next one.
  const float duration = scrollDuration;
  while (elapsed < duration) {
    elapsed += Time::deltaTime();
    // The last frame usually overshoots: 2.1 of 2 would give 1.05, which is held at 1.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_await NextFrame{};
  }
}

// --- Selections.

void Self::SelectMobileCars(int index) {
  AdWaiting();
  // Stored before the grant, since ShowRewardVideoCars takes no argument and reads CarCounter.
  CarCounter = index;
  ShowRewardVideoCars();
  ShowAdd();
  // The car panel can be scrolling by itself when a car is picked; the scroll is ended here so it
  // does not run on behind the closed menu.
  if (ScrollBool) {
    ScrollBool = false;
    StopScrolling();
  }
  SelectMobileCarsBool = true;
  DesignEvent("MobileCarCount" + std::to_string(index));
}

void Self::SelectMobileBikes(int index) {
  Show(MobileButton, true);
  AdWaiting();
  BikeCounter = index;
  ShowRewardVideoBikes();
  ShowAdd();
  DesignEvent("MobileBikeCount" + std::to_string(index));
}

void Self::SelectMobileGuns(int index) {
  GunsCounter = index;
  AdWaiting();
  ShowGunsVideoGuns();
  ShowAdd();
  DesignEvent("MobileGunCount" + std::to_string(index));
}

// Unlike the other selections, the grant runs before AdWaiting, so the hero is already in the
// helicopter when the ad is asked for.
void Self::SelectMobileHelicopter(int index) {
  HelicopterCount = index;
  ShowRewardVideoHelicopter();
  AdWaiting();
  ShowAdd();
  DesignEvent("MobileHelicopterCount" + std::to_string(index));
}

// The names follow the creature order 0, 1, 2 used by the ride code. SpawnCrocodile sends its own
// event as well, so one pick is counted under two names.
void Self::SelectMobileCrocodile(int index) {
  AdWaiting();
  CrocodileCount = index;
  ShowRewardVideoCrocodile();
  ShowAdd();
  static const char* const kNames[] = {"MobileDolphin", "MobileCrocodile", "MobileShark"};
  if (index >= 0 && index < 3) DesignEvent(kNames[index]);
}

// BoatCount has to be set first, because the grant and SpawnBoat both read it.
void Self::SelectMobileBoat(int index) {
  AdWaiting();
  BoatCount = index;
  ShowRewardVideoBoat();
  ShowAdd();
  DesignEvent("MobileBoatCount" + std::to_string(index));
}

void Self::SelectMobileAbilities(int index) {
  AbiltitesRecount = index;
  AdWaiting();
  ShowGunsVideoAbilities();
  ShowAdd();
  DesignEvent("MobileAbilityCount" + std::to_string(AbilityCounter));
}

// --- Grants.

void Self::ShowRewardVideoCars() {
  // A bad index or empty slot gives an empty handle: the error is logged, nothing is spawned, and
  // the menu still closes.
  GO car = InRange(MobileCars, CarCounter) ? MobileCars[static_cast<std::size_t>(CarCounter)] : GO();
  if (!car) Log::Error("ShowRewardVideoCars: no car " + std::to_string(CarCounter), this);
  Show(car, true);
  if (_VehicleSpawner && car) {
    // The spawner takes its car from this field, so it is filled just before the call.
    _VehicleSpawner->vehiclePrefab = car;
    _VehicleSpawner->SpawnVehicle();
  }
  Show(MobileCanvas, false);
  Show(MobileCarsPannel, false);
  Show(VehicleRewardPannel, false);
  Show(MobileButton, true);
  DesignEvent("Cars" + std::to_string(CarCounter));
}

// The checks do not stop at the first failure, so one bad pick logs every cause that applies. The
// menu closes whether or not a bike was spawned.
void Self::ShowRewardVideoBikes() {
  bool ok = true;
  if (DummyBikes.empty()) {
    Log::Error("❌ DummyBikes is NULL!", this);
    ok = false;
  } else if (!InRange(DummyBikes, BikeCounter)) {
    Log::Error("❌ BikeCounter out of range! " + std::to_string(BikeCounter), this);
    ok = false;
  }
  if (!SelectedPlayer) {
    Log::Error("❌ SelectedPlayer is NULL!", this);
    ok = false;
  }
  if (!_VehicleSpawner) {
    Log::Error("❌ VehicleSpawner is NULL!", this);
    ok = false;
  }
  // All display bikes go off before the copy is made, which is why the copy is switched on
  // separately before SpawnBike.
  for (const GO& bike : DummyBikes) Show(bike, false);
  GO copy;
  if (ok) {
    const GO& bike = DummyBikes[static_cast<std::size_t>(BikeCounter)];
    if (!bike) {
      Log::Error("❌ DummyBikes[" + std::to_string(BikeCounter) + "] is NULL!", this);
    } else {
      const Transform& hero = SelectedPlayer->transform();
      // A copy is spawned at the hero's pose, so the display bike in the list stays available for
      // the next pick.
      copy = GO(Instantiate(*bike, hero.position(), hero.rotation()));
      DummyMotorbikePrefab = copy;
    }
  }
  if (_VehicleSpawner) {
    // Emptied first so that a failed pick cannot spawn the bike left over from an earlier one.
    _VehicleSpawner->vehiclePrefab = {};
    if (copy) _VehicleSpawner->vehiclePrefab = copy;
    else Log::Error("❌ newDummy was NULL — skipping applying prefab.", this);
  }
  // Reached with an empty prefab after any failure above, and then only logs.
  if (_VehicleSpawner && _VehicleSpawner->vehiclePrefab) {
    Show(copy, true);
    _VehicleSpawner->SpawnBike();
  } else {
    Log::Error("❌ Cannot spawn — Spawner or vehiclePrefab is NULL!", this);
  }
  Show(MobileCanvas, false);
  Show(MobileBikesPannel, false);
  Show(BikeRewardPannel, false);
  DesignEvent("Bike" + std::to_string(BikeCounter));
}

void Self::ShowRewardVideoCrocodile() {
  InstantiatedCrocodile = InRange(Crocodile, CrocodileCount) ? Crocodile[static_cast<std::size_t>(CrocodileCount)] : GO();
  // The grant must be set before SpawnCrocodile, or that call would show the offer again. A bad
  // index goes through as well and is logged there.
  RewardVideo_SpawnCrocodile = true;
  Show(InstantiatedCrocodile, true);
  Show(MobileCanvas, false);
  Show(CrocodileRewardPannel, false);
  Show(MobileButton, true);
  SpawnCrocodile();
}

void Self::ShowRewardVideoBoat() {
  InstantiatedBoat = InRange(Boat, BoatCount) ? Boat[static_cast<std::size_t>(BoatCount)] : GO();
  // Set before SpawnBoat for the same reason: it reads the flag at its start to choose between
  // boarding and offering.
  RewardVideo_SpawnBoat = true;
  Show(InstantiatedBoat, true);
  Show(MobileCanvas, false);
  Show(BoatRewardPannel, false);
  Show(MobileButton, true);
  SpawnBoat();
}

void Self::ShowGunsVideoGuns() {
  // The price is zeroed twice: here for the running session, and below in the saved keys so the
  // gun stays unlocked later.
  if (InRange(GunPrice, GunsCounter)) GunPrice[static_cast<std::size_t>(GunsCounter)] = 0;
  Equip_Gun(GunsCounter);
  Show(PlayerMeleeControls, true);
  Show(GunRewardPannel, false);
  SavedKeys::GunPrice(GunsCounter).Set(0);
  Show(MobileGunsPannel, false);
  Show(MobileCanvas, false);
  Show(MobileButton, true);
}

void Self::ShowGunsVideoAbilities() {
  // Any weapon is put away before the ability is applied.
  UnequipWeapon();
  Unequip();
  if (InRange(_AbilitiesButon.AbilititesPrice, AbiltitesRecount))
    _AbilitiesButon.AbilititesPrice[static_cast<std::size_t>(AbiltitesRecount)] = 0;
  // Called after the price in memory is zeroed, so a price read from here on is already the
  // unlocked one.
  AbiltitesScroller(AbiltitesRecount);
  Show(AbilitiesRewardPannel, false);
  // Ability 1 is saved too, or its unlock is lost at the next scene load.
  SavedKeys::AbilityPrice(AbiltitesRecount).Set(0);
  Show(AbilitiesRecountPannel, false);
  Show(MobileCanvas, false);
  Show(MobileAbilitesPannel, false);
  Show(MobileButton, true);
}
