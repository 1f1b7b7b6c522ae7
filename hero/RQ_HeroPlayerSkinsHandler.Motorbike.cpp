// The motorbike: spawn, entry, exit, crash and the bike camera presets, and the switch between
// gameplay music and wind.
//
// Two kinds of bike meet in MotorbikePrefab: the spawn menu's bike-kit bikes that EnterMotoBike
// makes (the hero hidden, a rider model on the bike) and the parked toolkit motorcycle content
// points it at, which the hero's motorcycle rider mounts. The handler remembers the latter at
// creation and points back at it once a spawned bike is gone; ExitMotorCycle only ever leaves a
// spawned bike.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/bike/BikeCamera.h"
#include "kits/bike/BikeControl.h"
#include "kits/outline/Outline.h"
#include "kits/vin/VirtualInput.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

// Time between mounting and the exit button's return; EnterMotoBike hides the button and
// WaitExitBike shows it.
constexpr float kExitButtonDelay = 2;
// How long the copy left behind by ExitMotorCycle stands before DestroyBikeDelay removes it.
constexpr float kParkedBikeLife = 10;
constexpr float kBikeButtonDelay = 3;

// True only for an index in range whose entry is set. Callers test this before they dereference a
// template, so negative, too large and empty entries are all turned away here.
bool Has(const std::vector<Self::GO>& templates, int index) {
  return index >= 0 && index < static_cast<int>(templates.size()) && templates[static_cast<std::size_t>(index)];
}

}  // namespace

void Self::ReflectMotorbike(Builder& t) {
  t.Op("SpawnMotorbike", &Self::SpawnMotorbike);
  t.Op("EnterMotoBike", &Self::EnterMotoBike);
  t.Op("ExitMotorCycle", &Self::ExitMotorCycle);
  t.Op("CrashMotorCycle", &Self::CrashMotorCycle);
  t.Op("WaitExitBike", &Self::WaitExitBike);
  t.Op("DestroyBikeDelay", &Self::DestroyBikeDelay);
  t.Op("SpwanBikeButtonDelay", &Self::SpwanBikeButtonDelay);
  t.Op("BikeInputEnter", &Self::BikeInputEnter);
  t.Op("BikeEnterCamera", &Self::BikeEnterCamera);
  t.Op("BikeExitCamera", &Self::BikeExitCamera);
  t.Op("DeactivateAllAndActivateSpecific", &Self::DeactivateAllAndActivateSpecific);
  t.Op("PlayNextAudio", &Self::PlayNextAudio);
  t.Op("PlayWindSound", &Self::PlayWindSound);
  t.Op("SafeDestroy", &Self::SafeDestroy);
}

void Self::SafeSetActive(const GO& obj, bool state) {
  if (obj) obj->SetActive(state);
}

void Self::SafeDestroy(const GO& obj) {
  if (obj) Destroy(obj);
}

// Withdraws the competing vehicle and creature buttons first, then mounts. They stay hidden even
// if EnterMotoBike turns back.
void Self::SpawnMotorbike() {
  SafeSetActive(MotorCycleExitButton, false);
  if (auto ui = RQ_HeroUIManager::instance) {
    SafeSetActive(ui->TraficCarEnterButton, false);
    SafeSetActive(ui->CPCCarEnterButton, false);
  }
  SafeSetActive(SpwanRobotButton, false);
  SafeSetActive(SpwanBullButton, false);
  SafeSetActive(GorillaButton, false);
  EnterMotoBike();
}

