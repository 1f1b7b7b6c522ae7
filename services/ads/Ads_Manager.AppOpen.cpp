// Advertising manager: app-open adverts at first open, on return to the foreground and after
// other adverts; the first network's slots and the second network's unit.
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "services/ads/Ads_Manager.Internal.h"

using namespace ads_detail;
using engine::Log;
using Slot = Ads_Manager::AppOpenSlot;

namespace {

constexpr double kFocusGateSeconds = 5.0;
constexpr float kBurstSeconds = 3;

const char* SlotWord(Slot slot) {
  switch (slot) {
    case Slot::One: return "1";
    case Slot::Second: return "Second";
    case Slot::Two: return "2";
    case Slot::Three: return "3";
    case Slot::Four: return "4";
    case Slot::Five: return "5";
    case Slot::HighEcpm: return "HighEcpm";
    case Slot::MediumEcpm: return "MediumEcpm";
  }
  return "1";
}

std::string Text(Slot slot, const char* step) { return std::string("Quillmarks >> Admob AppOpen") + SlotWord(slot) + " " + step; }

bool IsTier(Slot slot) { return slot == Slot::HighEcpm || slot == Slot::MediumEcpm; }
// The counted slots are the ones ShowAppOpenSlot holds to the burst limit; One and Second may show
// whatever the count says.
bool IsCounted(Slot slot) { return slot != Slot::One && slot != Slot::Second; }

std::string LoadErrorText(Slot slot) {
  switch (slot) {
    case Slot::One:
    case Slot::Second: return Text(slot, "failed to load with error");
    case Slot::Two:
    case Slot::Three:
    case Slot::Four: return Text(slot, "failed to load with error: ");
    default: return Text(slot, "failed to load with error:  ");
  }
}

std::string ShowErrorText(Slot slot) {
  if (slot == Slot::Two) return Text(slot, "loaded failed to show with error: ");
  return Text(slot, "failed to show with error: ");
}

std::string WillDisplayText(Slot slot) {
  if (slot == Slot::Second) return "Quillmarks >> Admob AppOpenSecond  Will Display";
  return Text(slot, "Will Display");
}

std::string ClickedText(Slot slot) {
  if (slot == Slot::One || slot == Slot::Second) return Text(slot, "clicked ");
  return Text(slot, "clicked");
}

}  // namespace

// ScheduleSlot passes these strings to Invoke as method names, so a renamed show method must be
// renamed here too; the compiler cannot check the match.
const char* ads_detail::SlotShowOp(Slot slot) {
  switch (slot) {
    case Slot::One: return "ShowAdmobAppOpenAd";
    case Slot::Second: return "ShowAdmobAppOpenAdSecond";
    case Slot::Two: return "ShowAdmobAppOpenAd2";
    case Slot::Three: return "ShowAdmobAppOpenAd3";
    case Slot::Four: return "ShowAdmobAppOpenAd4";
    case Slot::Five: return "ShowAdmobAppOpenAd5";
    case Slot::HighEcpm: return "ShowAdmobAppOpenAdHighEcpm";
    case Slot::MediumEcpm: return "ShowAdmobAppOpenAdMediumEcpm";
  }
  return "ShowAdmobAppOpenAd";
}

// ---- Focus ----

void Ads_Manager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    if (focusLost_) return;  // already away
    // What the game had when it lost focus. Lost to one of our own adverts, the advert's close
    // gives the game back its audio, and the time scale is the game's own meanwhile.
    focusLost_ = true;
    // Decided at the moment of loss, since the advert may have closed and lowered the depth by the
    // time focus returns.
    focusLostToAdvert_ = advertDepth_ > 0;
    timeScaleBeforeFocusLoss_ = engine::Time::timeScale();
    audioPausedBeforeFocusLoss_ = engine::AudioListener::pause();
    return;
  }
  if (!focusLost_) return;  // a second "gained" for one trip away
  focusLost_ = false;
  // Coming back from one of our own adverts (or its click) is no return to the foreground.
  if (focusLostToAdvert_) {
    // A click may have left this set. Clearing it keeps it from swallowing a later, real return to
    // the foreground.
    OppenApp_Not_Shown = false;
    return;
  }
  // Back as it was: a game paused before the switch stays paused. An advert on screen now puts
  // the audio back itself when it closes.
  if (advertDepth_ == 0) {
    engine::AudioListener::SetPause(audioPausedBeforeFocusLoss_);
    engine::Time::SetTimeScale(timeScaleBeforeFocusLoss_);
  }
  if (firstOpen) return;
  // A one-time skip, set for example by a banner click. It is used up here, before the time gate,
  // so a skipped return does not start a new waiting period.
  if (OppenApp_Not_Shown) {
    OppenApp_Not_Shown = false;
    return;
  }
  if (!isDealayCompleteForAppOpenAds()) return;
  if (isAdmobAppOpen) {
    Log::Info("Quillmarks >> Showing Admob AppOpen on Application Pause");
    ShowTwoAppOpen();
  } else {
    ShowAppOpen();
  }
}

