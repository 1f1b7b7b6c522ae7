/*
 * Assigns start values to statics owned by several classes, since statics outlive the engine that
 * changed them. A new static of this kind needs a line here, or its last value carries over into
 * the next engine.
 */
#include "shell/GameStatics.h"

#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "shell/Constant.h"
#include "shell/MobileQualityManager.h"
#include "shell/Ram3LevelToggle.h"
#include "shell/toolkit/qvTime.h"

namespace game {

void ResetStatics() {
  com::tarvel::games::qvTime::UseUnscaledTime = false;

  Ads_Manager::adsStatus = AdType::NoAds;
  Ads_Manager::firstOpen = true;
  Ads_Manager::firstOpenSecond = true;
  Ads_Manager::OppenApp_Not_Shown = false;
  Ads_Manager::smallBannerStatus = AdLoadingStatus::NotLoaded;
  Ads_Manager::iAdStatus = AdLoadingStatus::NotLoaded;
  Ads_Manager::isSmallBannerLoaded = false;
  // A default delegate replaces the old one, so no reward callback from an earlier engine stays
  // attached.
  Ads_Manager::NotifyReward = RewardUserDelegate();
  Ads_Manager::TimeForAppOpenAds = {};

  Ram3LevelToggle::DetectedRamMB = 0;
  Ram3LevelToggle::CurrentTier = 0;
  Ram3LevelToggle::CurrentPresetIndex = 0;
  MobileQualityManager::DetectedRamMB = 0;

  Constant::logDesignEvents = false;
  HLT_AdIDs::IfUseInterinsidegameplay = true;
  HLT_AdIDs::EnableAdmobInterBeforeGP = true;
}

}  // namespace game
