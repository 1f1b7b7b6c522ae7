/*
 * Runs a car's riding cycle on top of the base assistant: the conditions for getting in and out,
 * the hand-over of engine, controls and camera, the ground and crash probes, and weapon fire.
 * EnterActionState switches the car on for its rider; ExitActionState and Interrupt switch it off
 * when the rider leaving held a driving entry. FixedUpdate refreshes the ground probe that
 * ExitEntryCondition reads, and Update polls the fire buttons. Much hangs on carController: once
 * destruction clears it, SetVehicleController returns at once and the speed limit on leaving no
 * longer applies.
 */
#include "vehicles/seated/qvCarAssistant.h"

#include "vehicles/weapons/qvVWRocketLauncher.h"

#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Controller.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "kits/carphysics/Settings.h"
#include "kits/character/ThirdPersonCamera.h"
#include "hero/qvThirdPersonInput.h"
#include "shell/toolkit/KVXVector.h"
#include "vehicles/seated/VehicleEntryExtension.h"
#include "vehicles/seated/qvVehicleCamera.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using namespace engine;

kit::chr::DamageRecord qvCarAssistant::NoReactionDamage() { return kit::chr::DamageRecord(0, true); }

bool qvCarAssistant::HasVehicleWeapon() const {
  return static_cast<bool>(gunLauncher) || static_cast<bool>(rocketLauncher);
}

// Reads the stored result of the last cast. FixedUpdate casts only while a seat is Occupied or
// playerRider is set, so at other times the result can be old.
bool qvCarAssistant::IsGrounded() const { return groundCaster.isDetected && groundCaster.distance <= minGroundDistance; }

bool qvCarAssistant::EnterEntryCondition() {
  return IsAvailable() && currentHealth() > 0 && !entryList.empty() && !IsOverturned();
}

bool qvCarAssistant::ExitEntryCondition() {
  if (carController && speed > maxExitVehicleSpeed) {
    if (debugMode) Log::Warning("[KVX-CarRider]The current speed exeeds the maxGetOffVehicleSpeed");
    return false;
  }
  // A destroyed car may be left in mid-air; an intact one has to be near the ground.
  return IsGrounded() || IsDestroyed();
}

bool qvCarAssistant::EnterEntry(qvVehicleEntry* entry, qvVehicleRider* rider) {
  // The rider is linked to this car only after the base accepts him, so a refusal leaves his link
  // unchanged.
  if (!qvVehicleAssistant::EnterEntry(entry, rider)) return false;
  rider->vehicleAssistant = Ref<qvVehicleAssistant>(*this);
  return true;
}

void qvCarAssistant::EnterActionState(qvVehicleRider* rider) {
  if (!rider) return;
  isOnAction = true;
  // The rider must already be recorded in a seat of entryList. SetVehicleController finds his
  // entry through that seat, and without it the engine is not started.
  SetVehicleController(rider, true, false);
  if (rider->isPlayer) {
    isPlayerOnBoard = true;
    SetVehicleCameraController(rider, true);
  }
  SetEntry(rider->vehicleEntry, rider, VehicleSeatState::Occupied);
  if (rider->isPlayer && rider->vehicleEntry && rider->vehicleEntry->canDrive) ShowControls(true);
  // Raised last, so listeners find the seat Occupied and the camera and controls switched over.
  OnStartAction.Invoke();
}

bool qvCarAssistant::ExitEntry(qvVehicleEntry* entry, qvVehicleRider* rider, float delay) {
  if (!qvVehicleAssistant::ExitEntry(entry, rider, delay)) return false;
  // No driving while climbing out.
  if (rider->isPlayer) ShowControls(false);
  return true;
}

void qvCarAssistant::ExitActionState(qvVehicleEntry* entry, qvVehicleRider* rider) {
  // Read before the base call, so the answer does not depend on what the base does with the entry.
  // A passenger leaving does not stop the engine.
  const bool driver = entry && entry->canDrive;
  if (rider && rider->isPlayer) ShowControls(false);
  qvVehicleAssistant::ExitActionState(entry, rider);
  // The driver has left: the car is switched off and settles.
  if (driver) SetVehicleController(rider, false, false);
}

void qvCarAssistant::Interrupt(qvVehicleRider* rider) {
  const qvVehicleEntry* entry = VehicleEntryExtension::GetRiderEntry(entryList, rider);
  const bool driver = entry && entry->canDrive;
  if (rider && rider->isPlayer) ShowControls(false);
  qvVehicleAssistant::Interrupt(rider);
  if (driver) SetVehicleController(rider, false, false);
}

void qvCarAssistant::ShowControls(bool show) {
  if (!controlsCanvas) {
    // The search runs only until a canvas is found; after that the stored reference is used.
    auto found = FindObjectsOfType<kit::car::ControlsCanvas>(true);
    if (!found.empty()) controlsCanvas = found.front();
  }
  if (controlsCanvas) controlsCanvas->gameObject().SetActive(show);
}

