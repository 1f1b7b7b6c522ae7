// Advertising manager: the two small banners and the medium banner of the second network, and
// the first network's small banner. Banner events of the second network come through one event
// set for every banner unit, so each handler acts only on its own unit's events.
#include "engine/core/Log.h"
#include "services/ads/Ads_Manager.Internal.h"

using namespace ads_detail;
using engine::Log;

namespace {

constexpr float kSmallBannerWidth = 300;

}  // namespace

// ---- Second network ----

void Ads_Manager::LoadSmallBanner() {
  // Nothing here asks for display; that follows from the loaded event, which calls
  // ShowSmallBanner.
  Log::Info("Quillmarks >> Loading Applovin Small Banner");
  kit::adsB::Sdk::CreateBanner(LovinBanner, _BannerPosition);
  kit::adsB::Sdk::SetBannerExtraParameter(LovinBanner, "adaptive_banner", "false");
  kit::adsB::Sdk::SetBannerWidth(LovinBanner, kSmallBannerWidth);
}

void Ads_Manager::LoadSmallBanner2() {
  Log::Info("Quillmarks >> Loading Applovin Small Banner 2");
  kit::adsB::Sdk::CreateBanner(LovinBanner2, _BannerPosition2);
  kit::adsB::Sdk::SetBannerExtraParameter(LovinBanner2, "adaptive_banner", "false");
  kit::adsB::Sdk::SetBannerWidth(LovinBanner2, kSmallBannerWidth);
}

void Ads_Manager::LoadMediumBanner() {
  Log::Info("Quillmarks >> Loading Applovin Medium Banner");
  kit::adsB::Sdk::CreateMRec(LovinMRec, kit::adsB::AdViewPosition::BottomLeft);
}

void Ads_Manager::InitializeSmallBanner() {
  auto& e = kit::adsB::Sdk::Banner;
  Register(e.loaded, Guard(&Ads_Manager::OnBannerAdLoadedEvent));
  Register(e.loadFailed, Guard(&Ads_Manager::OnBannerAdFailedEvent));
  Register(e.clicked, Guard(&Ads_Manager::OnBannerAdClickedEvent));
  // Registered once, however often this runs.
  if (bannerRevenueHandler_) e.revenuePaid.Remove(bannerRevenueHandler_);
  // The number marks that a handler is in place. On a repeat call the old handler has just been
  // removed, so one payment is not reported twice.
  bannerRevenueHandler_ = e.revenuePaid.Add(Guard(&Ads_Manager::OnAdRevenuePaidEventBanner1));
  // The clean-up closure keeps its own copy of the number, since the field changes when this runs
  // again.
  int id = bannerRevenueHandler_;
  unregister_.push_back([&e, id] { e.revenuePaid.Remove(id); });
}

void Ads_Manager::InitializeSmallBanner2() {
  auto& e = kit::adsB::Sdk::Banner;
  Register(e.loaded, Guard(&Ads_Manager::OnBannerAdLoadedEvent2));
  Register(e.loadFailed, Guard(&Ads_Manager::OnBannerAdFailedEvent2));
  Register(e.clicked, Guard(&Ads_Manager::OnBannerAdClickedEvent2));
  // Both banners listen on the same event, so banner 2 keeps its own handler number and removes
  // just that one.
  if (banner2RevenueHandler_) e.revenuePaid.Remove(banner2RevenueHandler_);
  banner2RevenueHandler_ = e.revenuePaid.Add(Guard(&Ads_Manager::OnAdRevenuePaidEventBanner2));
  int id = banner2RevenueHandler_;
  unregister_.push_back([&e, id] { e.revenuePaid.Remove(id); });
}

void Ads_Manager::InitializeMediumBanner() {
  auto& e = kit::adsB::Sdk::MRec;
  Register(e.loaded, Guard(&Ads_Manager::OnMRecAdLoadedEvent));
  Register(e.loadFailed, Guard(&Ads_Manager::OnMRecAdFailedEvent));
  Register(e.clicked, Guard(&Ads_Manager::OnMRecAdClickedEvent));
  Register(e.revenuePaid, Guard(&Ads_Manager::OnAdRevenuePaidEventBannerMRec));
}

// isBannerShowing means loaded, not on screen: the loaded event sets it, a failed load clears it,
// and hiding leaves it alone. That is why a banner hidden for an app-open advert can come back
// through here without a new load.
void Ads_Manager::ShowSmallBanner() {
  if (!need_banner || !Online() || !isBannerShowing) return;
  kit::adsB::Sdk::ShowBanner(LovinBanner);
  Log::Info("Quillmarks >> Showing Applovin Small Banner");
}

// Does nothing until banner 2 has loaded, so callers may ask for both banners without checking
// which is ready.
void Ads_Manager::ShowSmallBanner2() {
  if (!need_banner || !Online() || !isBanner2Showing) return;
  kit::adsB::Sdk::ShowBanner(LovinBanner2);
  Log::Info("Quillmarks >> Showing Applovin Small Banner 2");
}

