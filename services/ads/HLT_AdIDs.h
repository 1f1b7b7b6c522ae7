#pragma once
// Static advertising switches read by the callers of the advertising manager.
#include <string>
#include <vector>

struct HLT_AdIDs {
  // Missions, the mission UI and the hero's pause and weapon paths call ShowInterstitial only while set.
  static inline bool IfUseInterinsidegameplay = true;
  // The main menu calls ShowAdmobInterstitial on its main-panel and scene-loading paths only while set.
  static inline bool EnableAdmobInterBeforeGP = true;
};