void qvCarAssistant::SetVehicleController(qvVehicleRider* rider, bool enable, bool autoDrive) {
  if (!carController) return;
  const qvVehicleEntry* entry = VehicleEntryExtension::GetRiderEntry(entryList, rider);
  if (enable) {
    // A settling routine left from the last switch-off would change the body under the new rider,
    // so it is stopped. Its handle is cleared because the switch-off branch starts a new routine
    // only when the handle is empty.
    if (WaitUntilStabledCoroutine) StopRoutine(WaitUntilStabledCoroutine);
    WaitUntilStabledCoroutine = {};
    if (carController->rigidbody && originMass > 0) carController->rigidbody->SetMass(originMass);
    // A passenger gets no further than the restored mass; control and engine need a driving entry
    // or autoDrive.
    if (autoDrive || (entry && entry->canDrive)) {
      carController->SetCanControl(true);
      if (!carController->engineRunning()) carController->StartEngine();
      lastGear = carController->currentGear();
      if (autoDrive) isOnAction = true;
    }
  } else {
    speed = 0;
    if (autoDrive) isOnAction = false;
    carController->SetCanControl(false);
    carController->KillEngine();
    // The body's final state waits until WaitUntilStabled calls back, and the handle test keeps a
    // second switch-off from starting a second routine. With the car kit's autoReset on, no
    // routine is started.
    if (!kit::car::Settings::autoReset && !WaitUntilStabledCoroutine)
      WaitUntilStabledCoroutine = StartRoutine(WaitUntilStabled([this] {
        // The controller is tested again because the car can be destroyed between the switch-off
        // and this callback.
        if (carController && carController->rigidbody && originMass > 0) carController->rigidbody->SetMass(originMass);
        SetVehicleRigidbody(false, useFreeze);
      }));
  }
  const Ref<Rigidbody> body = carController ? carController->rigidbody : Ref<Rigidbody>();
  // The launchers follow the enable flag for any rider, not only the driver.
  if (gunLauncher) gunLauncher->SetEnable(Ref<Transform>(transform()), body, enable);
  if (rocketLauncher) rocketLauncher->SetEnable(Ref<Transform>(transform()), body, enable);
}

void qvCarAssistant::SetVehicleCameraController(qvVehicleRider* rider, bool enable) {
  if (!rider || !rider->isPlayer) return;
  if (enable) {
    // Leaves before anything is changed, so without a vehicle camera the character's own view
    // stays on.
    if (!vehicleCamera && !FindVehicleCamera()) return;
    // The lock-on aims through the vehicle camera while the player is in the car.
    if (auto targets = qvTargetManager::Instance()) {
      // Kept so that the leaving branch can give the lock-on its former camera back.
      oldLockOnCamera = targets->LockOnCamera();
      targets->SetLockOnCamera(vehicleMainCamera);
    }
    // Interpolation smooths the body's motion between physics steps, which a following camera
    // would otherwise show as jitter.
    if (carController && carController->rigidbody)
      carController->rigidbody->SetInterpolation(RigidbodyInterpolation::Interpolate);
    VehicleEntrySeat* seat = rider->Seat();
    vehicleCamera->SetMainTarget(tr, defaultCameraMode, seat ? seat->cameraPivot : Ref<Transform>(), outsidePivot,
                                 insideModeData, outsideModeData, orbitModeData);
    // One camera and one listener at a time: the character's goes off first.
    if (rider->characterCamera) {
      rider->characterCamera->gameObject().SetActive(false);
      if (auto rig = rider->characterCamera->GetComponent<kit::chr::ThirdPersonCamera>()) rig->Init();
    }
    vehicleCamera->gameObject().SetActive(true);
    if (vehicleMainCamera) {
      rider->SetHeadTrackCamera(vehicleMainCamera.get());
      rider->SetCharacterCamera(vehicleMainCamera.get());
    }
    auto ui = RQ_HeroUIManager::instance;
    if (ui && ui->usePackageCarCamera) {
      // The game's car camera path; the car kit's camera and the minimap come with their issues.
      ui->CurrentCpcCar = Ref<GameObject>(gameObject());
      if (rb) rb->SetIsKinematic(false);
      if (carController) carController->SetEnabled(true);
      // On this path the vehicle camera just switched on goes off again, and CurrentCpcCar names
      // the car to follow.
      vehicleCamera->gameObject().SetActive(false);
      SetUseVehicleWeapon(true);
    }
    return;
  }
  if (auto targets = qvTargetManager::Instance(); targets && oldLockOnCamera) {
    targets->SetLockOnCamera(oldLockOnCamera);
    oldLockOnCamera = {};
  }
  if (carController && carController->rigidbody)
    carController->rigidbody->SetInterpolation(RigidbodyInterpolation::None);
  if (vehicleMainCamera) {
    rider->ResetHeadTrackCamera();
    rider->ResetCharacterCamera();
  }
  if (vehicleCamera) {
    vehicleCamera->SetMainTarget({}, qvVehicleCameraMode::None, {}, {}, nullptr, nullptr, nullptr);
    vehicleCamera->gameObject().SetActive(false);
    auto ui = RQ_HeroUIManager::instance;
    if (ui && ui->usePackageCarCamera) ui->CurrentCpcCar = {};
    // Dropped so that the next entry looks for a vehicle camera again.
    vehicleCamera = {};
  }
  // Comes last, after the vehicle camera is off, so the two are not active together.
  if (rider->characterCamera) rider->characterCamera->gameObject().SetActive(true);
}