void Ads_Manager::HideSmallBanner() {
  kit::adsB::Sdk::HideBanner(LovinBanner);
  Log::Info("Quillmarks >> Hiding Applovin Small Banner");
}

void Ads_Manager::HideSmallBanner2() {
  kit::adsB::Sdk::HideBanner(LovinBanner2);
  Log::Info("Quillmarks >> Hiding Applovin Small Banner 2");
}

// A call made before the medium banner has loaded is dropped, not remembered, so it must be made
// again after the load.
void Ads_Manager::ShowMediumBanner() {
  if (!need_mrec || !Online() || !isMRecShowing) return;
  Log::Info("Quillmarks >> Showing Applovin Medium Banner");
  kit::adsB::Sdk::ShowMRec(LovinMRec);
}

void Ads_Manager::HideMediumBanner() {
  Log::Info("Quillmarks >> Hiding Applovin Medium Banner");
  kit::adsB::Sdk::HideMRec(LovinMRec);
}

// The number is cast straight to the enum without a check, so callers must pass a valid
// BannerPosition value. The banner is hidden while it moves and shown again afterwards.
void Ads_Manager::ResetBannerPos(int position) {
  kit::adsB::Sdk::HideBanner(LovinBanner);
  kit::adsB::Sdk::UpdateBannerPosition(LovinBanner, static_cast<kit::adsB::BannerPosition>(position));
  kit::adsB::Sdk::ShowBanner(LovinBanner);
  Log::Info("Quillmarks >> Resetting Applovin Small Banner");
}

void Ads_Manager::ResetBanner2Pos(int position) {
  kit::adsB::Sdk::HideBanner(LovinBanner2);
  kit::adsB::Sdk::UpdateBannerPosition(LovinBanner2, static_cast<kit::adsB::BannerPosition>(position));
  kit::adsB::Sdk::ShowBanner(LovinBanner2);
  Log::Info("Quillmarks >> Resetting Applovin Small Banner 2");
}

// Takes AdViewPosition numbers, a different enum from the one the small banners use, so a number
// meant for one must not be passed to the other.
void Ads_Manager::ResetMediumBannerPos(int position) {
  kit::adsB::Sdk::HideMRec(LovinMRec);
  kit::adsB::Sdk::UpdateMRecPosition(LovinMRec, static_cast<kit::adsB::AdViewPosition>(position));
  kit::adsB::Sdk::ShowMRec(LovinMRec);
  Log::Info("Quillmarks >> Resetting Applovin Medium Banner");
}

void Ads_Manager::OnBannerAdLoadedEvent(const std::string& unit, const kit::adsB::AdInfo&) {
  if (unit != LovinBanner) return;
  DesignEvent("banner_shown_right_police");
  Log::Info("Quillmarks >> Applovin Small Banner Loaded");
  isBannerShowing = true;
  // Asks for both banners at once. If banner 2 is not loaded yet, its call has no effect and
  // OnBannerAdLoadedEvent2 shows it later.
  if (isShowBanner) {
    ShowSmallBanner();
    ShowSmallBanner2();
  }
}

void Ads_Manager::OnBannerAdLoadedEvent2(const std::string& unit, const kit::adsB::AdInfo&) {
  if (unit != LovinBanner2) return;
  DesignEvent("banner_shown_left_police");
  Log::Info("Quillmarks >> Applovin Small Banner 2 Loaded");
  isBanner2Showing = true;
  if (isShowBanner) ShowSmallBanner2();
}

void Ads_Manager::OnBannerAdFailedEvent(const std::string& unit, const kit::adsB::ErrorInfo& error) {
  if (unit != LovinBanner) return;
  Log::Info("Quillmarks >> Applovin failed Small Banner: " + error.codeName);
  // Blocks ShowSmallBanner until a later load succeeds.
  isBannerShowing = false;
}

void Ads_Manager::OnBannerAdFailedEvent2(const std::string& unit, const kit::adsB::ErrorInfo& error) {
  if (unit != LovinBanner2) return;
  Log::Info("Quillmarks >> Applovin failed Small Banner 2: " + error.codeName);
  isBanner2Showing = false;
}

// A click can take the player out of the game, and coming back would look like an ordinary return.
// The flag makes OnApplicationFocus skip the app-open advert once.
void Ads_Manager::OnBannerAdClickedEvent(const std::string& unit, const kit::adsB::AdInfo&) {
  if (unit == LovinBanner) OppenApp_Not_Shown = true;
}

void Ads_Manager::OnBannerAdClickedEvent2(const std::string& unit, const kit::adsB::AdInfo&) {
  if (unit == LovinBanner2) OppenApp_Not_Shown = true;
}

// Unlike the small banners, this one is not shown on loading. The flag only opens the way for
// ShowMediumBanner.
void Ads_Manager::OnMRecAdLoadedEvent(const std::string& unit, const kit::adsB::AdInfo&) {
  if (unit != LovinMRec) return;
  Log::Info("Quillmarks >> Applovin Medium Banner Loaded");
  isMRecShowing = true;
  DesignEvent("medium_banner_shown_dw");
}

