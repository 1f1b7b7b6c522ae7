/*
 * Hands control between the hero on foot and a car by switching UI objects, cameras and the
 * references of everything that follows the player. From a parked car, EnterTraficCar makes the
 * drivable copy and queues enter, which does the real handover; both ways out run HeroBackOnFoot,
 * ControlsBackOnFoot, ClearRideFlags and FollowersOnHero in that order. Three car references carry
 * the state between the timed steps: enter needs LastInstantiatedTrafficCarModel, the exits look
 * at CurrentCpcCar first, and SpawnPlayer places the hero only once
 * DropInstantiatedTrafficCarModel is set. EnterCarBool tells a removal that is still pending
 * whether the player has taken a car again.
 */
#include "hero/RQ_HeroUIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_DistanceTracker.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "kits/minimap/Minimap.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"
#include "missions/world/PedestrianManager.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;
using GO = Ref<GameObject>;

Ref<RQ_HeroUIManager> RQ_HeroUIManager::instance;

namespace {

constexpr float kEnterDelay = 0.5f;
constexpr float kWeaponsDelay = 2.0f;
constexpr float kExitDelay = 0.5f;
// Counted from DelayVehicleExit, not from the button: the car goes 0.5 + 1.5 = 2.0 s after the
// exit press.
constexpr float kRemoveDelay = 1.5f;
constexpr float kStepOutDistance = 3.0f;  // to the car's left

void Show(const GO& o, bool on) {
  if (o) o->SetActive(on);
}
// Folds over the arguments from left to right; Show skips empty references, so callers can list
// optional buttons without testing them.
template <class... R>
void Hide(const R&... objects) {
  (Show(objects, false), ...);
}

// The on-foot touch pad turns the camera only while its image is enabled.
void SetTouchPad(const GO& pad, bool on) {
  if (!pad) return;
  if (auto image = pad->GetComponent<Image>()) image->SetEnabled(on);
}

void OutlineOff(const GO& target) {
  if (!target) return;
  if (auto outline = target->GetComponent<kit::outline::Outline>()) outline->SetEnabled(false);
}

void MarkerOn(GameObject& car, bool on) {
  if (auto marker = car.GetComponentInChildren<kit::minimap::Marker>(true)) marker->SetEnabled(on);
}

// The route line rides with whatever the player controls.
void RouteLineOnto(Transform& body) {
  auto path = PathMaker::instance;
  if (!path) return;
  Transform& line = path->transform();
  // The local pose is reset after the parent changes because it is relative to that parent;
  // otherwise the line could sit off the new body or take a wrong scale.
  line.SetParent(&body, false);
  line.SetLocalPositionAndRotation(Vector3::zero, Quaternion::identity);
  line.SetLocalScale(Vector3::one);
}

// Each follower is tested by itself, so one that is absent does not keep the others from being
// updated. The minimap and the traffic system are not covered here: enter and FollowersOnHero set
// those.
void PointFollowers(RQ_HeroPlayerSkinsHandler& skins, const Ref<Transform>& body) {
  if (skins._PedestrianManager) skins._PedestrianManager->player = body;
  if (skins._CheckDistance) skins._CheckDistance->player = body;
  if (skins._VehicleSpawner) skins._VehicleSpawner->player = body;
}

}  // namespace

void RQ_HeroUIManager::Reflect(TypeBuilder<RQ_HeroUIManager>& t) {
  // The strings handed to Invoke in this class must match names registered here, so rename an
  // entry and its Invoke call together.
  t.ExecutionOrder(-20)
      .Op("EnterTraficCar", &RQ_HeroUIManager::EnterTraficCar)
      .Op("enter", &RQ_HeroUIManager::enter)
      .Op("EnableWeapons", &RQ_HeroUIManager::EnableWeapons)
      .Op("ExitCurrentVehicle", &RQ_HeroUIManager::ExitCurrentVehicle)
      .Op("DelayVehicleExit", &RQ_HeroUIManager::DelayVehicleExit)
      .Op("SpawnPlayer", &RQ_HeroUIManager::SpawnPlayer)
      .Op("RemoveTrafficVehicle", &RQ_HeroUIManager::RemoveTrafficVehicle)
      .Op("VehicleExit", &RQ_HeroUIManager::VehicleExit)
      .Op("Set_MotorcycleUI", &RQ_HeroUIManager::Set_MotorcycleUI)
      .Op("Set_CarUI", &RQ_HeroUIManager::Set_CarUI)
      .Op("AutoBehindTarget", &RQ_HeroUIManager::AutoBehindTarget)
      .Op("Restart", &RQ_HeroUIManager::Restart)
      .Op("StartShooting", &RQ_HeroUIManager::StartShooting)
      .Op("EnableBikeButton", &RQ_HeroUIManager::EnableBikeButton)
      .Op("BackToTraffic", &RQ_HeroUIManager::BackToTraffic);
}

