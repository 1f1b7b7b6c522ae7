// The helicopter, water creature and boat rides: each replaces the hero as the player body (its
// canvas and camera on, everything that follows the player pointed at it) and gives him back when
// left, at the helicopter or at a drop point on the shore; and the hero's teleport.
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "hero/FollowTargetCamera.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvShooterWeapon.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "kits/carphysics/Settings.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "minigames/rides/DolphineCameraFollow.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "missions/world/PedestrianManager.h"
#include "missions/world/RobotController.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "shell/Ram3LevelToggle.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/HelicopterController.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// Each refused ride stores its own number in RewardCount before its offer panel opens, so the
// three values must stay distinct for the pending offer to be told apart.
constexpr int kHelicopterGrant = 13, kCreatureGrant = 15, kBoatGrant = 16;
// Teleport indexes below this are the places it has event names for; a ride left on the water
// draws its drop from here up.
constexpr int kFirstWaterDrop = 6;
// Delay handed to Invoke in Teleport before the camera's auto focus is switched off again.
constexpr float kCameraResetDelay = 3;
constexpr float kBoatAboveMarker = 1.2f;
// Needed to bring the minimap back, not to hide it: 3999 detected leaves it off, 4000 lets it on.
constexpr int kMinimapMemoryMB = 4000;

// An empty handle is skipped, so callers can pass optional scene objects, or the empty result of
// At, without testing them first.
void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

// Switches the camera's whole game object, so the ride's own camera takes over the view while the
// hero's is off.
void ShowCamera(const Self& s, bool on) {
  if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(on);
}

// With no analytics instance the event is dropped and the ride goes on as usual.
void DesignEvent(const std::string& name) {
  if (auto analytics = HLT_AnalyticsHandler::Instance) analytics->Analytics_DesignEvent(name);
}

// True only for an index inside the list whose slot is also filled. The negative test has to come
// first: cast to size_t, -1 would become a huge subscript.
bool Has(const std::vector<Self::GO>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)];
}

// Gives an empty handle for a bad index instead of reading outside the list; Show and the plain
// null tests below accept that.
Self::GO At(const std::vector<Self::GO>& list, int index) {
  return Has(list, index) ? list[static_cast<std::size_t>(index)] : Self::GO{};
}

// Keeps the marker's visibility and its PickedUp flag opposite to each other: taken means hidden
// and picked up, given back means visible and not picked up.
void Marker(const Self::GO& marker, bool taken) {
  if (!marker) return;
  marker->SetActive(!taken);
  if (auto dummy = marker->GetComponent<DummyRobots>()) dummy->PickedUp = taken;
}

// A missing marker, or one without DummyRobots, counts as not free, so the helicopter then needs a
// reward grant.
bool FreeMarker(const Self::GO& marker) {
  if (!marker) return false;
  auto dummy = marker->GetComponent<DummyRobots>();
  return dummy && dummy->FreeHeliCopter;
}

// Turning the controller off also drops VehicleFocus; turning it on leaves that flag as it stands.
void HeroController(Self& s, bool on) {
  if (!s._SuperHeroController) return;
  s._SuperHeroController->SetEnabled(on);
  if (!on) s._SuperHeroController->VehicleFocus = false;
}

// Boarding any of the three rides turns this child off and leaving turns it on again, so the two
// calls have to stay paired.
void CollisionChild(Self& s, bool on) {
  if (s._SuperHeroController) Show(s._SuperHeroController->CollsionDetection, on);
}

// The memory limit guards only the way back on. With 3000 MB detected, boarding hides the map and
// leaving returns early, so it stays hidden.
void MinimapParent(Self& s, bool on) {
  if (!s._MiniMap || (on && Ram3LevelToggle::DetectedRamMB < kMinimapMemoryMB)) return;
  if (auto parent = s._MiniMap->transform().parent()) parent->gameObject().SetActive(on);
}

