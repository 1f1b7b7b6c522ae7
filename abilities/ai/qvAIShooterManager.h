#pragma once
// The toolkit's AI shooter manager: the guns are the ones held in the hands, and the character's
// own tag is always among the tags its shots ignore.
#include "kits/character/AIShooterManager.h"

namespace com::tarvel::games {

class qvAIShooterManager : public kit::chr::AIShooterManager {
  ENGINE_COMPONENT(qvAIShooterManager, kit::chr::AIShooterManager)
 public:
  void Init() override;
};

}  // namespace com::tarvel::games
