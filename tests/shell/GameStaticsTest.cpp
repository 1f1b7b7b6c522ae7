// The game's statics start afresh with every engine: nothing of an earlier run or test carries over.
#include <gtest/gtest.h>

#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "shell/Constant.h"
#include "shell/MobileQualityManager.h"
#include "shell/Ram3LevelToggle.h"
#include "shell/toolkit/qvTime.h"
#include "support/TestEngine.h"

namespace {

// Every value set in the first engine differs from the one expected afterwards, so a static that
// is not reset makes a check fail. A new static belongs in both halves, with a first value unlike
// its start value.
TEST(GameStatics, ANewEngineStartsThemAtTheirStartValues) {
  using com::tarvel::games::qvTime;
  {
    engine::testing::TestEngine earlier;
    qvTime::UseUnscaledTime = true;
    Ads_Manager::adsStatus = AdType::Ads;
    Ads_Manager::firstOpen = Ads_Manager::firstOpenSecond = false;
    Ads_Manager::OppenApp_Not_Shown = Ads_Manager::isSmallBannerLoaded = true;
    Ads_Manager::smallBannerStatus = Ads_Manager::iAdStatus = AdLoadingStatus::Loaded;
    // Holds a callable, even an empty one, so that the later check for an unset delegate means
    // something.
    Ads_Manager::NotifyReward = RewardUserDelegate([] {});
    Ads_Manager::TimeForAppOpenAds = engine::DateTime(2025, 1, 1, 0, 0, 0);
    Ram3LevelToggle::DetectedRamMB = MobileQualityManager::DetectedRamMB = 3000;
    Ram3LevelToggle::CurrentTier = Ram3LevelToggle::CurrentPresetIndex = 2;
    Constant::logDesignEvents = true;
    HLT_AdIDs::IfUseInterinsidegameplay = HLT_AdIDs::EnableAdmobInterBeforeGP = false;
  }
  // Created after the earlier engine has been destroyed at the end of its scope. The checks follow
  // without a step, so the start values must be in place as soon as this engine exists.
  engine::testing::TestEngine next;
  EXPECT_FALSE(qvTime::UseUnscaledTime);
  EXPECT_EQ(Ads_Manager::adsStatus, AdType::NoAds);
  EXPECT_TRUE(Ads_Manager::firstOpen && Ads_Manager::firstOpenSecond);
  // The negated "or" demands that both flags are false.
  EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown || Ads_Manager::isSmallBannerLoaded);
  EXPECT_EQ(Ads_Manager::smallBannerStatus, AdLoadingStatus::NotLoaded);
  EXPECT_EQ(Ads_Manager::iAdStatus, AdLoadingStatus::NotLoaded);
  EXPECT_FALSE(Ads_Manager::NotifyReward);
  EXPECT_EQ(Ads_Manager::TimeForAppOpenAds, engine::DateTime());
  // The sums check two numbers at once: with no negative values, a total of 0 means both are 0.
  EXPECT_EQ(Ram3LevelToggle::DetectedRamMB + MobileQualityManager::DetectedRamMB, 0);
  EXPECT_EQ(Ram3LevelToggle::CurrentTier + Ram3LevelToggle::CurrentPresetIndex, 0);
  EXPECT_FALSE(Constant::logDesignEvents);
  EXPECT_TRUE(HLT_AdIDs::IfUseInterinsidegameplay && HLT_AdIDs::EnableAdmobInterBeforeGP);
}

}  // namespace
