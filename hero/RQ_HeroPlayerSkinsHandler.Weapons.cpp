// Guns: equipping one (or its unlock offer while it is locked) switches to the shooting controls
// and, a second later, the camera over the shoulder; putting it away brings the melee set back.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonController.h"
#include "kits/character/ItemManager.h"
#include "kits/outline/Outline.h"
#include "kits/vin/VirtualInput.h"
#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"

using Self = RQ_HeroPlayerSkinsHandler;

namespace {

void Show(const Self::GO& object, bool on) {
  if (object) object->SetActive(on);
}

void OutlineOff(const engine::Ref<RQ_CharacterController>& hero) {
  if (!hero || !hero->currentTarget) return;
  if (auto outline = hero->currentTarget->GetComponent<kit::outline::Outline>()) outline->SetEnabled(false);
}

// The reward-panel picture of each gun.
int GunSprite(int num) {
  switch (num) {
    case 10: return 0;
    case 11: return 1;
    case 12: return 2;
    case 15: return 3;
    case 16: return 4;
    default: return -1;
  }
}

}  // namespace

void Self::ReflectWeapons(Builder& t) {
  t.Op("EquipGunGeneric", &Self::EquipGunGeneric);
  t.Op("Equip_Gun", &Self::Equip_Gun);
  t.Op("UnequipWeapon", &Self::UnequipWeapon);
  t.Op("Unequip", &Self::Unequip);
  t.Op("UnquipWeapons_Reference", &Self::UnquipWeapons_Reference);
  t.Op("Gun_AimCamera", &Self::Gun_AimCamera);
  t.Op("ResetCameraAfterGun", &Self::ResetCameraAfterGun);
  t.Op("CloseWheel", &Self::CloseWheel);
  t.Op("ResetAfterUnequip", &Self::ResetAfterUnequip);
  t.Op("WeaponEnable", &Self::WeaponEnable);
  t.Op("WeaponDisable", &Self::WeaponDisable);
}

void Self::EquipGunGeneric(int num) { Equip_Gun(num); }

void Self::Equip_Gun(int num) { StartRoutine(EquipGunRoutine(num)); }

engine::Routine Self::EquipGunRoutine(int num) {
  if (num < 0 || num >= static_cast<int>(GunPrice.size())) {
    engine::Log::Warning("Equip_Gun: no gun " + std::to_string(num), this);
    co_return;
  }
  if (GunPrice[static_cast<std::size_t>(num)] != 0) {
    RewardCount = 7;
    Show(GunRewardPannel, true);
    GunCounter = num;
    if (const int sprite = GunSprite(num); sprite >= 0) GunImageCount = sprite;
    if (GunRewardImage && GunImageCount < static_cast<int>(GunRewardSprites.size()))
      GunRewardImage->sprite = GunRewardSprites[static_cast<std::size_t>(GunImageCount)];
    Invoke("ResetCameraRotation", 5);
  } else {
    co_await engine::WaitForSeconds{0.1f};
    OutlineOff(_SuperHeroController);
    if (itemManager) {
      UnequipWeapon();
      itemManager->AddItem({num, 1, true}, true);
      CloseWheel();
      if (crosshairImage) crosshairImage->gameObject().SetActive(false);
      Show(RopeImage, false);
      Show(UnequipWeapnsButton, true);
      if (_SuperHeroController)
        for (std::size_t i = 0; i < 2 && i < _SuperHeroController->guns.size(); ++i)
          Show(_SuperHeroController->guns[i], false);
    } else {
      engine::Log::Info("No item manager to equip a gun on " + gameObject().name(), this);
    }
    if (BottleShootingBool || DuckShootingBool) Show(UnequipWeapnsButton, false);
    Show(MotorCycleSpwanButton, false);
    if (_SuperHeroController) _SuperHeroController->VehicleFocus = true;
    EquipGunBool = true;
    GunBullets = true;
    Show(FlyButton, false);
    Show(PlayerMeleeControls, false);
    Show(PlayerShootingButtons, false);
    Show(PlayerShootingControls, true);
    OutlineOff(_SuperHeroController);
    Invoke("Gun_AimCamera", 1);
    Invoke("ResetCameraRotation", 5);
  }
  co_await engine::WaitForSeconds{0.1f};
  if (auto ads = Ads_Manager::Instance; ads && HLT_AdIDs::IfUseInterinsidegameplay) ads->ShowInterstitial();
}

