// Advertising manager: lifetime and the public entry points.
#include "services/ads/Ads_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::Ref<Ads_Manager> Ads_Manager::Instance;

void Ads_Manager::Reflect(engine::TypeBuilder<Ads_Manager>& t) {
  t.Op("ShowSelectionScreenAdsInSequence", &Ads_Manager::ShowSelectionScreenAdsInSequence)
      .Op("ShowGameplayAdsInSequence", &Ads_Manager::ShowGameplayAdsInSequence)
      .Op("LoadInterstitial", &Ads_Manager::LoadInterstitial)
      .Op("ShowInterstitial", &Ads_Manager::ShowInterstitial)
      .Op("LoadAdmobInterstitial", &Ads_Manager::LoadAdmobInterstitial)
      .Op("ShowAdmobInterstitial", &Ads_Manager::ShowAdmobInterstitial)
      .Op("ShowSmallBanner", &Ads_Manager::ShowSmallBanner)
      .Op("ShowSmallBanner2", &Ads_Manager::ShowSmallBanner2)
      .Op("HideSmallBanner", &Ads_Manager::HideSmallBanner)
      .Op("HideSmallBanner2", &Ads_Manager::HideSmallBanner2)
      .Op("LoadMediumBanner", &Ads_Manager::LoadMediumBanner)
      .Op("ShowMediumBanner", &Ads_Manager::ShowMediumBanner)
      .Op("HideMediumBanner", &Ads_Manager::HideMediumBanner)
      .Op("HideAdmobSmallBanner", &Ads_Manager::HideAdmobSmallBanner);
}

void Ads_Manager::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void Ads_Manager::Start() {}

void Ads_Manager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void Ads_Manager::ShowSelectionScreenAdsInSequence() {}
void Ads_Manager::ShowGameplayAdsInSequence() {}
void Ads_Manager::ShowRewardedAdsInSequence(RewardUserDelegate reward) {}
void Ads_Manager::LoadInterstitial() {}
void Ads_Manager::ShowInterstitial() {}
void Ads_Manager::LoadAdmobInterstitial() {}
void Ads_Manager::ShowAdmobInterstitial() {}
void Ads_Manager::ShowRewardedVideo(RewardUserDelegate reward) {}
void Ads_Manager::ShowSmallBanner() {}
void Ads_Manager::ShowSmallBanner2() {}
void Ads_Manager::HideSmallBanner() {}
void Ads_Manager::HideSmallBanner2() {}
void Ads_Manager::LoadMediumBanner() {}
void Ads_Manager::ShowMediumBanner() {}
void Ads_Manager::HideMediumBanner() {}
void Ads_Manager::HideAdmobSmallBanner() {}
