/*
 * Registers the weapon operations by name; all eleven handlers have empty bodies, so calling one
 * leaves the hero's state unchanged.
 */
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectWeapons(Builder& t) {
  t.Op("UnequipWeapon", &Self::UnequipWeapon);
  t.Op("Unequip", &Self::Unequip);
  // The string is the key callers bind by, so its spelling must stay even if the method is
  // renamed.
  t.Op("UnquipWeapons_Reference", &Self::UnquipWeapons_Reference);
  t.Op("Gun_AimCamera", &Self::Gun_AimCamera);
  t.Op("ResetCameraAfterGun", &Self::ResetCameraAfterGun);
  t.Op("CloseWheel", &Self::CloseWheel);
  t.Op("ResetAfterUnequip", &Self::ResetAfterUnequip);
  // This and WeaponDisable have their bodies inline in the header.
  t.Op("WeaponEnable", &Self::WeaponEnable);
  t.Op("WeaponDisable", &Self::WeaponDisable);
  t.Op("EquipGunGeneric", &Self::EquipGunGeneric);
  t.Op("Equip_Gun", &Self::Equip_Gun);
}

void Self::UnequipWeapon() {}
void Self::Unequip() {}
void Self::UnquipWeapons_Reference() {}
void Self::Gun_AimCamera() {}
void Self::ResetCameraAfterGun() {}
void Self::CloseWheel() {}
void Self::ResetAfterUnequip() {}
void Self::EquipGunGeneric(int num) {}
void Self::Equip_Gun(int num) {}