// Hides the hero, makes the bike just ahead of him, points the camera and rider model at it and
// carries the hero along as its child. BikeCounter picks the bike and must stay unchanged until
// ExitMotorCycle, which uses it to pick the parked copy.
void Self::EnterMotoBike() {
  if (!SelectedPlayer || MobileBikes.empty() || BikeCounter < 0 || BikeCounter >= static_cast<int>(MobileBikes.size()))
    return;
  // Both templates first: a missing one must not leave the hero hidden or moved.
  if (!Has(MobileBikes, BikeCounter)) {
    Log::Error("EnterMotoBike FAILED: MobileBikes " + std::to_string(BikeCounter) + " is NULL");
    return;
  }
  // The parked copy is needed only on leaving, but ExitMotorCycle refuses to run without it, so a
  // missing one is refused before the hero mounts.
  if (!Has(DummyBikes, BikeCounter)) {
    Log::Error("EnterMotoBike FAILED: DummyBikes " + std::to_string(BikeCounter) + " is NULL");
    return;
  }
  // The parked toolkit motorcycle content gave, kept for when the spawned bike is gone.
  if (!RidingSpawnedBike && !ParkedMotorbike) ParkedMotorbike = MotorbikePrefab;
  SafeSetActive(PlayerCanvas, false);
  if (_HeroCamera) _HeroCamera->gameObject().SetActive(false);
  SafeSetActive(SelectedPlayer, false);
  SafeSetActive(DummyMotorbikePrefab, false);

  Transform& hero = SelectedPlayer->transform();
  // The hero moves first and the bike is made at his new position, so both share one spot. From
  // (0, 0, 0) facing +z with a distance of 3, that is (0, 0, 3).
  hero.SetPosition(hero.position() + hero.forward() * MotorCycle_SpawnDistance);
  GameObject& bike = Instantiate(*MobileBikes[static_cast<std::size_t>(BikeCounter)], hero.position(), hero.rotation());
  // From here on MotorbikePrefab names the live bike in the scene, not a template;
  // RidingSpawnedBike marks it as one that ExitMotorCycle may destroy.
  MotorbikePrefab = GO(bike);
  RidingSpawnedBike = true;
  bike.transform().SetRotation(hero.rotation());
  bike.SetActive(true);
  SafeDestroy(DummyMotorbikePrefab);
  SafeSetActive(MotorCycleCanvas, true);
  SafeSetActive(MotorCycleCamera, true);

  auto control = bike.GetComponent<BikeControl>();
  if (control) control->activeControl = true;  // the bike canvas shows
  if (MotorCycleCamera)
    if (auto cam = MotorCycleCamera->GetComponent<BikeCamera>()) {
      cam->target = Ref<Transform>(bike.transform());
      // Read before DeactivateAllAndActivateSpecific narrows riderHolder down to a single model.
      if (control) cam->rider = control->bikeSettings.riderHolder;
    }
  PlayNextAudio();
  DeactivateAllAndActivateSpecific();
  // The hidden hero travels with the bike from now on; ExitMotorCycle has to detach him before the
  // bike is destroyed.
  hero.SetParent(&bike.transform(), true);

  SafeSetActive(MotorCycleExitButton, false);
  SafeSetActive(MotorCycleSpwanButton, false);
  if (auto ui = RQ_HeroUIManager::instance) {
    SafeSetActive(ui->TraficCarEnterButton, false);
    SafeSetActive(ui->CPCCarEnterButton, false);
  }
  if (GorillaSpawnBool) SafeSetActive(GorillaCanvas, false);
  if (EquipGunBool) UnequipWeapon();
  // The button was hidden just above, so the hero cannot leave by it until the delay has passed.
  Invoke("WaitExitBike", kExitButtonDelay);
  if (_SuperHeroController) {
    if (auto target = _SuperHeroController->currentTarget)
      if (auto outline = target->GetComponent<kit::outline::Outline>()) outline->SetEnabled(false);
    _SuperHeroController->StopSprint();
  }
}

// Leaves one rider visible on the bike: child 0 of the holder normally, child 1 when the gorilla
// rides.
void Self::DeactivateAllAndActivateSpecific() {
  if (!MotorbikePrefab) return;
  auto control = MotorbikePrefab->GetComponent<BikeControl>();
  if (!control || !control->bikeSettings.riderHolder) return;
  Transform& holder = *control->bikeSettings.riderHolder;
  for (int i = 0; i < holder.childCount(); ++i) holder.GetChild(i).gameObject().SetActive(false);
  const int rider = GorillaSpawnBool ? 1 : 0;
  // A holder with too few children ends up with all of them hidden and riderHolder unchanged.
  if (rider >= holder.childCount()) return;
  Transform& model = holder.GetChild(rider);
  model.gameObject().SetActive(true);
  // The holder now means the chosen model, so a second call on the same bike would go through the
  // model's own children. Call this once for each spawned bike.
  control->bikeSettings.riderHolder = Ref<Transform>(model);
}