// The minimap and the traffic back on the hero.
void MapAndTrafficOnHero(Self& s) {
  // Without a hero, the map and the traffic keep whatever they were following.
  if (!s.SelectedPlayer) return;
  Ref<Transform> hero(s.SelectedPlayer->transform());
  if (s._MiniMap) {
    s._MiniMap->target = hero;
    s._MiniMap->targetObject = s.SelectedPlayer;
  }
  if (s.TrafficComponenet) s.TrafficComponenet->player = hero;
}

// Common start of the three exits. It clears the creature canvases whatever the spawn flags say;
// ShowCreatureCanvases later brings back the ones whose flags are still set, so it must run after
// this.
void HideOtherCanvases(Self& s) {
  Show(s.MobileButton, true);
  for (const Self::GO& canvas : {s.BuffaloCanvas, s.GorillaCanvas, s.RobotCanvas, s.HelicopterCanvas})
    Show(canvas, false);
}

void HideEnterButtons() {
  if (auto ui = RQ_HeroUIManager::instance) {
    Show(ui->TraficCarEnterButton, false);
    Show(ui->CPCCarEnterButton, false);
  }
}

// Camera framing for one water creature, plus the event name sent for it.
struct CreatureView {
  float distance, height;
  Vector3 rotationOffset;
  const char* event;
};
// Indexed by CrocodileCount, so the order is fixed: 0 Dolphin, 1 Crocodile, 2 Shark. The spawn
// menu's event names and the fish mode test on leaving rely on the same order.
constexpr CreatureView kCreatureViews[] = {
    {10, 5, {8.61f, 0, 0}, "Dolphin"},
    {5.5f, 2.87f, {8.61f, 0, 0}, "Crocodile"},
    {6.83f, 4.94f, {20.83f, 0, 0}, "Shark"},
};

// Null outside 0..2. SpawnCrocodile then leaves the camera framing untouched and sends no event.
// The literal 3 is the table's length and has to grow with it.
const CreatureView* ViewOf(int creature) {
  return creature >= 0 && creature < 3 ? &kCreatureViews[creature] : nullptr;
}

}  // namespace

// Pairs ride methods with the text names they are registered under. The text is separate from the
// method pointer, so renaming a method does not change the name it is found by.
void Self::ReflectRides(Builder& t) {
  t.Op("SpawnHelicopter", &Self::SpawnHelicopter);
  t.Op("ShowRewardVideoHelicopter", &Self::ShowRewardVideoHelicopter);
  t.Op("DisableSpwanHelicopter", &Self::DisableSpwanHelicopter);
  t.Op("SpawnCrocodile", &Self::SpawnCrocodile);
  t.Op("DisableSpwanCrocodile", &Self::DisableSpwanCrocodile);
  t.Op("SpawnBoat", &Self::SpawnBoat);
  t.Op("DisableSpwanBoat", &Self::DisableSpwanBoat);
  t.Op("Teleport", &Self::Teleport);
  t.Op("SetMobileController", &Self::SetMobileController);
}

// These three take the same body so they agree on where the player is. Minimap and traffic are not
// covered here; the callers set them apart, because rides treat them differently.
void Self::PointFollowersAt(const Ref<Transform>& body) {
  if (_PedestrianManager) _PedestrianManager->player = body;
  if (_CheckDistance) _CheckDistance->player = body;
  if (_VehicleSpawner) _VehicleSpawner->player = body;
}

// Does nothing unless a gun is equipped. When one is, it also switches the hero's controller on,
// which matters to callers that want that controller off.
void Self::PutGunAway(bool hideMelee) {
  if (!EquipGunBool) return;
  UnequipWeapon();
  Unequip();
  Show(UnequipWeapnsButton, false);
  if (_SuperHeroController) {
    _SuperHeroController->SetEnabled(true);
    _SuperHeroController->VehicleFocus = false;
  }
  // Cleared after the unequip calls, so a second call finds no gun and returns at the top.
  EquipGunBool = GunBullets = false;
  Show(PlayerShootingControls, false);
  Show(PlayerMeleeControls, !hideMelee);
}