void RQ_HeroUIManager::Awake() { instance = Ref<RQ_HeroUIManager>(*this); }

void RQ_HeroUIManager::Start() {
  // Runs before the handler is stored below; if the field is still empty, the camera is reached
  // through the handler's static Instance.
  Set_MotorcycleUI(false);
  _HeroPlayerSkinsHandler = RQ_HeroPlayerSkinsHandler::Instance;
  if (!_HeroPlayerSkinsHandler) return;
  if (auto cam = _HeroPlayerSkinsHandler->_HeroCamera) cam->behindTargetDelay = 0;
  CurrentPlayer = _HeroPlayerSkinsHandler->SelectedPlayer;
}

void RQ_HeroUIManager::SafeSetActive(const GO& obj, bool state) { Show(obj, state); }

void RQ_HeroUIManager::Set_MotorcycleUI(bool value) {
  for (const GO& o : MotorcycleUI.UI_OnObj) Show(o, value);
  for (const GO& o : MotorcycleUI.UI_OffObj) Show(o, !value);
  auto cam = _HeroPlayerSkinsHandler ? _HeroPlayerSkinsHandler->_HeroCamera
             : RQ_HeroPlayerSkinsHandler::Instance ? RQ_HeroPlayerSkinsHandler::Instance->_HeroCamera
                                                   : Ref<com::tarvel::games::qvThirdPersonCamera>();
  // The UI lists have already switched by now, so a scene without the hero camera still gets the
  // right buttons.
  if (!cam) return;
  cam->behindTargetDelay = 0;
  cam->autoBehindTarget = value;
  cam->behindTargetSmoothRotation = value ? 6.0f : 3.0f;
  cam->mouseOffsetX = value ? 5.0f : 0.0f;
  cam->mouseOffsetY = value ? 10.0f : 0.0f;
}

void RQ_HeroUIManager::Set_CarUI(bool value) {
  // The off list runs second, so an object placed in both lists ends up in the !value state.
  for (const GO& o : CarUI.UI_OnObj) Show(o, value);
  for (const GO& o : CarUI.UI_OffObj) Show(o, !value);
}

void RQ_HeroUIManager::AutoBehindTarget(bool value) {
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->_HeroCamera)
    _HeroPlayerSkinsHandler->_HeroCamera->autoBehindTarget = value;
}

