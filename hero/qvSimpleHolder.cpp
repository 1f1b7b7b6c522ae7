#include "hero/qvSimpleHolder.h"

namespace com::tarvel::games {

void qvSimpleHolder::Start() {
  engine::Behaviour::Start();
  if (equipOnStart) kit::chr::SimpleWeaponHolder::EquipWeaponImmediatly();
}

void qvSimpleHolder::EquipWeaponImmediatly() {
  if (holderObject) holderObject->SetActive(true);
  if (weaponObject) weaponObject->SetActive(false);
  equipped_ = true;
}

void qvSimpleHolder::UnequipWeaponImmediatly() {
  if (holderObject) holderObject->SetActive(false);
  if (weaponObject) weaponObject->SetActive(true);
  equipped_ = false;
}

void qvSimpleHolder::SetActiveHolder(bool active) {
  if (holderObject) holderObject->SetActive(active);
  (active ? onEnableHolder : onDisableHolder).Invoke();
}

void qvSimpleHolder::SetActiveWeapon(bool active) {
  if (weaponObject) weaponObject->SetActive(active);
  (active ? onEnableWeapon : onDisableWeapon).Invoke();
}

}  // namespace com::tarvel::games
