#pragma once
#include "kits/character/GenericAction.h"

namespace com::tarvel::games {

class qvGenericAction : public kit::chr::GenericTriggerAction {
  ENGINE_COMPONENT(qvGenericAction, kit::chr::GenericTriggerAction)
 public:
  // The nearest trigger becomes the one on offer (validated and entered with the hero), then
  // its input is checked.
  void CheckForTriggerAction() override;
};

}  // namespace com::tarvel::games