// Hides canvases but leaves the spawn flags alone, since ShowCreatureCanvases reads them to undo
// this. Example: with only GorillaSpawnBool set, a granted ride hides the gorilla canvas, while a
// free helicopter leaves it up unless SpwanDinoBool is set too.
void Self::HideCreatureCanvases(bool freeHelicopter) {
  const bool gorillaOnly = GorillaSpawnBool && !BuffaloSpawnBool && !SpwanRobotBool;
  if (gorillaOnly && (!freeHelicopter || SpwanDinoBool)) Show(GorillaCanvas, false);
  if (BuffaloSpawnBool) Show(BuffaloCanvas, false);
  if (SpwanRobotBool) Show(RobotCanvas, false);
  if (SpwanDinoBool) Show(DinoCanvas, false);
}

// Rebuilds the controls from the spawn flags. A plain hero, all flags false, gets
// ThirdPersonControls and the joystick, with the gorilla canvas off; a buffalo or robot gets its
// own canvas instead.
void Self::ShowCreatureCanvases(bool dinoJoystick) {
  if (!BuffaloSpawnBool && !SpwanRobotBool) {
    Show(ThirdPersonControls, true);
    Show(PlayerJoystick, true);
    Show(GorillaCanvas, GorillaSpawnBool);
  }
  if (BuffaloSpawnBool) Show(BuffaloCanvas, true);
  if (SpwanRobotBool) Show(RobotCanvas, true);
  // Must stay last: with dinoJoystick set it hides the ThirdPersonControls that the first block
  // may have just shown. Only the boat's exit asks for this.
  if (SpwanDinoBool) {
    Show(DinoCanvas, true);
    if (dinoJoystick) {
      Show(PlayerJoystick, true);
      Show(ThirdPersonControls, false);
    }
  }
}

// One of the shore drops 6 .. count - 2: the integer range leaves out its top, so the last
// location is never drawn.
void Self::TeleportToWaterDrop() {
  // With 10 locations this calls Range(6, 9) and draws 6, 7 or 8. Teleport checks the index again,
  // so an empty slot moves nobody.
  Teleport(Random::Range(kFirstWaterDrop, static_cast<int>(teleportLocations.size()) - 1));
}

// Hiding ThirdPersonControls alone left jump, sprint, get in and the hooks under the ride's own
// buttons. Only what was up is put away, and only once however many rides overlap; it comes back
// when the last ride is left, before a mode started from the ride hides what it hides.
void Self::HideOnFootControls(bool stickToo) {
  if (onFootHiddenForRide_) return;
  onFootHiddenForRide_ = true;
  auto hide = [this](const GO& control) {
    // A control that was already hidden is not recorded, so leaving the ride does not switch on
    // something the hero did not have.
    if (!control || !control->activeSelf()) return;
    hiddenForRide_.push_back(control);
    control->SetActive(false);
  };
  for (const GO& control : OnFootControls) hide(control);
  // Only the helicopter asks for this. The creature steers with the stick, and the boat hides it
  // in its own code and shows it again on exit.
  if (stickToo) hide(PlayerJoystick);
}

// An exit has to clear its own spawn flag before calling this, or the call returns and the
// controls stay hidden. If another ride's flag is still set, the list is kept for that ride's
// exit.
void Self::RestoreOnFootControls() {
  if (!onFootHiddenForRide_ || HelicopterSpawnBool || CrocodileSpawnBool || BoatSpawnBool) return;
  onFootHiddenForRide_ = false;
  for (const GO& control : hiddenForRide_) Show(control, true);
  hiddenForRide_.clear();
}

