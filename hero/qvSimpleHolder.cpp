/*
 * Swaps the holder and weapon objects so that one is active while the other is not, and records
 * which state holds.
 */
#include "hero/qvSimpleHolder.h"

namespace com::tarvel::games {

void qvSimpleHolder::Start() {
  engine::Behaviour::Start();
  // The qualified call bypasses the silent override below.
  if (equipOnStart) kit::chr::SimpleWeaponHolder::EquipWeaponImmediatly();
}

void qvSimpleHolder::EquipWeaponImmediatly() { Draw(true); }

void qvSimpleHolder::UnequipWeaponImmediatly() { Draw(false); }

// Either object may be unset; the equipped flag changes regardless.
void qvSimpleHolder::Draw(bool drawn) {
  if (holderObject) holderObject->SetActive(drawn);
  if (weaponObject) weaponObject->SetActive(!drawn);
  equipped_ = drawn;
}

}  // namespace com::tarvel::games