void Ads_Manager::OnMRecAdFailedEvent(const std::string& unit, const kit::adsB::ErrorInfo& error) {
  if (unit != LovinMRec) return;
  Log::Info("Quillmarks >> Applovin failed Medium Banner:  " + error.codeName);
  isMRecShowing = false;
}

void Ads_Manager::OnMRecAdClickedEvent(const std::string& unit, const kit::adsB::AdInfo&) {
  if (unit == LovinMRec) OppenApp_Not_Shown = true;
}

// ---- First network ----

void Ads_Manager::LoadAdmobSmallBanner() {
  // Lets one request through at a time: while a load is running or a banner is loaded, the call
  // ends at the log line below. After a load that found no inventory, the next call tries again.
  // The offline check comes before the status changes, so a call made offline does not block a
  // later one.
  if (isAdmobInitialized && !isSmallBannerLoaded && smallBannerStatus != AdLoadingStatus::Loading &&
      adsStatus == AdType::Ads) {
    if (!Online()) return;
    Log::Info("Quillmarks >> Admob Small Banner 1 Requested");
    smallBannerStatus = AdLoadingStatus::Loading;
    LoadAdmobBannerAd(ADMOB_ID.ADMOB_BANNER_AD_ID);
    return;
  }
  Log::Info("Quillmarks >> Admob Small Banner Not requested");
}

void Ads_Manager::LoadAdmobBannerAd(const std::string& unitId) {
  if (!need_banner) return;
  DestroyBannerAd();
  banner = std::make_unique<kit::adsA::BannerView>(unitId, bannerSize, AdmobBannerPos);
  kit::adsA::BannerView* view = banner.get();
  // The handlers are added before LoadAd is called at the end, so the result cannot arrive
  // unheard.
  view->loaded.Add(Alive([this, view] {
    Log::Info("Quillmarks >> Admob Small Banner 1 Loaded");
    smallBannerStatus = AdLoadingStatus::Loaded;
    isSmallBannerLoaded = true;
    // A load that ends after the view was replaced must not put the old view on screen, hence the
    // comparison with the current one.
    if (isShowBanner && banner.get() == view) view->Show();
  }));
  // This handler captures no object, which compiles only because the status and the loaded flag
  // are not instance fields. They are shared, not kept per manager.
  view->loadFailed.Add(Alive([](kit::adsA::LoadError e) {
    Log::Info("Quillmarks >> Admob Small Banner 1 No Inventory :: " + e.GetMessage());
    smallBannerStatus = AdLoadingStatus::NoInventory;
    isSmallBannerLoaded = false;
  }));
  view->impression.Add(Alive([] { Log::Info("Quillmarks >> Admob Small Banner 1 Displayed"); }));
  view->clicked.Add(Alive([] { Log::Info("Quillmarks >> Admob Small Banner 1 Clicked"); }));
  view->opened.Add(Alive([] { Log::Info("Quillmarks >> Admob Small Banner 1 Opened"); }));
  view->closed.Add(Alive([] { Log::Info("Quillmarks >> Admob Small Banner 1 Closed"); }));
  view->paid.Add(Alive([this, view, unitId](kit::adsA::AdValue value) {
    Log::Info(PaidLine("Banner ad received a paid event.", value));
    OnAdmobAdRevenuePaidEvent(value, view->GetResponseInfo(), unitId, "Banner");
  }));
  view->LoadAd({});
}

// Without a view this only requests one, and the loaded handler shows it if isShowBanner is set.
// An existing view is hidden, shown again and moved to AdmobBannerPos, so a changed position takes
// effect on the next call.
void Ads_Manager::ShowAdmobSmallBanner() {
  if (!need_banner || !isAdmobBannerInitialized || !isAdmobInitialized || adsStatus != AdType::Ads || !Online()) return;
  Log::Info("Quillmarks >> Admob Small Banner 1 Show Call");
  if (!banner) {
    LoadAdmobSmallBanner();
    return;
  }
  Log::Info("Quillmarks >> Admob Small Banner 1 Hide Previous");
  banner->Hide();
  Log::Info("Quillmarks >> Admob Small Banner 1 Will Display");
  banner->Show();
  banner->SetPosition(AdmobBannerPos);
}

void Ads_Manager::HideAdmobSmallBanner() {
  if (!banner) return;
  Log::Info("Quillmarks >> Admob Small Banner 1 Hide");
  banner->Hide();
}

// Destroy needs the live object, so it comes before reset, which frees it. With no banner the call
// does nothing, so LoadAdmobBannerAd can make it before each new view.
void Ads_Manager::DestroyBannerAd() {
  if (!banner) return;
  banner->Destroy();
  banner.reset();
  Log::Info("Quillmarks >> Admob Small Banner 1 Destroyed");
}
