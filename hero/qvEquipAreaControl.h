#pragma once
// Keeps an item in one slot of its equip area: picking it into a slot empties the others.
#include "kits/character/Inventory.h"

namespace com::tarvel::games {

class qvEquipAreaControl : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvEquipAreaControl, kit::chr::Behaviour)
 public:
  engine::Ref<kit::chr::EquipArea> area;
  void Start() override;
  void OnOpen(bool open) {}
  void OnPickUpItemCallBack(kit::chr::EquipArea& equipArea, kit::chr::EquipSlot& slot);
};

}  // namespace com::tarvel::games
