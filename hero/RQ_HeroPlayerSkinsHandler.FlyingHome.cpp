// The rope button's camera and controls, the fly button (hidden for a while after some actions,
// pressing "Fly" for the flight) with its camera presets, and the home, where the hero only walks.
#include "engine/ui/Button.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonController.h"
#include "kits/vin/VirtualInput.h"

using Self = RQ_HeroPlayerSkinsHandler;

namespace {
void Show(const Self::GO& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void Self::ReflectFlyingHome(Builder& t) {
  t.Op("SetFlyingButton", &Self::SetFlyingButton);
  t.Op("FlyingButtonDelay", &Self::FlyingButtonDelay);
  t.Op("EnableFlyingButton", &Self::EnableFlyingButton);
  t.Op("DisableFlyManually", &Self::DisableFlyManually);
  t.Op("Down", &Self::Down);
  t.Op("EnableFlying", &Self::EnableFlying);
  t.Op("DisableFlying", &Self::DisableFlying);
  t.Op("EnableButtonSafe", &Self::EnableButtonSafe);
  t.Op("FlyingOne", &Self::FlyingOne);
  t.Op("FlyingTwo", &Self::FlyingTwo);
  t.Op("FlyingThree", &Self::FlyingThree);
  t.Op("ThrowRope", &Self::ThrowRope);
  t.Op("EnterHome", &Self::EnterHome);
  t.Op("EnterHomeWait", &Self::EnterHomeWait);
  t.Op("EnterHome_Exit", &Self::EnterHome_Exit);
}

void Self::SetFlyingButton(bool isEnable) {
  Show(FlyButton, false);
  if (!isEnable) return;
  // A newer call starts the 5 s again.
  if (flyButtonRoutine_) StopRoutine(flyButtonRoutine_);
  flyButtonRoutine_ = StartRoutine(FlyButtonRoutine());
}

engine::Routine Self::FlyButtonRoutine() {
  co_await engine::WaitForSeconds{5};
  Show(FlyButton, true);
}

void Self::FlyingButtonDelay() {
  Show(FlyButton, false);
  Invoke("EnableFlyingButton", 2);
}

void Self::EnableFlyingButton() { Show(FlyButton, true); }

void Self::DisableFlyManually() {
  kit::vin::SetButtonDown("Fly");
  Invoke("Down", 1.5f);
}

void Self::Down() { kit::vin::SetButtonUp("Fly"); }

void Self::EnableButtonSafe(const GO& obj) {
  if (!obj) return;
  if (auto button = obj->GetComponent<engine::Button>()) button->SetInteractable(true);
}

void Self::FlyingOne() {
  if (GorillaSpawnBool)
    PlayerCameraValues(2, 2, 2, 4.04f, 4.04f, rotationOffSet, forward, 1.0f, Current_right);
  else
    PlayerCameraValues(1, 1, 1, 2.04f, 2.04f, rotationOffSet, forward, 0.57f, Current_right);
  SpwanRobotBool = true;
  BuffaloSpawnBool = true;
}

void Self::FlyingTwo() {
  const engine::Vector3 offset(5, rotationOffSet.y, rotationOffSet.z);
  if (GorillaSpawnBool)
    PlayerCameraValues(3.5f, 7, 7, 1.5f, 1.5f, offset, forward, 0.1f, Current_right);
  else
    PlayerCameraValues(0.5f, 5, 5, 1, 0.65f, offset, forward, 0.1f, Current_right);
  SpwanRobotBool = true;
  BuffaloSpawnBool = true;
}

void Self::FlyingThree() { GetDefaultCameraValues(); }

void Self::ThrowRope() {
  for (const GO* o : {&MotorCycleSpwanButton, &PlayerAbilititesButton, &PlayerGunsButton, &MobileButton, &GorillaCanvas})
    Show(*o, false);
  PlayerCameraValues(3, 3, 3, 1, Lerp_height, engine::Vector3(5, rotationOffSet.y, rotationOffSet.z), forward, 0.1f,
                     0.1f);
  DisableAbilityIntraction();
  Flying = false;
}

void Self::EnterHome() { Invoke("EnterHomeWait", 0.5f); }

void Self::EnterHomeWait() {
  // Off whatever bike he rides: the spawned bike the way it is left, the toolkit motorcycle by its
  // own exit input (its rider gets off and the motorcycle reports the end).
  if (MotorbikeBool || RidesBike()) {
    kit::vin::SetButtonDown("ExitBike");
    kit::vin::SetButtonUp("ExitBike");
    if (MotorbikeBool || RidingSpawnedBike) ExitMotorCycle();
  }
  if (Flying) kit::vin::SetButtonDown("Fly");
  if (_UIManager && _UIManager->EnterCarBool) _UIManager->ExitCurrentVehicle();
  Show(ThirdPersonControls, false);
  Show(EnterHomeControls, true);
  if (_MotorController) {
    _MotorController->freeSpeed.walkByDefault = true;
    if (jumpHeightOutside_ < 0) jumpHeightOutside_ = _MotorController->jumpHeight;
  }
  if (_SuperHeroController) _SuperHeroController->StopSprint();
}

void Self::EnterHome_Exit() {
  Show(EnterHomeControls, false);
  Show(ThirdPersonControls, true);
  EnterHomeBool = false;
  if (_MotorController) {
    // Our motor's jump height is in metres: the hero gets back the jump he came in with.
    if (jumpHeightOutside_ >= 0) _MotorController->jumpHeight = jumpHeightOutside_;
    _MotorController->freeSpeed.walkByDefault = false;
  }
  jumpHeightOutside_ = -1;
}
