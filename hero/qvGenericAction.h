#pragma once
#include "kits/character/GenericAction.h"

namespace com::tarvel::games {

// The hero's trigger actions. The package's CheckForTriggerAction is already the hero's: the
// nearest trigger goes on offer, validated and entered with the hero, the one left behind hears
// its exit, then its input is checked. So this slot adds nothing of its own.
class qvGenericAction : public kit::chr::GenericTriggerAction {
  ENGINE_COMPONENT(qvGenericAction, kit::chr::GenericTriggerAction)
};

}  // namespace com::tarvel::games
