/*
 * Each enable asks for both small banners; without a manager, nothing is retried.
 */
#include "services/ads/EnableMEdiumBanner.h"

#include "services/ads/Ads_Manager.h"

void EnableMEdiumBanner::OnEnable() {
  if (!Ads_Manager::Instance) return;
  Ads_Manager::Instance->ShowSmallBanner();
  Ads_Manager::Instance->ShowSmallBanner2();
}
