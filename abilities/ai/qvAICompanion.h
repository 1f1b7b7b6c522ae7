#pragma once
// The toolkit's AI companion: the kit's follower, as is.
#include "kits/character/AICompanion.h"

namespace com::tarvel::games {

class qvAICompanion : public kit::chr::AICompanion {
  ENGINE_COMPONENT(qvAICompanion, kit::chr::AICompanion)
};

}  // namespace com::tarvel::games
