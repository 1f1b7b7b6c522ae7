// Advertising manager: interstitials of both networks, with the fallback from one to the other.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "services/ads/Ads_Manager.Internal.h"

using namespace ads_detail;
using engine::Log;

namespace {

// Loads, shows and replaces full-screen interstitials of two networks, and passes a show request
// to the other network when one has nothing ready. A request goes from ShowAdmobInterstitial to
// ShowInterstitial and from there at most to ShowAdmobInterstitialFallBack, which does not call
// back, so the chain ends. The first network's normal, high and medium units share ShowInterUnit,
// LoadInterUnit and the single iAdStatus. BeginAdvert runs just before an advert is shown, and the
// close or show-failure handler answers it with EndAdvert.
struct InterTexts {
  const char* error;
  const char* noAdvert;
  const char* loaded;
  const char* showFailure;
  const char* opened;
  const char* closed;
  const char* impression;
  const char* clicked;
};

// LoadInterUnit's handlers keep a reference to one of these tables long after it has returned, so
// the tables must keep static lifetime.
const InterTexts kNormalTexts{
    "Quillmarks >> Admob Interstitial Ad No inventory",
    "Quillmarks >> Admob Interstitial Ad failed to load",
    "Quillmarks >> Admob Interstitial Ad loaded",
    "Quillmarks >> Admob Interstitial Ad failed with error ",
    "Quillmarks >> Admob Interstitial Ad opened",
    "Quillmarks >> Admob Interstitial Ad closed",
    "Quillmarks >> Admob Interstitial Ad impression recorded",
    "Quillmarks >> Admob Interstitial Ad clicked",
};
const InterTexts kHighTexts{
    "Quillmarks >> Admob Interstitial Ad High Ecpm failed with error: ",
    "Quillmarks >> Admob Interstitial Ad High Ecpm failed to load",
    "Quillmarks >> Admob Interstitial Ad High Ecpm loaded",
    "Quillmarks >> Admob Interstitial Ad High Ecpm failed to show with error ",
    "Quillmarks >> Admob Interstitial Ad High Ecpm opened",
    "Quillmarks >> Admob Interstitial Ad High Ecpm closed",
    "Quillmarks >> Admob Interstitial Ad High Ecpm impression recorded",
    "Quillmarks >> Admob Interstitial Ad High Ecpm clicked",
};
const InterTexts kMediumTexts{
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm failed with error: ",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm failed to load",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm loaded",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm failed to show with error ",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm opened",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm closed",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm impression recorded",
    "Quillmarks >> Admob Interstitial Ad Medium Ecpm clicked",
};

// Holding an object is not enough: one the SDK no longer agrees to show counts as absent, which
// sends the callers to their fallback or to a new load.
bool Ready(const std::shared_ptr<kit::adsA::InterstitialAd>& ad) { return ad && ad->CanShowAd(); }

// 2, 4, 8, 16, 32, then 64 s for every further failure.
float RetryDelay(int attempt) { return static_cast<float>(std::pow(2.0, std::min(6, attempt))); }

}  // namespace

// ---- Second network ----

void Ads_Manager::InitializeInterstitialAds() {
  Log::Info("Quillmarks >> Initializing Applovin Interstitial");
  // Guard skips a handler once the manager is gone, and Register stores how to remove it again;
  // adding to an event directly would lose both.
  auto& e = kit::adsB::Sdk::Interstitial;
  Register(e.loaded, Guard(&Ads_Manager::OnInterstitialLoadedEvent));
  Register(e.loadFailed, Guard(&Ads_Manager::OnInterstitialFailedEvent));
  Register(e.displayFailed, Guard(&Ads_Manager::InterstitialFailedToDisplayEvent));
  Register(e.hidden, Guard(&Ads_Manager::OnInterstitialDismissedEvent));
  Register(e.revenuePaid, Guard(&Ads_Manager::OnAdRevenuePaidEvent));
  Register(e.clicked, Guard(&Ads_Manager::OnInterstitialAdClickedEvent));
}

// Offline it returns without scheduling anything, so a retry that fires offline ends the retry
// chain until somebody asks for a load again.
void Ads_Manager::LoadInterstitial() {
  if (!Online()) return;
  Log::Info("Quillmarks >> Loading Applovin Interstitial");
  kit::adsB::Sdk::LoadInterstitial(LovinInterstitial);
}