void RQ_HeroUIManager::Restart() {
  // A restart pressed on a panel shown at time scale 0 would otherwise start the scene frozen.
  Time::SetTimeScale(1);
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void RQ_HeroUIManager::EnterTraficCar() {
  if (!_HeroPlayerSkinsHandler) {
    Log::Error("EnterTraficCar FAILED: _HeroPlayerSkinsHandler is NULL");
    return;
  }
  if (!TraficCarPos) {
    Log::Error("EnterTraficCar FAILED: TraficCarPos is NULL");
    return;
  }
  RQ_HeroPlayerSkinsHandler& skins = *_HeroPlayerSkinsHandler;
  GameObject& parked = TraficCarPos->gameObject();
  auto handler = parked.GetComponent<CarHandler>();
  auto dummy = parked.GetComponent<DummyRobots>();
  // A reward car waits for its video: the grant sets RewardVideo_SpawnCar and calls this again.
  if (!RewardVideo_SpawnCar && handler) {
    // Nothing has been spawned or switched off on the parked car yet, so the repeated call can
    // start again from the top. A parked car without a CarHandler never stops at this gate.
    skins.RewardCount = 1;
    Hide(skins.VehicleRewardPannel);
    return;
  }
  // Checked before anything is hidden, so a car without a template leaves the hero as he was.
  if (!CPCTraficCarModel) {
    Log::Error("CPCTraficCarModel is NULL – Cannot spawn car!");
    return;
  }
  if (!skins.SelectMobileCarsBool) skins.CarCounter = 0;
  // The pose is read from the parked car and raised by one unit: a car at height 0 gets its copy
  // at height 1.
  const Vector3 at = TraficCarPos->position() + Vector3::up;
  const Quaternion facing = TraficCarPos->rotation();
  // Switched off before the copy appears in almost the same place, so the two cars do not collide.
  parked.SetActive(false);
  if (dummy) dummy->PickedUp = true;
  auto hero = skins._SuperHeroController;
  if (hero) OutlineOff(hero->currentTarget);
  Hide(skins.MotorCycleSpwanButton);
  // Raised now rather than in enter, so that a RemoveTrafficVehicle left over from an earlier exit
  // and falling due within the next 0.5 s already sees a new entry and destroys nothing.
  EnterCarBool = true;

  LastInstantiatedTrafficCarModel = GO(Instantiate(*CPCTraficCarModel, at, facing));
  if (!LastInstantiatedTrafficCarModel) {
    Log::Error("Failed to instantiate CPCTraficCarModel!");
    return;
  }
  GameObject& car = *LastInstantiatedTrafficCarModel;
  car.SetActive(true);
  auto body = car.GetComponent<Rigidbody>();
  if (body) body->SetIsKinematic(true);
  else Log::Warning("Spawned car has NO Rigidbody!");

  Hide(TraficCarEnterButton, CPCCarEnterButton, skins.SpwanBullButton, skins.SpwanRobotButton, skins.GorillaButton,
       skins.HelicopterButton);
  if (skins.TrafficComponenet) skins.TrafficComponenet->RemoveVehicle(parked);
  skins.UnequipWeapon();
  skins.DisableGamePlayButtons();
  SetTouchPad(skins.PlayerTouchPad, false);
  Show(skins.VehicleTouchPad, true);
  Hide(skins.MotorCycleEnterButton, skins.MotorCycleExitButton, skins.UnequipWeapnsButton);
  if (hero) hero->VehicleFocus = true;
  Hide(CPCCarExitButton);
  if (body) body->SetIsKinematic(false);
  // enter takes its car from LastInstantiatedTrafficCarModel, so that reference has to survive the
  // delay.
  Invoke("enter", kEnterDelay);
}

// Can be called directly for a car that did not come from EnterTraficCar, which is why it hides
// the on-foot controls itself; after EnterTraficCar those steps merely repeat.
// LastInstantiatedTrafficCarModel must be set beforehand.
void RQ_HeroUIManager::enter() {
  if (!_HeroPlayerSkinsHandler) {
    Log::Error("enter() FAILED: _HeroPlayerSkinsHandler is NULL");
    return;
  }
  if (!LastInstantiatedTrafficCarModel) {
    Log::Error("enter() FAILED: LastInstantiatedTrafficCarModel is NULL");
    return;
  }
  RQ_HeroPlayerSkinsHandler& skins = *_HeroPlayerSkinsHandler;
  // From here the ride has its own reference, so the exits still find this car if
  // LastInstantiatedTrafficCarModel moves on to another one.
  CurrentCpcCar = LastInstantiatedTrafficCarModel;
  GameObject& car = *CurrentCpcCar;
  auto body = car.GetComponent<Rigidbody>();
  auto controller = car.GetComponentInChildren<kit::car::Controller>(true);
  auto handler = car.GetComponentInChildren<CarHandler>(true);
  auto cameraSettings = car.GetComponentInChildren<CarCameraSettings>(true);
  EnterCarBool = true;

  Hide(skins.MotorCycleSpwanButton, TraficCarEnterButton, CPCCarEnterButton);
  SetTouchPad(skins.PlayerTouchPad, false);
  Show(skins.VehicleTouchPad, true);
  Hide(skins.MotorCycleEnterButton, skins.MotorCycleExitButton, skins.UnequipWeapnsButton);
  auto hero = skins._SuperHeroController;
  if (hero) hero->VehicleFocus = true;
  skins.UnequipWeapon();
  skins.DisableGamePlayButtons();
  if (hero) OutlineOff(hero->currentTarget);
  // During a mission the mission itself takes the hero out.
  Show(CPCCarExitButton, !MissionManager::IsMissionActive);
  Hide(skins.SpwanRobotButton, skins.SpwanBullButton, skins.GorillaButton, skins.VehicleRewardPannel);

  if (CPC_Camera) CPC_Camera->gameObject().SetActive(true);
  Hide(skins.SelectedPlayer);
  if (auto arrow = PlayerNavigation::instance) arrow->SetParent(true, &car.transform());
  RouteLineOnto(car.transform());
  if (skins._HeroCamera) skins._HeroCamera->gameObject().SetActive(false);
  Hide(skins.PlayerCanvas);
  Show(CPC_Canvas, true);

  // ControlsBackOnFoot makes a left car kinematic; without this release a car entered for the
  // second time would not respond to forces.
  if (body) body->SetIsKinematic(false);
  if (CPC_Camera) CPC_Camera->SetTarget(car);
  Show(skins.RampButton, true);
  if (controller) {
    // Reverses an earlier exit, which takes control away and then disables the controller.
    controller->SetEnabled(true);
    controller->SetCanControl(true);
    controller->StartEngine();
  }
  MarkerOn(car, false);  // the map follows the car itself
  if (handler) {
    if (handler->TankBool) handler->EnableCollision = true;
    if (handler->BoatBool && handler->BoatParticle) handler->BoatParticle->SetActive(true);
    // The button follows the car's own setting in both directions, so changing from an armed car
    // to an unarmed one hides it. A car without a CarHandler leaves it as it was.
    Show(skins.CarShootingButton, handler->EnableWeapon);
    if (cameraSettings) {
      // A camera the car already refers to wins; the shared one only fills the gap, and must do so
      // before the settings are applied.
      if (!cameraSettings->carCam) cameraSettings->carCam = CPC_Camera;
      cameraSettings->ApplyCameraSettings();
    }
  }
  // Frees every axis, whatever the car had frozen while it stood in the scene.
  if (body) body->SetConstraints(RigidbodyConstraints::None);
  if (skins.SpwanRobotBool) skins.DisableSpwanRobot();
  if (skins.BuffaloSpawnBool) skins.DisableSpwanBull();

  Invoke("EnableWeapons", kWeaponsDelay);
  const Ref<Transform> carTransform(car.transform());
  PointFollowers(skins, carTransform);
  skins.PlayNextAudio();
  if (skins._MiniMap) skins._MiniMap->target = carTransform;
  if (skins.TrafficComponenet) skins.TrafficComponenet->player = carTransform;
  if (auto tracker = skins._DistanceTracker) {
    // The target is set before counting starts, so the distance is measured on this car from the
    // beginning.
    tracker->SetTargetCarTransform(carTransform);
    tracker->StartDistanceCount();
  }
  // The hidden hero rides along as a child of the car, keeping his world pose at this moment. The
  // exit has to detach him before RemoveTrafficVehicle runs, since destroying the car destroys its
  // children too.
  if (skins.SelectedPlayer) skins.SelectedPlayer->transform().SetParent(&car.transform(), true);
}

// Works on the car reference, not on weapons: if LastInstantiatedTrafficCarModel was emptied
// during the 2 s after an entry, it is filled again from the car in use.
void RQ_HeroUIManager::EnableWeapons() {
  if (!LastInstantiatedTrafficCarModel) LastInstantiatedTrafficCarModel = CurrentCpcCar;
}

void RQ_HeroUIManager::ExitCurrentVehicle() {
  // Lowered at once so that the removal at the end of this exit goes ahead, unless a new entry
  // raises it again in between.
  EnterCarBool = false;
  // Hidden before the delay, so a second press cannot queue another exit.
  Hide(CPCCarExitButton);
  if (_HeroPlayerSkinsHandler) Hide(_HeroPlayerSkinsHandler->VehicleRewardPannel);
  Invoke("DelayVehicleExit", kExitDelay);
}

void RQ_HeroUIManager::DelayVehicleExit() {
  // A car already marked as being left is kept. Otherwise CurrentCpcCar comes first, because
  // LastInstantiatedTrafficCarModel may by now name a car whose door was only touched.
  if (!DropInstantiatedTrafficCarModel)
    DropInstantiatedTrafficCarModel = CurrentCpcCar ? CurrentCpcCar : LastInstantiatedTrafficCarModel;
  if (DropInstantiatedTrafficCarModel)
    if (auto controller = DropInstantiatedTrafficCarModel->GetComponentInChildren<kit::car::Controller>(true)) {
      controller->SetCanControl(false);
      controller->KillEngine();
    }
  HeroBackOnFoot();
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->SelectedPlayer) {
    Transform& hero = _HeroPlayerSkinsHandler->SelectedPlayer->transform();
    // The line has been a child of the car since enter; it must move to the hero before the car is
    // destroyed, or it would go with it.
    RouteLineOnto(hero);
  }
  if (auto arrow = PlayerNavigation::instance; arrow && CurrentPlayer)
    arrow->SetParent(false, &CurrentPlayer->transform());
  ControlsBackOnFoot();
  ClearRideFlags();
  FollowersOnHero();
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->PlayWindSound();
  Invoke("RemoveTrafficVehicle", kRemoveDelay);
}

