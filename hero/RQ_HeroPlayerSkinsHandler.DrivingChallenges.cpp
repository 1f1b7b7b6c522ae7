// The driving challenges' ends (mega ramp, car parking), their reset buttons with a short
// kinematic hold so the car lands still, the tank mission's set-up, and the driving aids: a ramp
// ahead of the car or the bike for a while, and an overturned car put back on its wheels.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"
#include "kits/minimap/Minimap.h"
#include "missions/levels/FinishPointHandler.h"
#include "vehicles/game/CarHandler.h"

using namespace engine;
using Self = RQ_HeroPlayerSkinsHandler;

namespace {

constexpr float kKinematicHold = 0.2f;
// Distance in world units along the vehicle's forward direction, not an offset on a fixed axis.
constexpr float kRampAhead = 10;
constexpr float kRampLifetime = 10;

void Show(const Self::GO& o, bool on) {
  if (o) o->SetActive(on);
}

// Switches the camera's whole object, so its other components stop and start with it.
void ShowCamera(const Self& s, bool on) {
  if (s._HeroCamera) s._HeroCamera->gameObject().SetActive(on);
}

// The car view is the camera and its canvas together. Callers that go back to a car or boat must
// bring both back.
void HideCarView(RQ_HeroUIManager& ui) {
  if (ui.CPC_Camera) ui.CPC_Camera->gameObject().SetActive(false);
  Show(ui.CPC_Canvas, false);
}

// A kinematic body ignores gravity and collision forces. An empty handle or a vehicle without a
// Rigidbody is passed over silently.
void SetKinematic(const Self::GO& vehicle, bool on) {
  if (!vehicle) return;
  if (auto body = vehicle->GetComponent<Rigidbody>()) body->SetIsKinematic(on);
}

// The vehicle must not be empty: both callers test it first. It stays frozen until someone calls
// SetKinematic with false, so each caller queues that release straight afterwards.
void HoldAt(const Self::GO& vehicle, const Transform& point) {
  vehicle->transform().SetPositionAndRotation(point.position(), point.rotation());
  SetKinematic(vehicle, true);
}

// A tank counts as armed even when EnableWeapon is off. A car without a CarHandler does not.
bool Armed(const Self::GO& car) {
  if (!car) return false;
  auto handler = car->GetComponent<CarHandler>();
  return handler && (handler->EnableWeapon || handler->TankBool);
}

// A copy of the ramp `ahead` of `from`, looking along it, gone after a while.
GameObject* PlaceRamp(const GameObject& prefab, const Transform& from) {
  // The same vector gives both the offset and the facing. A car at (0, 0, 0) looking along (0, 0,
  // 1) gets its ramp at (0, 0, 10), turned the same way.
  const Vector3 forward = from.forward();
  GameObject& ramp = Instantiate(prefab, from.position() + forward * kRampAhead, Quaternion::LookRotation(forward));
  ramp.SetActive(true);
  // Queues the removal at creation, so no later call is needed to clear the ramp.
  Destroy(ramp, kRampLifetime);
  return &ramp;
}

}  // namespace

// ResetKinematics and ResetKinematicsParking are also requested by these strings through Invoke,
// so the names here and there must stay equal.
void Self::ReflectDrivingChallenges(Builder& t) {
  t.Op("EndMegaRamp", &Self::EndMegaRamp);
  t.Op("EndCarParking", &Self::EndCarParking);
  t.Op("MegaRampResetPosition", &Self::MegaRampResetPosition);
  t.Op("JungleStuntResetPosition", &Self::JungleStuntResetPosition);
  t.Op("ResetKinematics", &Self::ResetKinematics);
  t.Op("JungleStuntResetKinematics", &Self::JungleStuntResetKinematics);
  t.Op("CarParkingResetPosition", &Self::CarParkingResetPosition);
  t.Op("ResetKinematicsParking", &Self::ResetKinematicsParking);
  t.Op("StartTankMission", &Self::StartTankMission);
  t.Op("SpawnRamp", &Self::SpawnRamp);
  t.Op("SpawnRampBike", &Self::SpawnRampBike);
  t.Op("ResetCar", &Self::ResetCar);
}

