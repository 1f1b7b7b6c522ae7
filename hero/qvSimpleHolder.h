#pragma once
#include "kits/character/SimpleWeaponHolder.h"

namespace com::tarvel::games {

class qvSimpleHolder : public kit::chr::SimpleWeaponHolder {
  ENGINE_COMPONENT(qvSimpleHolder, kit::chr::SimpleWeaponHolder)
 public:
  qvSimpleHolder() { equipOnStart = true; }
  void Start() override;
  void EquipWeaponImmediatly() override;
  void UnequipWeaponImmediatly() override;
  void SetActiveHolder(bool active) override;
  void SetActiveWeapon(bool active) override;
};

}  // namespace com::tarvel::games