// Boarding needs either a reward grant or a free marker. Without both, only the offer is shown and
// the hero stays as he is.
void Self::SpawnHelicopter() {
  const bool free = FreeMarker(EnviormentHeliCopter);
  if (!RewardVideo_SpawnHelicopter && !free) {
    RewardCount = kHelicopterGrant;
    Show(HelicopterRewardPannel, true);
    PlayNextAudio();
    return;
  }
  // Everything the ride needs, before the hero is put away.
  if (!Has(Helicopter, HelicopterCount))
    return Log::Error("SpawnHelicopter FAILED: Helicopter " + std::to_string(HelicopterCount) + " is NULL");
  // Later lines use these three without testing them again, so the checks have to stay ahead of
  // the first change to the hero.
  if (!_SuperHeroController || !_SuperHeroController->VehicleSpwanPosition || !SelectedPlayer)
    return Log::Error("SpawnHelicopter FAILED: VehicleSpwanPosition or _SuperHeroController is NULL");
  Show(SelectedPlayer, false);
  Show(ThirdPersonControls, false);
  HideOnFootControls(true);  // the helicopter has a stick of its own
  ShowCamera(*this, false);
  HeroController(*this, false);
  PutGunAway(false);
  Marker(EnviormentHeliCopter, true);
  Show(HelicopterButton, false);
  Show(HelicopterCamera, true);
  Show(HelicopterCanvas, true);
  // The chosen helicopter is skipped because it may already be active and is switched on below in
  // any case.
  for (int i = 0; i < static_cast<int>(Helicopter.size()); ++i)
    if (i != HelicopterCount) Show(Helicopter[static_cast<std::size_t>(i)], false);
  // A free ride clears the whole parked row; otherwise only the chosen one's parked twin is hidden
  // below.
  if (free)
    for (const GO& parked : DummyHelicopter) Show(parked, false);

  // Reuses an object from the list and does not create one. It is placed before being activated,
  // so it does not show up at its old position first.
  InstantiatedHelicopter = At(Helicopter, HelicopterCount);
  const Transform& spawn = _SuperHeroController->VehicleSpwanPosition->transform();
  InstantiatedHelicopter->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
  InstantiatedHelicopter->SetActive(true);
  Show(At(DummyHelicopter, HelicopterCount), false);
  Ref<Transform> heli(InstantiatedHelicopter->transform());
  if (HelicopterCamera)
    if (auto follow = HelicopterCamera->GetComponent<FollowTargetCamera>()) follow->Target = heli;
  // While this is set, RestoreOnFootControls refuses to bring the hero's controls back.
  HelicopterSpawnBool = true;
  CollisionChild(*this, false);

  // Set for a free ride as well, so the gate at the top stays open until DisableSpwanHelicopter
  // clears it.
  RewardVideo_SpawnHelicopter = true;
  MinimapParent(*this, false);
  // Takes the helicopter's first gun as the current weapon. A helicopter without RobotController
  // or guns leaves _ShooterWeapon as it was.
  if (auto robot = InstantiatedHelicopter->GetComponent<RobotController>())
    if (!robot->guns.empty() && robot->guns.front())
      _ShooterWeapon = robot->guns.front()->GetComponent<com::tarvel::games::qvShooterWeapon>();
  HideCreatureCanvases(free);

  PlayNextAudio();
  PointFollowersAt(heli);
  // The hidden hero travels as a child of the helicopter, so whatever still targets his transform
  // moves along with it. DisableSpwanHelicopter must detach him again.
  SelectedPlayer->transform().SetParent(heli.get(), true);
  DesignEvent("Helicopter" + std::to_string(HelicopterCount));
}

// Grants the helicopter picked in the menu, then boards it through SpawnHelicopter. Failed checks
// are logged and end the grant before the flag is set.
void Self::ShowRewardVideoHelicopter() {
  if (Helicopter.empty()) return Log::Error("ShowRewardVideoHelicopter skipped: Helicopter list is null or empty.");
  const int total = static_cast<int>(Helicopter.size());
  // With 3 helicopters the valid counts are 0, 1 and 2.
  if (HelicopterCount < 0 || HelicopterCount >= total)
    return Log::Error("ShowRewardVideoHelicopter skipped: HelicopterCount " + std::to_string(HelicopterCount) +
                      " is out of range. Total helicopters: " + std::to_string(total));
  for (const GO& parked : DummyHelicopter) Show(parked, false);
  GO selected = At(Helicopter, HelicopterCount);
  if (!selected) return Log::Error("ShowRewardVideoHelicopter skipped: Selected helicopter prefab is null.");
  if (!_SuperHeroController || !_SuperHeroController->VehicleSpwanPosition)
    return Log::Error("ShowRewardVideoHelicopter skipped: Spawn position or _SuperHeroController is null.");
  InstantiatedHelicopter = selected;
  // A failure to read or set the pose is logged and ends the grant, so no ride starts from a
  // half-placed helicopter.
  try {
    const Transform& spawn = _SuperHeroController->VehicleSpwanPosition->transform();
    selected->transform().SetPositionAndRotation(spawn.position(), spawn.rotation());
  } catch (const std::exception& e) {
    return Log::Error(std::string("Failed to place helicopter: ") + e.what());
  }
  // Must be set before SpawnHelicopter is called, which would otherwise show the reward offer
  // unless the marker is free.
  RewardVideo_SpawnHelicopter = true;
  selected->SetActive(true);
  Show(MobileCanvas, false);
  Show(MobileHelicoptersPannel, false);
  Show(MobileButton, true);
  try {
    SpawnHelicopter();
  } catch (const std::exception& e) {
    Log::Error(std::string("SpawnHelicopter() failed: ") + e.what());
  }
  Log::Info("Helicopter spawned safely at index: " + std::to_string(HelicopterCount));
}