// The tests all come before the first change, so a refused call leaves the challenge running with
// its panels as they were.
void Self::EndMegaRamp() {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui) return Log::Error("EndMegaRamp: RQ_HeroUIManager.instance is NULL");
  if (MegaRamps.empty()) return Log::Error("EndMegaRamp: MegaRamps array is NULL");
  // With 3 ramps, 0 to 2 pass. The subscript below depends on this test.
  if (MegaRampCount < 0 || MegaRampCount >= static_cast<int>(MegaRamps.size()))
    return Log::Error("EndMegaRamp: MegaRampCount index is out of range");
  HideCarView(*ui);
  Show(MegaRamps[static_cast<std::size_t>(MegaRampCount)], false);
  if (RampSpawnVehicle) Destroy(*RampSpawnVehicle);  // gone at the end of the frame
  RestoreRide(true, true);
  MegaRampBool = false;
  Show(MegaRampSuccessPannel, false);
  Show(MegaRampSkipButton, false);
  Show(MegaRampResetButton, false);
  Show(MegaRampFailPannel, false);
  ShowMinimapParent();
  if (RampSpawnVehicle)
    if (auto finish = RampSpawnVehicle->GetComponent<FinishPointHandler>()) Show(finish->FinishPointCamera, false);
  ShowAdd();
}

// Closes the level and then brings back whatever the player was using before it. It is driven by
// the ride flags, which parking leaves set. Unlike EndMegaRamp it carries on without the UI
// manager and skips the car parts.
void Self::EndCarParking() {
  auto ui = RQ_HeroUIManager::instance;
  if (ui) HideCarView(*ui);
  GO level;
  if (!CarParking.empty()) {
    const int last = static_cast<int>(CarParking.size()) - 1;
    // Clamped instead of refused: with 5 levels, 7 becomes 4 and -1 becomes 0. The empty test
    // above is needed because clamp requires its lower bound not to exceed the upper.
    level = CarParking[static_cast<std::size_t>(std::clamp(CarParkingCount, 0, last))];
    Show(level, false);
  }
  if (CarParkingSpawnVehicle) {
    Destroy(*CarParkingSpawnVehicle);
    // Emptied at once, so that a kinematic release still waiting finds no vehicle.
    CarParkingSpawnVehicle = {};
  }
  // The chain restores one ride, the first whose flag is set. The bike and car are tested
  // separately below it.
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
    // The two flags are resolved in the order bull, robot, dino, so the canvas and the instance
    // are picked alike. With SpwanRobotBool alone, `robot` is true and both choices are the
    // robot's.
    const bool bull = BuffaloSpawnBool, robot = !bull && SpwanRobotBool;
    Show(SelectedPlayer, true);
    Show(bull ? BuffaloCanvas : robot ? RobotCanvas : DinoCanvas, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
    Show(bull ? InstantiatedBuffalo : robot ? InstantiatedRobot : InstantiatedDino, true);
  } else if (BoatSpawnBool) {
    Show(BoatExitButton, true);
    Show(InstantiatedBoat, true);
    // The boat borrows the car camera and canvas, which were hidden at the top, so they have to be
    // switched on again and aimed at the boat.
    if (ui && ui->CPC_Camera) {
      ShowCarCameraOn(InstantiatedBoat);
      Show(ui->CPC_Canvas, true);
    }
  } else if (CrocodileSpawnBool) {
    Show(PlayerCanvas, true);
    Show(CrocodileCanvas, true);
    Show(CrocodileCamera, true);
    Show(InstantiatedCrocodile, true);
  }
  if (RidesBike()) {
    Show(MotorbikePrefab, true);
    Show(MotorCycleCanvas, true);
    ShowCamera(*this, true);
  }
  if (HelicopterSpawnBool) {
    Show(InstantiatedHelicopter, true);
    Show(HelicopterCamera, true);
    Show(HelicopterCanvas, true);
  }
  if (ui && ui->LastInstantiatedTrafficCarModel) {
    GO car = ui->LastInstantiatedTrafficCarModel;
    auto handler = car->GetComponent<CarHandler>();
    // A tank is restored even when EnterCarBool is false. For an ordinary car the flag must be
    // set.
    if (ui->EnterCarBool || (handler && handler->TankBool)) {
      Show(car, true);
      ShowCarCameraOn(car);
      Show(ui->CPC_Canvas, true);
      Show(ui->CPCCarExitButton, true);
      if (Armed(car)) Show(CarShootingButton, true);
    }
  }
  // Without a UI manager the hero's view is restored regardless, and OnFoot is not consulted, so
  // the player always gets a view back.
  if (!ui || OnFoot()) {
    Show(SelectedPlayer, true);
    Show(PlayerCanvas, true);
    ShowCamera(*this, true);
  }
  CarParkingBool = false;
  for (const GO& panel : {CarParkingPannel, CarParkingSuccessPannel, CarParkingSkipButton, CarParkingResetButton,
                          CarParkingFailPannel})
    Show(panel, false);
  ShowMinimapParent();
  // The level has been hidden by now, so the search passes true to reach inactive children as
  // well.
  if (level)
    for (const Ref<FinishPointHandler>& finish : level->GetComponentsInChildren<FinishPointHandler>(true))
      Show(finish->FinishPointCamera, false);
}