// Everything the exit needs is tested before the first change, so it happens completely or not at
// all.
void Self::ExitMotorCycle() {
  // Only a bike EnterMotoBike made: the parked toolkit motorcycle is left by its own rider.
  if (!RidingSpawnedBike || !MotorbikePrefab || !SelectedPlayer || !_HeroCamera || !PlayerCanvas ||
      !MotorCycleCanvas || !MotorCycleCamera || !_SuperHeroController || !_SuperHeroController->CollsionDetection ||
      DummyBikes.empty() || BikeCounter < 0 || BikeCounter >= static_cast<int>(DummyBikes.size()))
    return;
  if (!Has(DummyBikes, BikeCounter)) {
    Log::Error("ExitMotorCycle FAILED: DummyBikes " + std::to_string(BikeCounter) + " is NULL");
    return;
  }
  GameObject& bike = *MotorbikePrefab;
  // Beside the bike, not on it: a bike at (0, 0, 0) facing +z with a distance of 3 gives (3, 0,
  // 0). Taken while the bike still exists.
  const Vector3 exitPoint = bike.transform().position() + bike.transform().right() * MotorCycle_SpawnDistance;
  bike.SetActive(false);
  Transform& hero = SelectedPlayer->transform();
  // Must come before Destroy(bike), so that the hero is no longer part of the bike's hierarchy
  // when it goes.
  hero.SetParent(static_cast<Transform*>(nullptr), true);
  // Upright, facing the bike's way: the bike's lean stays with the bike.
  Vector3 facing = bike.transform().forward();
  // A forward of (0.6, 0.8, 0) becomes (0.6, 0, 0) and is normalized to (1, 0, 0). A bike pointing
  // straight up leaves almost no length to normalize, and the hero then keeps the rotation he has.
  facing.y = 0;
  hero.SetPositionAndRotation(exitPoint, facing.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(facing.normalized())
                                                                        : hero.rotation());
  // The parked copy keeps the bike's full rotation, lean included, unlike the hero.
  GameObject& parked =
      Instantiate(*DummyBikes[static_cast<std::size_t>(BikeCounter)], exitPoint, bike.transform().rotation());
  parked.SetActive(true);
  DummyMotorbikePrefab = GO(parked);
  // Last use of the old bike; its position, direction and rotation have all been read by now.
  Destroy(bike);
  // Back to the parked toolkit motorcycle, when it is still there.
  MotorbikePrefab = ParkedMotorbike;
  RidingSpawnedBike = false;

  SafeSetActive(SelectedPlayer, true);
  _HeroCamera->gameObject().SetActive(true);
  SafeSetActive(PlayerCanvas, true);
  SafeSetActive(MotorCycleCanvas, false);
  SafeSetActive(MotorCycleCamera, false);
  MotorbikeBool = crosshairBool = false;
  SafeSetActive(MotorCycleEnterButton, false);
  SafeSetActive(MotorCycleExitButton, false);
  SpwanRobotBool = BuffaloSpawnBool = false;
  SafeSetActive(_SuperHeroController->CollsionDetection, true);
  // The gorilla flag outlives the ride, unlike the robot and buffalo flags cleared above, so its
  // canvas, hidden on mounting, comes back.
  if (GorillaSpawnBool) SafeSetActive(GorillaCanvas, true);
  if (gameObject().activeInHierarchy()) Invoke("DestroyBikeDelay", kParkedBikeLife);
  PlayWindSound();
}