void qvCarAssistant::OnReceiveDamage(const kit::chr::DamageRecord& damage) {
  qvVehicleAssistant::OnReceiveDamage(damage);
  // Runs after the base call, so the test sees the health that this hit left. Later hits stop here
  // too, because carController is empty by then.
  if (!useHealth || !IsDestroyed() || !carController) return;
  // The wheel colliders are switched off while the controller that lists them still exists.
  for (auto& w : carController->wheels)
    if (w.wheelCollider) w.wheelCollider->SetEnabled(false);
  Destroy(carController.get());
  carController = {};
}

void qvCarAssistant::Awake() {
  qvVehicleAssistant::Awake();
  carController = GetComponent<kit::car::Controller>();
  if (carController) isAvailable = true;
}

void qvCarAssistant::Start() {
  qvVehicleAssistant::Start();
  if (IsAvailable() && carController) {
    carController->SetCanControl(true);
    originControllerUseDamage = carController->useDamage;
    // The null rider matches no entry, so this restores the mass and enables the launchers but
    // does not start the engine.
    SetVehicleController(nullptr, true, false);
  }
  // Without a launcher its button is not polled at all.
  gunInput.useInput = static_cast<bool>(gunLauncher);
  rocketInput.useInput = static_cast<bool>(rocketLauncher);
}

void qvCarAssistant::FixedUpdate() {
  qvVehicleAssistant::FixedUpdate();
  // The ground probe the exit test reads.
  if (VehicleEntryExtension::AnyRiderOnBoard(entryList) || playerRider)
    groundCaster.Cast(transform(), -transform().up(), transform().rotation(), transform().lossyScale(), groundLayerMask,
                      QueryTriggerInteraction::Ignore, this, false);
  if (isOnAction) CrashCheck();
}

void qvCarAssistant::CrashCheck() {
  // Only the car's forward direction is probed, so backing into an obstacle is not noticed.
  crashCaster.Cast(transform(), transform().forward(), transform().rotation(), transform().lossyScale(), obstacleLayerMask,
                   QueryTriggerInteraction::Ignore, this, false);
  // The speed must reach crashVelocity.origin: with an origin of 20, a hit at 19 is ignored and
  // one at 20 goes on.
  if (!crashCaster.isDetected || !useCrashRagdoll || speed < crashVelocity.origin) return;
  crashVelocity.current = speed;
  const float ratio = crashVelocity.origin == 0 ? 0 : Mathf::Clamp01(speed / crashVelocity.origin);
  if (crashDamageByVelocity) crashDamage.damageValue = static_cast<int>(crashDamage.damageValue * ratio);
  const float forceFactor = crashForceByVelocity ? ratio : 1;
  // The obstacle counts as the sender of the damage; without a collider the sender is empty.
  crashDamage.sender = crashCaster.hit.collider ? Ref<Transform>(crashCaster.hit.collider->transform()) : Ref<Transform>();
  crashDamage.activeRagdoll = true;
  const Vector3 direction = KVXVector::UpAngleDirection(upwardAngle, transform().forward());
  ApplyRagdollForce(crashDamage, ragdollMass, direction, crashRagdollForce * forceFactor);
}

void qvCarAssistant::Update() {
  qvVehicleAssistant::Update();
  if (IsAvailable() && isOnAction) {
    GunLaunchInput();
    RocketLaunchInput();
  }
}

// Only the player's own car answers his fire buttons, as for rockets.
void qvCarAssistant::GunLaunchInput() {
  // The button is read only after the player and weapon tests pass, so other cars ignore it.
  // LaunchGun itself tests only for a launcher.
  if (!isPlayerOnBoard || !UseVehicleWeapon()) return;
  if (gunInput.useInput && gunInput.GetButton()) LaunchGun();
}
void qvCarAssistant::LaunchGun() {
  if (gunLauncher) gunLauncher->Shoot();
}
void qvCarAssistant::RocketLaunchInput() {
  if (!isPlayerOnBoard || !UseVehicleWeapon()) return;
  if (rocketInput.useInput && rocketInput.GetButton()) LaunchRocket();
}
void qvCarAssistant::LaunchRocket() {
  if (rocketLauncher) rocketLauncher->Shoot();
}

}  // namespace com::tarvel::games
