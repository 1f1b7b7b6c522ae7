#pragma once
// The toolkit's AI head tracking: the kit's, as is.
#include "kits/character/AIHeadTrack.h"

namespace com::tarvel::games {

class qvAIHeadtrack : public kit::chr::AIHeadTrack {
  ENGINE_COMPONENT(qvAIHeadtrack, kit::chr::AIHeadTrack)
};

}  // namespace com::tarvel::games