// Puts the hero down where the helicopter is now, unlike the two water rides, which send him to a
// shore drop.
void Self::DisableSpwanHelicopter() {
  HideOtherCanvases(*this);
  if (SelectedPlayer) {
    // Detach before the helicopter is hidden below: a child of an inactive parent stays out of the
    // scene even when it is active itself.
    SelectedPlayer->transform().SetParent(nullptr, true);
    SelectedPlayer->SetActive(true);
    if (InstantiatedHelicopter) SelectedPlayer->transform().SetPosition(InstantiatedHelicopter->transform().position());
  }
  ShowCamera(*this, true);
  Show(HelicopterCamera, false);
  Show(HelicopterButton, false);
  Show(InstantiatedHelicopter, false);
  // Cleared ahead of RestoreOnFootControls, which tests it.
  HelicopterSpawnBool = false;
  HeroController(*this, true);
  CollisionChild(*this, true);
  Marker(EnviormentHeliCopter, false);
  // The grant is used up here; the next flight needs a new reward or a free marker.
  RewardVideo_SpawnHelicopter = false;
  if (_MiniMap && SelectedPlayer) _MiniMap->target = Ref<Transform>(SelectedPlayer->transform());
  if (SelectedPlayer) PointFollowersAt(Ref<Transform>(SelectedPlayer->transform()));
  MinimapParent(*this, true);
  // The same helicopter object is used again on the next flight, so its engine force is zeroed
  // instead of being carried over.
  if (InstantiatedHelicopter)
    if (auto ctl = InstantiatedHelicopter->GetComponent<HelicopterController>()) ctl->SetEngineForce(0);
  ShowCreatureCanvases(false);
  RestoreOnFootControls();
  HideEnterButtons();
  if (_HelicopterModeController && _HelicopterModeController->isHelicopterModeActive)
    _HelicopterModeController->ExitHelicopterMode();
  // Drops any tilt he took on as the helicopter's child, and his heading with it.
  if (SelectedPlayer) SelectedPlayer->transform().SetRotation(Quaternion::identity);
  PlayWindSound();
}

