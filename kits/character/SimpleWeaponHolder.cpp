/*
 * Swaps two objects so that one shows while the other hides. Equipping and unequipping both go
 * through SetActiveHolder and SetActiveWeapon, which raise their event even when the object is
 * unset or already in that state. Start puts the pair into one of the two states.
 */
#include "kits/character/SimpleWeaponHolder.h"

namespace kit::chr {

void SimpleWeaponHolder::Reflect(engine::TypeBuilder<SimpleWeaponHolder>& t) {
  t.Op("EquipWeaponImmediatly", &SimpleWeaponHolder::EquipWeaponImmediatly)
      .Op("UnequipWeaponImmediatly", &SimpleWeaponHolder::UnequipWeaponImmediatly)
      .Op("SetActiveHolder", &SimpleWeaponHolder::SetActiveHolder)
      .Op("SetActiveWeapon", &SimpleWeaponHolder::SetActiveWeapon);
}

void SimpleWeaponHolder::Start() {
  engine::Behaviour::Start();
  if (equipOnStart) EquipWeaponImmediatly();
  else UnequipWeaponImmediatly();
}

void SimpleWeaponHolder::EquipWeaponImmediatly() {
  SetActiveHolder(true);
  SetActiveWeapon(false);
  // Set last, so listeners of the two events still read the old isEquipped().
  equipped_ = true;
}

void SimpleWeaponHolder::UnequipWeaponImmediatly() {
  SetActiveHolder(false);
  SetActiveWeapon(true);
  equipped_ = false;
}

void SimpleWeaponHolder::SetActiveHolder(bool active) {
  if (holderObject) holderObject->SetActive(active);
  (active ? onEnableHolder : onDisableHolder).Invoke();
}

void SimpleWeaponHolder::SetActiveWeapon(bool active) {
  if (weaponObject) weaponObject->SetActive(active);
  (active ? onEnableWeapon : onDisableWeapon).Invoke();
}

}  // namespace kit::chr