// The hold lasts 0.2: the vehicle is placed and frozen, then ResetKinematics hands it back to
// physics.
void Self::MegaRampResetPosition() {
  if (!RampSpawnVehicle || !MegaRampVehiclePoint) return;
  HoldAt(RampSpawnVehicle, *MegaRampVehiclePoint);
  Invoke("ResetKinematics", kKinematicHold);
}

// Shares the ramp's vehicle and point, so its release also runs through ResetKinematics.
void Self::JungleStuntResetPosition() { MegaRampResetPosition(); }

void Self::ResetKinematics() { SetKinematic(RampSpawnVehicle, false); }

void Self::JungleStuntResetKinematics() { SetKinematic(RampSpawnVehicle, false); }

void Self::CarParkingResetPosition() {
  // Strict where EndCarParking clamps: an index without a point leaves the car where it is, and it
  // is not frozen either.
  if (!CarParkingSpawnVehicle || CarParkingCount < 0 ||
      CarParkingCount >= static_cast<int>(CarParkingVehiclePoints.size()))
    return;
  const Ref<Transform>& point = CarParkingVehiclePoints[static_cast<std::size_t>(CarParkingCount)];
  if (!point) return;
  HoldAt(CarParkingSpawnVehicle, *point);
  Invoke("ResetKinematicsParking", kKinematicHold);
}

// If parking ended during the hold, the handle is already empty and this does nothing.
void Self::ResetKinematicsParking() { SetKinematic(CarParkingSpawnVehicle, false); }