// Passing stores the new time, so ask only once per return. If the last pass was at 12:00:00, a
// return at 12:00:05 is refused and leaves the time alone, while one at 12:00:06 passes and starts
// the next 5 s.
bool Ads_Manager::isDealayCompleteForAppOpenAds() {
  engine::DateTime now = engine::Application::nowUtc();
  if ((now - TimeForAppOpenAds).TotalSeconds() <= kFocusGateSeconds) return false;
  TimeForAppOpenAds = now;
  return true;
}

// ---- Bursts ----

void Ads_Manager::ShowTwoAppOpen() {
  appOpenCheckString = "Splash";
  // One and Second ignore the burst limit but still raise the count, which AppOpenDelay sets back
  // to zero 3 s later.
  ShowAdmobAppOpenAd();
  if (app_open_count > 1) ShowAdmobAppOpenAdSecond();
  Invoke("AppOpenDelay", kBurstSeconds);
}

void Ads_Manager::ScheduleSlot(Slot slot, float delay) { Invoke(SlotShowOp(slot), delay); }

// Chooses between one advert and a series of timed tries: with app_open_percent at 30, a random
// value of 50 shows slot One alone, and 20 queues seven tries from 0.1 to 0.7 s. Say
// app_open_count is 2, the count starts at 0 and both tier slots show: the counted slots after
// them are refused, but One at 0.3 s may still show. The tries all fall before the reset at 3 s,
// so they share one count.
void Ads_Manager::ShowAppOpenWithCount() {
  appOpenCheckString = "Splash";
  if (app_open_percent < randomPercentage) {
    ShowAdmobAppOpenAd();
  } else {
    ScheduleSlot(Slot::HighEcpm, 0.1f);
    ScheduleSlot(Slot::MediumEcpm, 0.2f);
    ScheduleSlot(Slot::One, 0.3f);
    ScheduleSlot(Slot::Three, 0.4f);
    ScheduleSlot(Slot::Two, 0.5f);
    ScheduleSlot(Slot::Three, 0.6f);
    ScheduleSlot(Slot::Four, 0.7f);
  }
  Invoke("AppOpenDelay", kBurstSeconds);
}

// The check string makes the counted slots use app_open_count_after_interstitial as their limit.
// It is read when each queued slot runs, not when it is queued, so it has to stay as set until the
// last try at 0.5 s.
void Ads_Manager::ShowAppOpenWithCountAfterInterstitial() {
  appOpenCheckString = "AfterInterstitial";
  if (app_open_percent_after_interstitial < randomPercentageAfterInterstitial) {
    ShowAdmobAppOpenAd();
  } else {
    ScheduleSlot(Slot::One, 0.1f);
    ScheduleSlot(Slot::Three, 0.2f);
    ScheduleSlot(Slot::Two, 0.3f);
    ScheduleSlot(Slot::Three, 0.4f);
    ScheduleSlot(Slot::Four, 0.5f);
  }
  Invoke("AppOpenDelay", kBurstSeconds);
}

void Ads_Manager::AppOpenDelay() { afterInterstitalCount = 0; }

void Ads_Manager::SendPercentageEvent() {
  if (randomPercentage < app_open_percent)
    DesignEvent("first_app_open_called_times_" + std::to_string(app_open_count) + "_police");
  else
    DesignEvent("first_app_open_called_times_1_police");
}

// ---- First-network slots ----

void Ads_Manager::ShowAdmobAppOpenAd() { ShowAppOpenSlot(Slot::One); }
void Ads_Manager::ShowAdmobAppOpenAdSecond() { ShowAppOpenSlot(Slot::Second); }
void Ads_Manager::LoadAdmobAppOpenAd() { LoadAppOpenSlot(Slot::One); }
void Ads_Manager::LoadAdmobAppOpenAdSecond() { LoadAppOpenSlot(Slot::Second); }