void Ads_Manager::ShowInterstitial() {
  if (!Online()) return;
  Log::Info("Quillmarks >> Showing Applovin Interstitial");
  if (kit::adsB::Sdk::IsInterstitialReady(LovinInterstitial)) {
    Log::Info("Quillmarks >> Will display Applovin Interstitial");
    // Must come before the show call, because the hidden and display-failed handlers call
    // EndAdvert in answer to it.
    BeginAdvert();
    kit::adsB::Sdk::ShowInterstitial(LovinInterstitial);
  } else {
    Log::Info("Quillmarks >> Not Loaded Applovin Interstitial");
    // The load serves a later request; the present one goes on to the first network straight away
    // instead of waiting for it.
    LoadInterstitial();
    ShowAdmobInterstitialFallBack();
  }
}

void Ads_Manager::OnInterstitialLoadedEvent(const std::string&, const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Applovin Interstitial Loaded");
  // The next failure then starts again from the shortest delay.
  interstitialRetryAttempt = 0;
}

void Ads_Manager::OnInterstitialFailedEvent(const std::string&, const kit::adsB::ErrorInfo& error) {
  // Counted before the delay is computed, so the first failure passes 1 and waits 2 s, the third
  // waits 8 s, and from the sixth on it stays at 64 s.
  ++interstitialRetryAttempt;
  Log::Info("Quillmarks >> Applovin Interstitial failed to load: " + error.codeName);
  // The target is named as text, which the compiler does not check against the method, so a rename
  // has to change this string as well.
  Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
}

void Ads_Manager::InterstitialFailedToDisplayEvent(const std::string&, const kit::adsB::ErrorInfo& error,
                                                   const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Applovin Interstitial failed to display: " + error.codeName);
  // No advert came up, but ShowInterstitial has already called BeginAdvert, so this path has to
  // close the pair too.
  EndAdvert();
  LoadInterstitial();
}

void Ads_Manager::OnInterstitialDismissedEvent(const std::string&, const kit::adsB::AdInfo&) {
  DesignEvent("interstitial_shown_max_police");
  Log::Info("Quillmarks >> Applovin Interstitial Dismissed");
  // Ends this advert before ShowTwoAppOpen gets its turn, so the two do not overlap in the begin
  // and end calls.
  EndAdvert();
  LoadInterstitial();
  ShowTwoAppOpen();
}

void Ads_Manager::OnInterstitialAdClickedEvent(const std::string&, const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Applovin Interstitial Clicked");
}

// ---- First network ----

bool Ads_Manager::IsInterstitialAdAvailable() const { return Ready(interstitialAd); }
bool Ads_Manager::IsInterstitialAdAvailableOfHighECPM() const { return Ready(interstitialAdHighECPM); }
bool Ads_Manager::IsInterstitialAdAvailableOfMediumECPM() const { return Ready(interstitialAdMediumECPM); }

// Prefers the normal unit and otherwise hands the request to the second network. Nothing happens
// unless the first network is initialized and adsStatus is Ads, so the second network is not tried
// in that case either.
void Ads_Manager::ShowAdmobInterstitial() {
  if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
  if (IsInterstitialAdAvailable()) {
    ShowInterUnit(InterUnit::Normal);
  } else {
    ShowInterstitial();
    Log::Info("Quillmarks >> Admob Interstitial Ad no inventory after show.");
    // When the second network had an advert, this is the only reload request. When it had none,
    // the fallback has usually asked already, and the Loading status turns this call into a no-op.
    LoadAdmobInterstitial();
  }
}

// The last stop of the chain: it tries the normal unit and does not go to the second network.
// Calling ShowInterstitial from here would make the two methods call each other without end while
// neither has an advert.
void Ads_Manager::ShowAdmobInterstitialFallBack() {
  if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
  if (IsInterstitialAdAvailable()) {
    ShowInterUnit(InterUnit::Normal);
  } else {
    Log::Info("Quillmarks >> Admob Interstitial Ad no inventory after show.");
    LoadAdmobInterstitial();
  }
}