// Without a grant only the offer is shown, and a bad index only logs. The sound and the creature's
// event at the end run in all three cases.
void Self::SpawnCrocodile() {
  if (!RewardVideo_SpawnCrocodile) {
    RewardCount = kCreatureGrant;
    Show(CrocodileRewardPannel, true);
  } else if (!Has(Crocodile, CrocodileCount)) {
    Log::Error("SpawnCrocodile FAILED: Crocodile " + std::to_string(CrocodileCount) + " is NULL");
  } else {
    // Has to come before HeroController(false) below, because putting a gun away switches the
    // hero's controller on.
    PutGunAway(false);
    Show(SelectedPlayer, false);
    Show(ThirdPersonControls, false);
    HideOnFootControls(false);  // the creature steers with the player's stick
    Show(CrocodileCamera, true);
    // May be empty; it is fetched once and used twice, for the framing here and for the target
    // once the creature is placed.
    Ref<DolphineCameraFollow> follow = CrocodileCamera ? CrocodileCamera->GetComponent<DolphineCameraFollow>() : nullptr;
    if (follow)
      if (const CreatureView* view = ViewOf(CrocodileCount)) {
        follow->distance = view->distance;
        follow->height = view->height;
        follow->rotationOffset = view->rotationOffset;
      }
    Show(CrocodileCanvas, true);
    ShowCamera(*this, false);
    HeroController(*this, false);
    Show(PlayerShootingControls, false);
    Show(PlayerMeleeControls, true);
    Marker(EnviormentCrocodile, true);
    Show(CrocodileButton, false);
    // The chosen creature is switched off too, then on again below once it has its new pose.
    for (const GO& creature : Crocodile) Show(creature, false);

    InstantiatedCrocodile = At(Crocodile, CrocodileCount);
    Transform& body = InstantiatedCrocodile->transform();
    // First choice of pose is the marker; the parked twin below overrides it when there is one.
    // With neither, the creature starts from where it already stands.
    if (EnviormentCrocodile)
      body.SetPositionAndRotation(EnviormentCrocodile->transform().position(), EnviormentCrocodile->transform().rotation());
    if (GO parked = At(DummyCrocodile, CrocodileCount)) {
      body.SetPositionAndRotation(parked->transform().position(), parked->transform().rotation());
      parked->SetActive(false);
    }
    Ref<Transform> creature(body);
    if (follow) follow->target = creature;
    InstantiatedCrocodile->SetActive(true);
    CrocodileSpawnBool = true;
    CollisionChild(*this, false);

    if (_MiniMap) _MiniMap->targetObject = InstantiatedCrocodile;
    MinimapParent(*this, false);
    if (SelectedPlayer) {
      if (_MiniMap) _MiniMap->target = Ref<Transform>(SelectedPlayer->transform());
      if (TrafficComponenet) TrafficComponenet->player = Ref<Transform>(SelectedPlayer->transform());
    }
    RewardVideo_SpawnCrocodile = true;
    HideCreatureCanvases(false);
    // The exit button shows the picture of the creature being ridden. A missing sprite entry
    // leaves the old picture in place.
    if (CrocodileExitButton && CrocodileCount >= 0 && CrocodileCount < static_cast<int>(CrocodileSprtes.size()))
      if (auto image = CrocodileExitButton->GetComponent<Image>())
        image->sprite = CrocodileSprtes[static_cast<std::size_t>(CrocodileCount)];
    PointFollowersAt(creature);
  }
  PlayNextAudio();
  if (const CreatureView* view = ViewOf(CrocodileCount)) DesignEvent(view->event);
}

// Returns the hero to a random shore drop, since the creature may be far out in the water, and
// puts the creature back at its parked twin.
void Self::DisableSpwanCrocodile() {
  HideOtherCanvases(*this);
  Show(SelectedPlayer, true);
  ShowCamera(*this, true);
  // Goes through Teleport, so it also closes the phone menu and swings the camera behind the hero.
  // He is made active first.
  TeleportToWaterDrop();
  Show(CrocodileCanvas, false);
  Show(CrocodileCamera, false);
  Show(CrocodileButton, false);
  Show(InstantiatedCrocodile, false);
  GO parked = At(DummyCrocodile, CrocodileCount);
  if (InstantiatedCrocodile && parked)
    InstantiatedCrocodile->transform().SetPositionAndRotation(parked->transform().position(), parked->transform().rotation());
  CrocodileSpawnBool = false;
  HeroController(*this, true);
  CollisionChild(*this, true);
  Marker(EnviormentCrocodile, false);
  RewardVideo_SpawnCrocodile = false;
  MapAndTrafficOnHero(*this);
  MinimapParent(*this, true);
  Show(parked, true);
  ShowCreatureCanvases(false);
  RestoreOnFootControls();
  HideEnterButtons();
  if (SelectedPlayer) PointFollowersAt(Ref<Transform>(SelectedPlayer->transform()));
  // Only indexes 1 and 2, Crocodile and Shark in kCreatureViews, end the fish mode; leaving the
  // dolphin does not touch it.
  if (_FishModeController && _FishModeController->isFishModeActive && (CrocodileCount == 1 || CrocodileCount == 2))
    _FishModeController->ExitFishMode();
  PlayWindSound();
}