const std::string& Ads_Manager::SlotUnit(Slot slot) const {
  switch (slot) {
    case Slot::One:
    case Slot::Second: return ADMOB_ID.ADMOB_AppOpen_AD_ID;
    case Slot::Two: return ADMOB_ID.ADMOB_AppOpen_AD_ID2;
    case Slot::Three: return ADMOB_ID.ADMOB_AppOpen_AD_ID3;
    case Slot::Four: return ADMOB_ID.ADMOB_AppOpen_AD_ID4;
    case Slot::Five: return ADMOB_ID.ADMOB_AppOpen_AD_ID5;
    case Slot::HighEcpm: return ADMOB_ID.ADMOB_AppOpen_AD_ID_HighEcpm;
    case Slot::MediumEcpm: return ADMOB_ID.ADMOB_AppOpen_AD_ID_MediumEcpm;
  }
  return ADMOB_ID.ADMOB_AppOpen_AD_ID;
}

// Holding an object is not enough: the advert must also still be able to show and its expiry must
// lie ahead.
bool Ads_Manager::IsAppOpenSlotAvailable(Slot slot) const {
  const auto& ad = SlotState(slot).ad;
  const engine::DateTime& expiry = slot == Slot::Second ? appOpenExpireTimeSecond : appOpenExpireTime;
  return ad && ad->CanShowAd() && engine::Application::nowLocal() < expiry;
}

void Ads_Manager::DestroyAppOpenSlot(Slot slot) {
  auto& ad = SlotState(slot).ad;
  if (!ad) return;
  ad->Destroy();
  ad.reset();
}

// Shows what the slot holds, or else starts a load for a later call. An advert that arrives after
// a miss is not shown by itself, except through the first-open path in the load callback.
void Ads_Manager::ShowAppOpenSlot(Slot slot) {
  if (!need_app_open || !isAdmobInitialized || adsStatus != AdType::Ads) return;
  if (IsCounted(slot)) {
    if (appOpenCheckString == "AfterInterstitial" && afterInterstitalCount >= app_open_count_after_interstitial) return;
    if (appOpenCheckString == "Splash" && afterInterstitalCount >= app_open_count) return;
  }
  if (!Online()) return;
  Log::Info(Text(slot, "Show Call"));
  if (IsAppOpenSlotAvailable(slot)) {
    Log::Info(WillDisplayText(slot));
    DesignEvent("appOpen_shown_admob_police");
    // Each BeginAdvert needs its EndAdvert, which comes from the closed or the showFailed handler.
    BeginAdvert();
    SlotState(slot).ad->Show();
    ++afterInterstitalCount;
    return;
  }
  if (slot != Slot::Second) Log::Info(Text(slot, "not loaded"));
  // A miss on a tier slot ends here without a new request; the other slots are loaded again.
  if (!IsTier(slot)) LoadAppOpenSlot(slot);
}

void Ads_Manager::LoadAppOpenSlot(Slot slot) {
  if (!isAdmobInitialized) return;
  // The Second slot shares slot 1's unit: it waits while slot 1 holds an advert.
  if (IsAppOpenSlotAvailable(slot == Slot::Second ? Slot::One : slot)) return;
  if (!Online()) return;
  Log::Info(Text(slot, "Request"));
  const std::string unit = SlotUnit(slot);
  DestroyAppOpenSlot(slot);
  kit::adsA::AppOpenAd::Load(unit, {}, Alive([this, slot, unit](std::shared_ptr<kit::adsA::AppOpenAd> ad,
                                                               std::optional<kit::adsA::LoadError> error) {
    if (error) {
      Log::Info(LoadErrorText(slot) + error->GetMessage());
      return;
    }
    if (!ad) {
      Log::Info(Text(slot, "failed to load"));
      return;
    }
    Log::Info(Text(slot, "loaded"));
    // Stored before the opening show below, which finds the advert through SlotState. The handlers
    // are also added before that show, so its events are not missed.
    SlotState(slot).ad = ad;
    engine::DateTime now = engine::Application::nowLocal();
    if (slot == Slot::Second)
      appOpenExpireTimeSecond = now + APPOPEN_TIMEOUTSecond;
    else
      appOpenExpireTime = now + APPOPEN_TIMEOUT;
    // The paid handler is held by the advert itself, so a shared pointer captured in it would make
    // the advert keep itself alive. Once the advert is gone, the weak pointer yields nothing and
    // the payment is reported without response info.
    std::weak_ptr<kit::adsA::AppOpenAd> weak = ad;
    ad->opened.Add(Alive([this, slot] {
      Log::Info(Text(slot, "opened"));
      HideSmallBanner();
      HideSmallBanner2();
    }));
    ad->closed.Add(Alive([this, slot] {
      Log::Info(Text(slot, "closed"));
      EndAdvert();
      // A tier slot is not filled again after its advert closes; slot Five is loaded in its place.
      LoadAppOpenSlot(IsTier(slot) ? Slot::Five : slot);
      ShowSmallBanner();
      if (need_banner) ShowSmallBanner2();
    }));
    ad->impression.Add(Alive([slot] { Log::Info(Text(slot, "impression recorded")); }));
    ad->clicked.Add(Alive([slot] { Log::Info(ClickedText(slot)); }));
    ad->showFailed.Add(Alive([this, slot](kit::adsA::AdError e) {
      Log::Info(ShowErrorText(slot) + e.GetMessage());
      EndAdvert();
    }));
    ad->paid.Add(Alive([this, weak, unit](kit::adsA::AdValue value) {
      Log::Info(PaidLine("App open ad received a paid event.", value));
      auto self = weak.lock();
      OnAdmobAdRevenuePaidEvent(value, self ? self->GetResponseInfo() : std::nullopt, unit, "AppOpen");
    }));

    // The opening advert of the run.
    if (slot == Slot::One) {
      if (firstOpen && IsAppOpenSlotAvailable(Slot::One)) {
        // Cleared before the show, so later loads only stock their slots instead of opening
        // another advert.
        firstOpen = false;
        ShowAdmobAppOpenAd();
      }
    } else if (slot == Slot::Second) {
      if (firstOpenSecond && IsAppOpenSlotAvailable(Slot::Second)) {
        // Second has a flag of its own, and it is used up even when app_open_count is 1 and
        // nothing is shown.
        firstOpenSecond = false;
        if (app_open_count > 1) {
          Log::Info("Quillmarks >> Admob AppOpenSecond FirstTime ");
          ShowAdmobAppOpenAdSecond();
        }
      }
    } else if (firstOpen && IsAppOpenSlotAvailable(slot)) {
      firstOpen = false;
      // Any other slot that loads first also takes the opening turn, but through the timed series,
      // 3 s later.
      Invoke("ShowAppOpenWithCount", kBurstSeconds);
    }
  }));
}