void Self::UnequipWeapon() {
  if (!_SuperHeroController) return;
  if (itemManager) itemManager->UnequipCurrentEquipedItem(0, false);
  if (_MotorController) _MotorController->isStrafing = false;
  CloseWheel();
  OutlineOff(_SuperHeroController);
  const RQ_CharacterController& hero = *_SuperHeroController;
  const bool handsFree = !hero.PickVehicleBool && !hero.isStonePickedUp && !hero.PunchAttackBool;
  const bool driving = !_UIManager || _UIManager->EnterCarBool;
  Show(MotorCycleSpwanButton, !Flying && handsFree && !MotorbikeBool && !driving);
  if (crosshairImage) {
    crosshairImage->sprite = crosshairSprite;
    crosshairImage->color = engine::Color(0, 1, 0, 1);
  }
  Show(FlyButton, true);
  Show(UnequipWeapnsButton, false);
  Show(PlayerShootingButtons, false);
  if (_SuperHeroController->guns.size() > 1)
    for (std::size_t i = 0; i < 2; ++i) Show(_SuperHeroController->guns[i], false);
}

void Self::Unequip() {
  if (crosshairImage) crosshairImage->gameObject().SetActive(true);
  crosshairBool = false;
  Show(UnequipWeapnsButton, false);
  if (_SuperHeroController) _SuperHeroController->VehicleFocus = false;
  Show(PlayerMeleeControls, true);
  Show(PlayerShootingControls, false);
  Invoke("ResetCameraRotation", 0.1f);
  if (!Flying) {
    if (EquipGunBool) {
      EquipGunBool = false;
      GetDefaultCameraValues();
    }
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    GetDefaultCameraValues();
  } else if (EquipGunBool) {
    const engine::Vector3 offset(5, rotationOffSet.y, rotationOffSet.z);
    if (GorillaSpawnBool)
      PlayerCameraValues(5, 5, 5, 2, Lerp_height, offset, forward, 0.1f, Current_right);
    else
      PlayerCameraValues(2.5f, 2.5f, 2.5f, 1, Lerp_height, offset, forward, 0.1f, Current_right);
    EquipGunBool = false;
    kit::vin::SetButtonUp("X");
  }
  GunBullets = false;
  ResetAfterUnequip();
}

void Self::ResetAfterUnequip() {
  if (SelectedPlayer)
    if (auto animator = SelectedPlayer->GetComponent<engine::Animator>()) {
      for (const char* flag : {"IsAiming", "IsReloading", "IsEquipping", "IsStrafing"}) animator->SetBool(flag, false);
    }
  if (_MotorController) {
    _MotorController->LockMovement(false);
    _MotorController->ResetInputAnimatorParameters();
    _MotorController->isStrafing = false;
  }
  if (_qvThirdPersonMotor) _qvThirdPersonMotor->isSprinting = false;
  if (SelectedPlayer) {
    if (auto animator = SelectedPlayer->GetComponent<engine::Animator>()) animator->Update(0);
    if (auto input = SelectedPlayer->GetComponent<com::tarvel::games::qvShooterMeleeInput>())
      input->ResetShooterAnimations();
  }
}

void Self::UnquipWeapons_Reference() {
  UnequipWeapon();
  Unequip();
}

void Self::Gun_AimCamera() {
  if (_HeroCamera) _HeroCamera->checkHeightRadius = 2;
  const engine::Vector3 offset(5, rotationOffSet.y, rotationOffSet.z);
  if (GorillaSpawnBool)
    PlayerCameraValues(4, 4, 4, 3, 3, offset, forward, 0.3f, 0.3f);
  else
    PlayerCameraValues(2, 2, 2, 2, 2, offset, forward, 0.3f, 0.3f);
}

void Self::ResetCameraAfterGun() {
  if (!Flying) {
    if (_HeroCamera) _HeroCamera->checkHeightRadius = 1;
    GetDefaultCameraValues();
    return;
  }
  const engine::Vector3 offset(5, rotationOffSet.y, rotationOffSet.z);
  if (GorillaSpawnBool)
    PlayerCameraValues(1, 1, 1, 2, 1.5f, offset, forward, 0.1f, Current_right);
  else
    PlayerCameraValues(0.5f, 0.5f, 0.5f, 1, 0.65f, offset, forward, 0.1f, Current_right);
}

void Self::CloseWheel() {
  Show(weaponWheel, false);
  crosshairBool = true;
}