namespace {
// The boat is the player's to drive while he is in it, as a car is; parked again when he leaves.
void BoatHandedOver(GameObject& boat, bool on) {
  // The true argument includes inactive children in the search. A boat without a controller is
  // left as it is.
  auto controller = boat.GetComponentInChildren<kit::car::Controller>(true);
  if (!controller) return;
  controller->SetCanControl(on);
  // An engine that is already running is not started twice. Leaving takes control away but does
  // not stop the engine here.
  if (on && !controller->engineRunning()) controller->StartEngine();
}
}  // namespace

// Follows SpawnCrocodile's pattern but borrows the car's canvas and camera. A bad index or missing
// marker returns at once, with no sound and no event.
void Self::SpawnBoat() {
  const bool granted = RewardVideo_SpawnBoat;
  if (!granted) {
    RewardCount = kBoatGrant;
    Show(BoatRewardPannel, true);
  } else if (!Has(Boat, BoatCount) || !EnviormentBoat) {
    return Log::Error("SpawnBoat FAILED: Boat " + std::to_string(BoatCount) + " or EnviormentBoat is NULL");
  } else {
    auto ui = RQ_HeroUIManager::instance;
    const bool boatMode = _BoatModeController && _BoatModeController->isBoatModeActive;
    PutGunAway(true);
    // Hidden before HideOnFootControls, which records only what is still up, so these are not in
    // its restore list. The exit shows the hero and the joystick itself and leaves
    // ThirdPersonControls to ShowCreatureCanvases.
    for (const GO& o : {SelectedPlayer, ThirdPersonControls, PlayerJoystick, BoatRewardPannel}) Show(o, false);
    HideOnFootControls(false);
    // The car canvas is used without its enter and exit buttons; BoatExitButton takes their place.
    if (ui) {
      Show(ui->CPC_Canvas, true);
      Show(ui->CPCCarEnterButton, false);
      Show(ui->CPCCarExitButton, false);
    }
    Show(CarShootingButton, boatMode);
    ShowCamera(*this, false);
    HeroController(*this, false);
    Show(PlayerMeleeControls, true);
    Marker(EnviormentBoat, true);
    Show(BoatButton, false);
    Show(BoatExitButton, true);
    for (const GO& boat : Boat) Show(boat, false);

    InstantiatedBoat = At(Boat, BoatCount);
    const Transform& marker = EnviormentBoat->transform();
    // Raised above the marker: a marker at y 0.3 puts the boat at y 1.5.
    InstantiatedBoat->transform().SetPositionAndRotation(marker.position() + Vector3(0, kBoatAboveMarker, 0),
                                                          marker.rotation());
    camManager = InstantiatedBoat->GetComponent<CarCameraSettings>();
    if (camManager) camManager->ApplyCameraSettings();
    ShowCarCameraOn(InstantiatedBoat);
    // For the UI manager the boat is now the current car; DisableSpwanBoat empties this again.
    if (ui) ui->CurrentCpcCar = InstantiatedBoat;

    InstantiatedBoat->SetActive(true);
    // Follows SetActive, so the engine is started on a boat that is already active.
    BoatHandedOver(*InstantiatedBoat, true);
    BoatSpawnBool = true;
    CollisionChild(*this, false);
    Ref<Transform> boat(InstantiatedBoat->transform());
    if (_MiniMap) _MiniMap->targetObject = InstantiatedBoat;
    if (TrafficComponenet) TrafficComponenet->player = boat;
    Show(RampButton, false);
    RewardVideo_SpawnBoat = true;
    MinimapParent(*this, false);
    HideCreatureCanvases(false);
    PointFollowersAt(boat);
  }
  // An offer only: the hero on foot keeps his touch pad and no sharks come yet.
  if (granted) {
    Show(PlayerTouchPad, false);
    // The boat mode's entry has just put out its sharks: a second set would double every target.
    if (_BoatModeController && _BoatModeController->spawnedBoats.empty()) _BoatModeController->SpawnBoats();
    Show(CarShootingButton, true);
  }
  PlayNextAudio();
  DesignEvent("Boat" + std::to_string(BoatCount));
}