// ---- Second network ----

void Ads_Manager::InitializeAppOppen() {
  Log::Info("Quillmarks >> Initializing Applovi Appopen");
  auto& e = kit::adsB::Sdk::AppOpen;
  Register(e.hidden, Guard(&Ads_Manager::OnAppOpenDismissedEvent));
  Register(e.clicked, Guard(&Ads_Manager::OnAppOpenClickedEvent));
  Register(e.revenuePaid, Guard(&Ads_Manager::OnAdRevenuePaidEventAppOpen));
  Register(e.loaded, Guard(&Ads_Manager::OnAppOpenLoadedEvent));
  // A show that never started gives the game back what it had.
  Register(e.displayFailed, Alive([this](const std::string&, const kit::adsB::ErrorInfo&, const kit::adsB::AdInfo&) {
    EndAdvert();
  }));
}

void Ads_Manager::LoadAppOpen() {
  if (!Online()) return;
  Log::Info("Quillmarks >> Loading Applovi Appopen");
  kit::adsB::Sdk::LoadAppOpenAd(LovinAppOpen);
}

// Shows a ready advert, otherwise requests one for a later call. In the Splash scene an
// interstitial is tried to fill the gap.
void Ads_Manager::ShowAppOpen() {
  if (!Online()) return;
  Log::Info("Quillmarks >> Showing Applovi Appopen");
  if (kit::adsB::Sdk::IsAppOpenAdReady(LovinAppOpen)) {
    Log::Info("Quillmarks >> Ready to show Applovi Appopen");
    BeginAdvert();
    kit::adsB::Sdk::ShowAppOpenAd(LovinAppOpen);
    return;
  }
  if (engine::SceneManager::GetActiveScene().name == "Splash") ShowInterstitial();
  LoadAppOpen();
}

// firstOpen is shared with the first network's slots, so the advert that loads first takes the
// opening turn. It is cleared before ShowAppOpen, because a show that finds nothing ready loads
// again, and that load would come back here with the flag still set.
void Ads_Manager::OnAppOpenLoadedEvent(const std::string&, const kit::adsB::AdInfo&) {
  if (!firstOpen) return;
  firstOpen = false;
  Log::Info("Quillmarks >> Loaded Applovi Appopen");
  ShowAppOpen();
}

// The advert is closed off first and the next one requested after it, so that one can be in stock
// for the next return.
void Ads_Manager::OnAppOpenDismissedEvent(const std::string&, const kit::adsB::AdInfo&) {
  EndAdvert();
  LoadAppOpen();
}

void Ads_Manager::OnAppOpenClickedEvent(const std::string&, const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Clicked Applovi Appopen");
}