// The high and medium units have no fallback: with nothing ready the request ends in a log line,
// and no load is started.
void Ads_Manager::ShowAdmobInterstitialHighECPM() {
  if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
  if (IsInterstitialAdAvailableOfHighECPM())
    ShowInterUnit(InterUnit::High);
  else
    Log::Info("Quillmarks >> Admob Interstitial Ad High Ecpm no inventory after show");
}

void Ads_Manager::ShowAdmobInterstitialMediumECPM() {
  if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
  if (IsInterstitialAdAvailableOfMediumECPM())
    ShowInterUnit(InterUnit::Medium);
  else
    Log::Info("Quillmarks >> Admob Interstitial Ad Medium Ecpm no inventory after show");
}

// The caller must have checked that this unit is ready, because the pointer is used without a
// test.
void Ads_Manager::ShowInterUnit(InterUnit which) {
  static const char* const kWillDisplay[] = {"Quillmarks >> Admob Interstitial Ad will display",
                                             "Quillmarks >> Admob Interstitial Ad High Ecpm will display",
                                             "Quillmarks >> Admob Interstitial Ad Medium Ecpm will display"};
  static const char* const kEvent[] = {"interstitial_shown_admob_police", "int_high_shown_admob_police",
                                       "int_medium_shown_admob_police"};
  auto& ad = which == InterUnit::Normal ? interstitialAd : which == InterUnit::High ? interstitialAdHighECPM : interstitialAdMediumECPM;
  // Indexes both text tables, so their rows must stay in the order of the InterUnit values.
  int i = static_cast<int>(which);
  Log::Info(kWillDisplay[i]);
  DesignEvent(kEvent[i]);
  BeginAdvert();
  ad->Show();
}

// Asks for a normal unit only when none is ready and no request is running. The status check keeps
// the several callers, among them the close handler and both show methods, from starting parallel
// requests.
void Ads_Manager::LoadAdmobInterstitial() {
  if (!isAdmobInitialized) return;
  if (IsInterstitialAdAvailable()) return;
  if (iAdStatus == AdLoadingStatus::Loading || adsStatus == AdType::NoAds) return;
  if (!Online()) return;
  Log::Info("Quillmarks >> Admob Interstitial Ad Request");
  // Set before the request goes out, so that a result delivered during the call is not overwritten
  // by Loading afterwards.
  iAdStatus = AdLoadingStatus::Loading;
  LoadInterAd(ADMOB_ID.ADMOB_INTERSTITIAL_AD_ID);
}

void Ads_Manager::LoadAdmobInterstitialHighECPM() {
  if (!isAdmobInitialized || IsInterstitialAdAvailableOfHighECPM() || adsStatus == AdType::NoAds || !Online()) return;
  Log::Info("Quillmarks >> Admob Interstitial Ad High Ecpm Request");
  // The status is shared with the normal unit: until this request is answered,
  // LoadAdmobInterstitial sees Loading and returns.
  iAdStatus = AdLoadingStatus::Loading;
  LoadInterAdHighECPM(ADMOB_ID.ADMOB_INTERSTITIAL_AD_ID_HIGH_ECPM);
}

void Ads_Manager::LoadAdmobInterstitialMediumECPM() {
  if (!isAdmobInitialized || IsInterstitialAdAvailableOfMediumECPM() || adsStatus == AdType::NoAds || !Online()) return;
  Log::Info("Quillmarks >> Admob Interstitial Ad Medium Ecpm Request");
  iAdStatus = AdLoadingStatus::Loading;
  LoadInterAdMediumECPM(ADMOB_ID.ADMOB_INTERSTITIAL_AD_ID_MEDIUM_ECPM);
}

void Ads_Manager::LoadInterAd(const std::string& unitId) { LoadInterUnit(InterUnit::Normal, unitId); }
void Ads_Manager::LoadInterAdHighECPM(const std::string& unitId) { LoadInterUnit(InterUnit::High, unitId); }
void Ads_Manager::LoadInterAdMediumECPM(const std::string& unitId) { LoadInterUnit(InterUnit::Medium, unitId); }

