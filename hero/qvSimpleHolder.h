#pragma once
#include "kits/character/SimpleWeaponHolder.h"

namespace com::tarvel::games {

// The hero's weapon holder. Showing and hiding the objects (SetActiveHolder, SetActiveWeapon) is
// the package's, events and all.
class qvSimpleHolder : public kit::chr::SimpleWeaponHolder {
  ENGINE_COMPONENT(qvSimpleHolder, kit::chr::SimpleWeaponHolder)
 public:
  qvSimpleHolder() { equipOnStart = true; }
  // On purpose unlike the package: equips through it (events and all) only when equipOnStart is
  // set, and otherwise leaves the objects as the scene has them instead of putting the weapon away.
  void Start() override;
  // On purpose unlike the package: draw and put away silently, raising no holder or weapon event.
  void EquipWeaponImmediatly() override;
  void UnequipWeaponImmediatly() override;

 private:
  void Draw(bool drawn);
};

}  // namespace com::tarvel::games
