#pragma once
// The advertising manager: one component over both ad networks, created in the first scene
// and kept for the whole run. Callers reach it through Instance and test that it exists.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "services/ads/HLT_AdIDs.h"
#include "services/ads/RewardUserDelegate.h"

class Ads_Manager : public engine::Behaviour {
  ENGINE_COMPONENT(Ads_Manager, engine::Behaviour)
 public:
  static engine::Ref<Ads_Manager> Instance;

  // Sequencer cursors and settings other subsystems touch.
  int selectionAdIndex = 0;           // the menu resets it to 0 at each start
  int gameplayAdIndex = 0;
  int rewardedAdIndex = 0;
  std::int64_t idle_ad_time = 60;     // seconds between idle gameplay adverts

  // Sequencer.
  void ShowSelectionScreenAdsInSequence();
  void ShowGameplayAdsInSequence();
  void ShowRewardedAdsInSequence(RewardUserDelegate reward);

  // Interstitials.
  void LoadInterstitial();
  void ShowInterstitial();
  void LoadAdmobInterstitial();
  void ShowAdmobInterstitial();

  // Rewarded video (second network, falling back to the first).
  void ShowRewardedVideo(RewardUserDelegate reward);

  // Banners.
  void ShowSmallBanner();
  void ShowSmallBanner2();
  void HideSmallBanner();
  void HideSmallBanner2();
  void LoadMediumBanner();
  void ShowMediumBanner();
  void HideMediumBanner();
  void HideAdmobSmallBanner();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<Ads_Manager>& t);
};