// Undoes SpawnBoat in order: control is taken from the boat before it is hidden, and an active
// boat mode is ended before the hero is moved ashore.
void Self::DisableSpwanBoat() {
  auto ui = RQ_HeroUIManager::instance;
  HideOtherCanvases(*this);
  if (ui) {
    Show(ui->CPC_Canvas, false);
    if (ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(false);
    ui->CurrentCpcCar = {};
  }
  Show(SelectedPlayer, true);
  ShowCamera(*this, true);
  Show(BoatButton, false);
  Show(BoatExitButton, false);
  if (InstantiatedBoat) BoatHandedOver(*InstantiatedBoat, false);
  Show(InstantiatedBoat, false);
  // Parked at the marker's own height, without the lift; SpawnBoat sets a fresh pose at the next
  // boarding.
  if (InstantiatedBoat && EnviormentBoat)
    InstantiatedBoat->transform().SetPositionAndRotation(EnviormentBoat->transform().position(),
                                                          EnviormentBoat->transform().rotation());
  BoatSpawnBool = false;
  HeroController(*this, true);
  CollisionChild(*this, true);
  Marker(EnviormentBoat, false);
  RewardVideo_SpawnBoat = false;
  MapAndTrafficOnHero(*this);
  MinimapParent(*this, true);
  Show(EnviormentBoat, true);
  Show(PlayerJoystick, true);
  Show(CarShootingButton, true);
  // A shared static setting, not the boat's own, so this also replaces a choice made earlier
  // through SetMobileController.
  kit::car::Settings::mobileControlType = 0;
  ShowCreatureCanvases(true);
  RestoreOnFootControls();
  HideEnterButtons();
  if (SelectedPlayer) PointFollowersAt(Ref<Transform>(SelectedPlayer->transform()));
  if (PlayerTouchPad) PlayerTouchPad->SetActive(true);
  if (_BoatModeController && _BoatModeController->isBoatModeActive) _BoatModeController->ExitBoatMode();
  // Comes after the mode's exit, so the shore drop is the last place this method gives the hero.
  TeleportToWaterDrop();
  PlayWindSound();
  // Counterpart of SpawnBoats in SpawnBoat, and run whether or not the boat mode was active.
  if (_BoatModeController) _BoatModeController->DespawnBoats();
  Show(CarShootingButton, false);
}

// A bad index or an empty slot only skips the move; the menu still closes and the camera still
// turns behind the hero.
void Self::Teleport(int location) {
  const int count = static_cast<int>(teleportLocations.size());
  if (location >= 0 && location < count && SelectedPlayer && teleportLocations[static_cast<std::size_t>(location)]) {
    const Transform& to = *teleportLocations[static_cast<std::size_t>(location)];
    SelectedPlayer->transform().SetPositionAndRotation(to.position(), to.rotation());
    // Remembers the next location and wraps at the end: with 10 locations, going to 9 stores 0.
    // The range test above guarantees that count is not zero.
    currentLocationIndex = (location + 1) % count;
  }
  DeActiveMobilePannel();
  if (_HeroCamera) {
    // Turned on so the view swings behind the hero at his new place, then off again by name after
    // the delay.
    _HeroCamera->autoBehindTarget = true;
    Invoke("DisableCameraAutoFocus", kCameraResetDelay);
  }
  static const char* const kEvents[] = {"Beach", "Airport", "Home", "BottleShooting", "OffRoad", "DuckShooting"};
  // Indexes 0 to 5 have names. Shore drops start at 6 and send no event.
  if (location >= 0 && location < 6) DesignEvent(kEvents[location]);
}

// Accepts 0 to 3; any other value is ignored and the current type stays.
void Self::SetMobileController(int type) {
  if (type < 0 || type > 3) return;
  kit::car::Settings::mobileControlType = type;
}