void RQ_HeroUIManager::HeroBackOnFoot() {
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->SelectedPlayer)
    PointFollowers(*_HeroPlayerSkinsHandler, Ref<Transform>(_HeroPlayerSkinsHandler->SelectedPlayer->transform()));
  // Comes before the camera step, which copies the hero's pose: the other way round, the camera
  // would start from where he was inside the car.
  SpawnPlayer();
  if (!_HeroPlayerSkinsHandler) return;
  RQ_HeroPlayerSkinsHandler& skins = *_HeroPlayerSkinsHandler;
  if (skins._HeroCamera && skins.SelectedPlayer) {
    Transform& hero = skins.SelectedPlayer->transform();
    skins._HeroCamera->transform().SetPositionAndRotation(hero.position(), hero.rotation());
  }
  if (CPC_Camera) CPC_Camera->gameObject().SetActive(false);
  // Shown last, when he already stands beside the car.
  Show(skins.SelectedPlayer, true);
}

void RQ_HeroUIManager::ControlsBackOnFoot() {
  if (_HeroPlayerSkinsHandler) {
    RQ_HeroPlayerSkinsHandler& skins = *_HeroPlayerSkinsHandler;
    if (skins._HeroCamera) skins._HeroCamera->gameObject().SetActive(true);
    Show(skins.PlayerCanvas, true);
    Hide(CPC_Canvas, skins.VehicleTouchPad);
    SetTouchPad(skins.PlayerTouchPad, true);
    if (skins._SuperHeroController) skins._SuperHeroController->VehicleFocus = false;
    Hide(skins.UnequipWeapnsButton, skins.MotorCycleEnterButton);
    skins.crosshairBool = false;
  } else {
    Hide(CPC_Canvas);
  }
  // VehicleExit does not go through ExitCurrentVehicle, so this is where the flag falls on that
  // way out.
  EnterCarBool = false;
  if (!CurrentCpcCar) return;
  GameObject& car = *CurrentCpcCar;
  if (auto controller = car.GetComponentInChildren<kit::car::Controller>(true)) {
    controller->SetEnabled(false);
    // Freezes the left car where it stands, so it cannot roll or be pushed until it is removed or
    // entered again. A car without a controller keeps its physics.
    if (auto body = car.GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  }
  MarkerOn(car, false);
}

void RQ_HeroUIManager::ClearRideFlags() {
  if (_HeroPlayerSkinsHandler) {
    RQ_HeroPlayerSkinsHandler& skins = *_HeroPlayerSkinsHandler;
    skins.SpwanRobotBool = skins.BuffaloSpawnBool = skins.MotorbikeBool = skins.SelectMobileCarsBool = false;
    skins.CarCounter = 0;
  }
  if (TraficCarPos)
    if (auto dummy = TraficCarPos->GetComponent<DummyRobots>()) dummy->PickedUp = false;
}

void RQ_HeroUIManager::FollowersOnHero() {
  if (!_HeroPlayerSkinsHandler) return;
  RQ_HeroPlayerSkinsHandler& skins = *_HeroPlayerSkinsHandler;
  if (skins.SelectedPlayer) {
    const Ref<Transform> hero(skins.SelectedPlayer->transform());
    if (skins._MiniMap) skins._MiniMap->target = hero;
    if (skins.TrafficComponenet) skins.TrafficComponenet->player = hero;
  }
  if (auto mode = skins._HelicopterModeController; mode && mode->isHelicopterModeActive) mode->ExitHelicopterMode();
  if (skins._DistanceTracker) skins._DistanceTracker->StopDistanceCount();
  // SpawnPlayer has normally detached him already, but it returns early when no car is marked as
  // being left; this call covers that case and keeps his world pose.
  if (skins.SelectedPlayer) skins.SelectedPlayer->transform().SetParent(static_cast<Transform*>(nullptr), true);
}

void RQ_HeroUIManager::SpawnPlayer() {
  if (!_HeroPlayerSkinsHandler || !_HeroPlayerSkinsHandler->SelectedPlayer || !DropInstantiatedTrafficCarModel) return;
  Transform& hero = _HeroPlayerSkinsHandler->SelectedPlayer->transform();
  Transform& car = DropInstantiatedTrafficCarModel->transform();
  hero.SetParent(static_cast<Transform*>(nullptr), true);
  // A car at (10, 0, 5) whose right is (1, 0, 0) puts the hero at (7, 0, 5). He faces the world's
  // forward direction, whichever way the car points.
  hero.SetPositionAndRotation(car.position() - car.right() * kStepOutDistance, Quaternion::identity);
}

void RQ_HeroUIManager::RemoveTrafficVehicle() {
  // In a car again within the 1.5 s: the left car stays, and is no longer the one being left.
  if (EnterCarBool) {
    DropInstantiatedTrafficCarModel = {};
    return;
  }
  if (DropInstantiatedTrafficCarModel) {
    Show(PickedTraficCarModel, true);
    Destroy(DropInstantiatedTrafficCarModel);
  }
  // The grant ends with the car, so the next parked car with a CarHandler meets the reward gate
  // again.
  RewardVideo_SpawnCar = false;
  Hide(CPCCarEnterButton);
  // Emptied so that the next DelayVehicleExit chooses a new car instead of keeping this one.
  DropInstantiatedTrafficCarModel = {};
}

// Does the exit within the call, with no timers, and queues no RemoveTrafficVehicle. Unlike
// DelayVehicleExit, it picks the car afresh even if one was already marked as being left.
void RQ_HeroUIManager::VehicleExit() {
  DropInstantiatedTrafficCarModel = CurrentCpcCar ? CurrentCpcCar : LastInstantiatedTrafficCarModel;
  if (DropInstantiatedTrafficCarModel)
    if (auto controller = DropInstantiatedTrafficCarModel->GetComponentInChildren<kit::car::Controller>(true))
      controller->SetCanControl(false);
  HeroBackOnFoot();
  ControlsBackOnFoot();
  ClearRideFlags();
  if (_HeroPlayerSkinsHandler && _HeroPlayerSkinsHandler->SelectedPlayer)
    PointFollowers(*_HeroPlayerSkinsHandler, Ref<Transform>(_HeroPlayerSkinsHandler->SelectedPlayer->transform()));
  FollowersOnHero();
  if (_HeroPlayerSkinsHandler) _HeroPlayerSkinsHandler->PlayWindSound();
  // The level's vehicle stays; it is not the car being left any more.
  DropInstantiatedTrafficCarModel = {};
}