// Drops the unit's old advert, requests a new one and, once it arrives, stores it and attaches its
// handlers. The member stays empty until then, so the Ready checks report no advert while the
// request runs.
void Ads_Manager::LoadInterUnit(InterUnit which, const std::string& unitId) {
  if (which == InterUnit::Normal) DestroyInterstitialAd();
  else if (which == InterUnit::High) DestroyInterstitialAdHighECPM();
  else DestroyInterstitialAdMediumECPM();
  const InterTexts& texts = which == InterUnit::Normal ? kNormalTexts : which == InterUnit::High ? kHighTexts : kMediumTexts;
  // Alive drops the answer if the manager has gone meanwhile. The unit id is captured by value
  // because the parameter reference may not outlive this call, whereas texts refers to a static
  // table.
  kit::adsA::InterstitialAd::Load(unitId, {}, Alive([this, which, unitId, &texts](std::shared_ptr<kit::adsA::InterstitialAd> ad,
                                                                                   std::optional<kit::adsA::LoadError> error) {
    if (error) {
      // Anything but Loading lets LoadAdmobInterstitial ask again; without this one failed request
      // would block the normal unit for good.
      iAdStatus = AdLoadingStatus::NoInventory;
      Log::Info(texts.error + error->GetMessage());
      return;
    }
    if (!ad) {
      iAdStatus = AdLoadingStatus::NoInventory;
      Log::Info(texts.noAdvert);
      return;
    }
    iAdStatus = AdLoadingStatus::Loaded;
    Log::Info(texts.loaded);
    (which == InterUnit::Normal ? interstitialAd : which == InterUnit::High ? interstitialAdHighECPM : interstitialAdMediumECPM) = ad;
    // The paid handler is stored inside the advert, so a shared pointer captured there would make
    // the advert own itself and never be freed.
    std::weak_ptr<kit::adsA::InterstitialAd> weak = ad;
    ad->opened.Add(Alive([&texts] {
      // The advert is used up as soon as it opens, so the status no longer claims a loaded one.
      iAdStatus = AdLoadingStatus::NotLoaded;
      Log::Info(texts.opened);
    }));
    ad->closed.Add(Alive([this, which, &texts] {
      Log::Info(texts.closed);
      iAdStatus = AdLoadingStatus::NotLoaded;
      // Answers the BeginAdvert made in ShowInterUnit.
      EndAdvert();
      // The tier units are loaded once per run; only the normal unit comes back.
      if (which == InterUnit::Normal) LoadAdmobInterstitial();
      ShowTwoAppOpen();
      OppenApp_Not_Shown = true;  // the focus coming back after this advert shows no app-open
    }));
    ad->impression.Add(Alive([&texts] { Log::Info(texts.impression); }));
    ad->clicked.Add(Alive([&texts] {
      Log::Info(texts.clicked);
      OppenApp_Not_Shown = true;
    }));
    ad->showFailed.Add(Alive([this, &texts](kit::adsA::AdError e) {
      Log::Info(texts.showFailure + e.GetMessage());
      // The closing half for a show that did not come up.
      EndAdvert();
    }));
    ad->paid.Add(Alive([this, weak, unitId](kit::adsA::AdValue value) {
      Log::Info(PaidLine("Interstitial ad received a paid event.", value));
      // If the advert has already been freed there is no response info, and
      // OnAdmobAdRevenuePaidEvent then drops the event instead of reporting it without a source.
      auto self = weak.lock();
      OnAdmobAdRevenuePaidEvent(value, self ? self->GetResponseInfo() : std::nullopt, unitId, "Interstitial");
    }));
  }));
}

// Destroys the SDK object before letting go of the pointer, and does nothing when none is held, so
// LoadInterUnit can call it before the very first load.
void Ads_Manager::DestroyInterstitialAd() {
  if (!interstitialAd) return;
  interstitialAd->Destroy();
  interstitialAd.reset();
  Log::Info("Quillmarks >> Admob Interstitial Ad destroyed");
}

void Ads_Manager::DestroyInterstitialAdHighECPM() {
  if (!interstitialAdHighECPM) return;
  interstitialAdHighECPM->Destroy();
  interstitialAdHighECPM.reset();
  Log::Info("Quillmarks >> Admob Interstitial Ad High Ecpm destroyed");
}

void Ads_Manager::DestroyInterstitialAdMediumECPM() {
  if (!interstitialAdMediumECPM) return;
  interstitialAdMediumECPM->Destroy();
  interstitialAdMediumECPM.reset();
  Log::Info("Quillmarks >> Admob Interstitial Ad Medium Ecpm destroyed");
}