// Taps the exit button and resets controls, camera and flags. It does not destroy the bike or
// clear RidingSpawnedBike; that is done in ExitMotorCycle.
void Self::CrashMotorCycle() {
  kit::vin::SetButtonDown("ExitBike");
  kit::vin::SetButtonUp("ExitBike");
  SafeSetActive(PlayerCanvas, true);
  SafeSetActive(MotorCycleCanvas, false);
  if (_HeroCamera) {
    _HeroCamera->autoBehindTarget = false;
    _HeroCamera->startSmooth = false;
    // Takes back the smoothing factor of 2 and the vertical offset of 10 or 25 that
    // BikeEnterCamera sets.
    _HeroCamera->startSmoothFactor = 1;
    _HeroCamera->mouseOffsetY = 0;
  }
  MotorbikeBool = crosshairBool = false;
  for (const GO& button : {MotorCycleEnterButton, MotorCycleExitButton, SpwanBullButton, SpwanRobotButton, GorillaButton,
                           HelicopterButton})
    SafeSetActive(button, false);
  // The motorcycle stops its engine; it keeps its own ground check.
  if (MotorbikePrefab) MotorbikePrefab->SendMessage("EngineOff");
  Invoke("SpwanBikeButtonDelay", kBikeButtonDelay);
  SpwanRobotBool = BuffaloSpawnBool = false;
  if (_SuperHeroController) SafeSetActive(_SuperHeroController->CollsionDetection, true);
}

// Reached by name through the Invoke in EnterMotoBike, so the two spellings must agree.
void Self::WaitExitBike() { SafeSetActive(MotorCycleExitButton, true); }

// Removes whichever parked copy DummyMotorbikePrefab holds when the delay ends; if it is already
// gone, only the button is hidden.
void Self::DestroyBikeDelay() {
  SafeDestroy(DummyMotorbikePrefab);
  SafeSetActive(MotorCycleSpwanButton, false);
}

void Self::SpwanBikeButtonDelay() {}

void Self::BikeInputEnter() {
  kit::vin::SetButtonDown("EnterBike");
  kit::vin::SetButtonUp("EnterBike");
  Log::Info("Bike input Working");
}

// The gorilla gets a longer camera distance and smoothing of 2, the others a close camera without
// smoothing. Both camera states are written, so easing between them does not bring the old value
// back.
void Self::BikeEnterCamera() {
  if (!_HeroCamera) return;
  auto& cam = *_HeroCamera;
  cam.startSmoothFactor = 2;
  // The tilt around x is fixed at -10 for the bike; only y and z follow rotationOffSet.
  const Vector3 offset(-10, rotationOffSet.y, rotationOffSet.z);
  if (GorillaSpawnBool) {
    cam.mouseOffsetY = 10;
    cam.lerpState.smooth = cam.currentState.smooth = 2;
    PlayerCameraValues(3.5f, 0.5f, 0.5f, 1.2f, 1.2f, offset, forward, 0, Current_right);
  } else {
    cam.mouseOffsetY = 25;
    cam.lerpState.smooth = cam.currentState.smooth = 0;
    PlayerCameraValues(0.5f, 0.5f, 0.5f, 0.65f, 0.65f, offset, forward, 0, Current_right);
  }
}

// Counterpart of BikeEnterCamera: the gorilla returns to fixed distances and heights, the others
// to the stored defaults, and the full rotationOffSet and right apply again.
void Self::BikeExitCamera() {
  if (!_HeroCamera) return;
  _HeroCamera->lerpState.smooth = _HeroCamera->currentState.smooth = 2;
  if (GorillaSpawnBool)
    PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet, forward, right, Current_right);
  else
    PlayerCameraValues(Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet, forward,
                       right, Current_right);
}

// The music object is switched on before a clip is started on it, and the wind goes off so that
// the two do not sound together.
void Self::PlayNextAudio() {
  if (GamePlayAudioSource) GamePlayAudioSource->gameObject().SetActive(true);
  if (WindAudioSource) WindAudioSource->gameObject().SetActive(false);
  StopCurrentClip();
  PlaySequentialClip();
  // A player who muted the music keeps it muted: no toggle here.
  if (audioCoroutine) {
    StopRoutine(audioCoroutine);
    // The handle is emptied along with the stop, so a later call does not try to stop the same
    // routine again.
    audioCoroutine = {};
  }
}

// The reverse switch, run when the hero leaves a spawned bike. The music object is only
// deactivated; PlayNextAudio turns it on again and starts a clip.
void Self::PlayWindSound() {
  if (WindAudioSource) WindAudioSource->gameObject().SetActive(true);
  if (GamePlayAudioSource) GamePlayAudioSource->gameObject().SetActive(false);
}