// Can be started repeatedly. The mission's earlier vehicles are removed first, then new copies are
// placed and the player's current car is moved to the start point.
void Self::StartTankMission() {
  auto ui = RQ_HeroUIManager::instance;
  Show(TankMission, true);
  if (ui) {
    Show(ui->CPC_Canvas, true);
    if (ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(true);
  }
  // The player's own car may be the last mission vehicle: it stays.
  GO playerCar = ui ? ui->LastInstantiatedTrafficCarModel : GO{};
  // Has to run before TankMissionSpawnVehicle is overwritten below, while the handle still names
  // the previous vehicle.
  if (TankMissionSpawnVehicle && TankMissionSpawnVehicle != playerCar) Destroy(*TankMissionSpawnVehicle);
  // One set of copies: a second start replaces the first.
  for (const GO& copy : InstantiatedTankMissionVehicles)
    if (copy) Destroy(*copy);
  InstantiatedTankMissionVehicles.clear();
  for (std::size_t i = 0; i < TankMissionVehicles.size(); ++i) {
    // Vehicles and points are paired by index. With 4 vehicles and 3 points the fourth is skipped,
    // and an empty entry in either list drops its own pair without shifting the others.
    if (!TankMissionVehicles[i] || i >= TankMissionVehiclePoints.size() || !TankMissionVehiclePoints[i]) continue;
    const Transform& point = *TankMissionVehiclePoints[i];
    GameObject& copy = Instantiate(*TankMissionVehicles[i], point.position(), point.rotation());
    copy.SetActive(true);
    InstantiatedTankMissionVehicles.emplace_back(copy);
  }
  TankMissionSpawnVehicle = playerCar;
  if (TankMissionSpawnVehicle && TankMissionSpwanPoint)
    TankMissionSpawnVehicle->transform().SetPositionAndRotation(TankMissionSpwanPoint->position(),
                                                                TankMissionSpwanPoint->rotation());
  TankMissionBool = true;
  if (ui) Show(ui->CPCCarExitButton, false);
  Show(CarShootingButton, true);
}

void Self::SpawnRamp() {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui) return Log::Error("SpawnRamp FAILED: RQ_HeroUIManager.instance is NULL");
  if (!ui->CurrentCpcCar) return Log::Error("SpawnRamp FAILED: CurrentCpcCar is NULL");
  if (!rampPrefab) return Log::Error("SpawnRamp FAILED: rampPrefab is NULL");
  // Comes after the tests, so a refused call keeps the ramp that is standing. SpawnRampBike uses
  // the same field, so a new ramp for either vehicle replaces the last one.
  if (currentRamp) Destroy(*currentRamp);
  currentRamp = {};
  GameObject* ramp = PlaceRamp(*rampPrefab, ui->CurrentCpcCar->transform());
  currentRamp = ramp ? GO(*ramp) : GO{};
}

void Self::SpawnRampBike() {
  // Here the old ramp goes first, even if the call then ends at one of the tests below.
  if (currentRamp) Destroy(*currentRamp);
  currentRamp = {};
  if (!MotorbikePrefab) return Log::Error("SpawnRampBike: MotorbikePrefab is null.");
  if (!rampPrefab) return Log::Error("SpawnRampBike: rampPrefab is null.");
  GameObject* ramp = PlaceRamp(*rampPrefab, MotorbikePrefab->transform());
  if (!ramp) return Log::Error("SpawnRampBike: Failed to instantiate rampPrefab.");
  currentRamp = GO(*ramp);
  Log::Info("SpawnRampBike: Ramp spawned safely.");
}

void Self::ResetCar() {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui) return Log::Error("ResetCar: UI Manager is null, cannot reset car.");
  if (!ui->CurrentCpcCar) return Log::Error("ResetCar: CurrentCpcCar is null, cannot reset car.");
  Transform& car = ui->CurrentCpcCar->transform();
  const Transform& self = transform();
  try {
    // Zero pitch and roll set the car on its wheels. The heading comes from this handler's
    // transform, not from the car: with a handler yaw of 90 the car ends at (0, 90, 0).
    car.SetRotation(Quaternion::Euler(0, self.eulerAngles().y, 0));
  } catch (const std::exception&) {
    Log::Error("ResetCar: Failed to set rotation.");
  }
  // A separate try, so the move is still attempted when setting the rotation has thrown.
  try {
    // The offset is in world axes and does not turn with the handler. From (10, 0, 5) the car goes
    // to (12, 4, 7), above the ground and beside the handler, and drops from there.
    car.SetPosition(self.position() + Vector3(2, 4, 2));
  } catch (const std::exception&) {
    Log::Error("ResetCar: Failed to set position.");
  }
  Log::Info("ResetCar: Completed safely.");
}
