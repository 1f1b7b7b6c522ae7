/*
 * Enabling asks the advert manager for the medium banner and disabling hides it; without a manager
 * both do nothing.
 */
#include "services/ads/ShowMediumBanner.h"

#include "services/ads/Ads_Manager.h"

void ShowMediumBanner::OnEnable() {
  if (Ads_Manager::Instance) Ads_Manager::Instance->ShowMediumBanner();
}

void ShowMediumBanner::OnDisable() {
  if (Ads_Manager::Instance) Ads_Manager::Instance->HideMediumBanner();
}
