// Advertising manager: rewarded adverts of both networks and when their reward is granted.
// Each show keeps its own caller's callback: it is granted once, only for that show's earned
// reward, never after the caller's owner is gone, and dropped when the advert closes.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "services/ads/Ads_Manager.Internal.h"

using namespace ads_detail;
using engine::Log;

namespace {

// Shows rewarded adverts of two networks and ties each show to its own request number and reward
// callback. The second network keeps the callback in NotifyReward and the request in the maxShows_
// queue until the advert is hidden or fails. The first network keeps both in a RewardShow for each
// unit: the SDK marks it earned, closing moves it from rewardShows_ to closedShows_, and
// GiveClosedReward pays it after a short delay. A request ends in onRewardedClosed or
// onRewardedFailedToShow. Fallbacks go to the other network once and then fail, so they cannot
// circle.
constexpr float kRewardDelaySeconds = 0.5f;

// Callers raise the attempt first, so the waits are 2, 4, 8, 16 and 32 s, and 64 s from the sixth
// failure on.
float RetryDelay(int attempt) { return static_cast<float>(std::pow(2.0, std::min(6, attempt))); }

template <class Ad>
bool Ready(const std::shared_ptr<Ad>& ad) {
  return ad && ad->CanShowAd();
}

// Texts of the first network's rewarded units, by RewardUnit: "Reward Ad", "Reward Ad High Ecpm",
// "Reward Ad Medium Ecpm" and the rewarded interstitial ("RIAD", which loads by texts of its own).
struct RewardTexts {
  const char* showing;
  const char* failedToLoad;
  const char* null;
  const char* loaded;
  const char* paid;
  const char* impression;
  const char* clicked;
  const char* opened;
  const char* closed;
  const char* showFailed;
};

// The rows must follow the RewardUnit values, which index them. The last row has null in its first
// four texts, so the showing and loading code must not log from it.
const RewardTexts kRewardTexts[] = {
    {"Quillmarks >> Admob Reward Ad showing", "Quillmarks >> Admob Reward Ad failed to load: ",
     "Quillmarks >> Admob Reward Ad null", "Quillmarks >> Admob Reward Ad loaded:  ", "Rewarded ad paid ",
     "Quillmarks >> Admob Reward Ad impression recorded", "Quillmarks >> Admob Reward Ad clicked",
     "Quillmarks >> Admob Reward Ad opened", "Quillmarks >> Admob Reward Ad closed",
     "Quillmarks >> Admob Reward Ad failed with error"},
    {"Quillmarks >> Admob Reward Ad High Ecpm Showing", "Quillmarks >> Admob Reward Ad High Ecpm: ",
     "Quillmarks >> Admob Reward Ad High Ecpm null", "Quillmarks >> Admob Reward Ad High Ecpm loaded : ",
     "Rewarded ad paid ", "Quillmarks >> Admob Reward Ad High Ecpm impression recorded",
     "Quillmarks >> Admob Reward Ad High Ecpm clicked", "Quillmarks >> Admob Reward Ad High Ecpm opened",
     "Quillmarks >> Admob Reward Ad High Ecpm closed.", "Quillmarks >> Admob Reward Ad High Ecpm failed with error : "},
    {"Quillmarks >> Admob Reward Ad Medium Ecpm Showing", "Quillmarks >> Admob Reward Ad Medium Ecpm: ",
     "Quillmarks >> Admob Reward Ad Medium Ecpm null", "Quillmarks >> Admob Reward Ad Medium Ecpm loaded : ",
     "Rewarded ad paid ", "Quillmarks >> Admob Reward Ad Medium Ecpm impression recorded",
     "Quillmarks >> Admob Reward Ad Medium Ecpm clicked", "Quillmarks >> Admob Reward Ad Medium Ecpm opened",
     "Quillmarks >> Admob Reward Ad Medium Ecpm closed.",
     "Quillmarks >> Admob Reward Ad Medium Ecpm failed with error : "},
    {nullptr, nullptr, nullptr, nullptr, "Rewarded interstitial ad paid ", "Quillmarks >> Admob RIAD impression recorded",
     "Quillmarks >> Admob RIAD clicked", "Quillmarks >> Admob RIAD opened", "Quillmarks >> Admob RIAD closed",
     "Quillmarks >> Admob RIAD failed with error : "},
};

// 10.0 prints as "10" and 0.5 as "0.5". The limit keeps the cast within the integer's range, and
// infinities and NaN fall through to DecimalText.
std::string Number(double v) {
  // Whole amounts print without a fraction, like the SDK's.
  if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return DecimalText(v);
}

}  // namespace

// ---- Requests that end without an advert ----

void Ads_Manager::RewardedClosedAtOnce(RewardUserDelegate reward) {
  // Pays the reward with no advert at all, then reports a normal close. The request number is
  // taken first, so the report does not depend on what the callback leaves in the delegate.
  std::uint64_t request = reward.request();
  bool granted = reward.Invoke();
  onRewardedClosed.Invoke(request, granted);
}

void Ads_Manager::RewardedFailed(const RewardUserDelegate& reward) { onRewardedFailedToShow.Invoke(reward.request()); }

// ---- Second network ----

void Ads_Manager::InitializeRewardedAds() {
  Log::Info("Quillmarks >> Applovin Rewarded Initializing");
  // The handlers are attached before the first load below, so that its loaded or failed event is
  // not missed.
  auto& e = kit::adsB::Sdk::Rewarded;
  Register(e.loaded, Guard(&Ads_Manager::OnRewardedAdLoadedEvent));
  Register(e.loadFailed, Guard(&Ads_Manager::OnRewardedAdFailedEvent));
  Register(e.displayed, Guard(&Ads_Manager::OnRewardedAdDisplayedEvent));
  Register(e.displayFailed, Guard(&Ads_Manager::OnRewardedAdFailedToDisplayEvent));
  Register(e.clicked, Guard(&Ads_Manager::OnRewardedAdClickedEvent));
  Register(e.hidden, Guard(&Ads_Manager::OnRewardedAdDismissedEvent));
  Register(e.receivedReward, Guard(&Ads_Manager::OnRewardedAdReceivedRewardEvent));
  Register(e.revenuePaid, Guard(&Ads_Manager::OnAdRevenuePaidEventRewarded));
  LoadRewardedVideo();
}

void Ads_Manager::LoadRewardedVideo() {
  if (!Online()) return;
  Log::Info("Quillmarks >> Applovin Rewarded loading");
  kit::adsB::Sdk::LoadRewardedAd(LovinRewarded);
}

void Ads_Manager::ShowRewardedVideo(RewardUserDelegate reward) { ShowMaxRewarded(std::move(reward), true); }

void Ads_Manager::ShowRewardedVideoFallBack(RewardUserDelegate reward) { ShowMaxRewarded(std::move(reward), false); }

// Starts the second network's advert if it is ready, otherwise passes the request on or fails it.
// The flag is false when the request already comes from the first network's normal unit, which has
// just been found empty, so it is not asked again.
void Ads_Manager::ShowMaxRewarded(RewardUserDelegate reward, bool admobWhenNotLoaded) {
  if (!Online()) {
    // Offline the request fails at once, and the first network is not tried either.
    RewardedFailed(reward);
    return;
  }
  Log::Info("Quillmarks >> Applovin Rewarded showing with delegate");
  if (kit::adsB::Sdk::IsRewardedAdReady(LovinRewarded)) {
    Log::Info("Quillmarks >> Applovin Rewarded will display with delegate");
    // Has to be stored before the show starts, because StartMaxRewardedShow reads the request
    // number from it.
    NotifyReward = std::move(reward);
    StartMaxRewardedShow();
  } else {
    Log::Info("Quillmarks >> Applovin Rewarded not loaded with delegate");
    if (admobWhenNotLoaded)
      ShowAdmobRewardedAdFallBack(std::move(reward));
    else
      RewardedFailed(reward);
    // The advert asked for here is for a later request; this one has already been handed on or
    // failed.
    LoadRewardedVideo();
  }
}

// Returns whether a show was started. When it returns false no failure event is sent, so the
// caller has to act on the result.
bool Ads_Manager::ShowRewardedVideo() {
  if (!Online()) return false;
  Log::Info("Quillmarks >> Applovin Rewarded showing empty");
  if (kit::adsB::Sdk::IsRewardedAdReady(LovinRewarded)) {
    Log::Info("Quillmarks >> Applovin Rewarded will display empty");
    StartMaxRewardedShow();  // for whoever NotifyReward holds, if anyone
    return true;
  }
  Log::Info("Quillmarks >> Applovin Rewarded not loaded empty");
  LoadRewardedVideo();
  return false;
}

void Ads_Manager::ShowRewardedVideoMethod() {
  ShowRewardedVideo(RewardUserDelegate(*this, [this] { Temp(); }));
}

void Ads_Manager::StartMaxRewardedShow() {
  // Recorded before the SDK call, so that an event raised during it finds the show. The request
  // number is copied because NotifyReward is emptied when the reward comes, while the close still
  // has to name the request.
  maxShows_.push_back({NotifyReward.request(), false});
  BeginAdvert();
  kit::adsB::Sdk::ShowRewardedAd(LovinRewarded);
}

// Closes the oldest recorded show, telling the listeners either that it closed, and whether its
// reward was granted, or that it failed to show.
void Ads_Manager::EndMaxRewardedShow(bool shown) {
  NotifyReward.Reset();  // closed or failed before the reward: nothing is owed to anyone
  // A stray event with no show recorded stops here, so EndAdvert is not called without its
  // BeginAdvert.
  if (maxShows_.empty()) return;
  MaxShow show = maxShows_.front();
  // Removed before the listeners are told, so one that starts another show from its handler finds
  // the queue and NotifyReward already clear.
  maxShows_.pop_front();
  EndAdvert();
  if (shown) onRewardedClosed.Invoke(show.request, show.granted);
  else onRewardedFailedToShow.Invoke(show.request);
}

void Ads_Manager::OnRewardedAdLoadedEvent(const std::string&, const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Applovin Rewarded loaded");
  rewardedRetryAttempt = 0;
}

void Ads_Manager::OnRewardedAdFailedEvent(const std::string&, const kit::adsB::ErrorInfo& error) {
  // The timed retry goes through LoadRewardedVideo, which returns silently when offline, so the
  // retries stop there until something else asks for a load.
  ++rewardedRetryAttempt;
  Log::Info("Quillmarks >> Applovin Rewarded failed to load: " + error.codeName);
  // A background retry failing leaves the game's pause alone.
  Invoke("LoadRewardedVideo", RetryDelay(rewardedRetryAttempt));
}

void Ads_Manager::OnRewardedAdDisplayedEvent(const std::string&, const kit::adsB::AdInfo&) {
  // Announced only when the SDK reports the advert on screen, not when the show is requested.
  if (!maxShows_.empty()) onRewardedShown.Invoke(maxShows_.front().request);
}

void Ads_Manager::OnRewardedAdFailedToDisplayEvent(const std::string&, const kit::adsB::ErrorInfo& error,
                                                   const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Applovin Rewarded failed to display:  " + error.codeName);
  EndMaxRewardedShow(false);
  // A failed show also asks for a fresh advert, so the next request need not find the same one.
  LoadRewardedVideo();
}

void Ads_Manager::OnRewardedAdClickedEvent(const std::string&, const kit::adsB::AdInfo&) {
  Log::Info("Quillmarks >> Applovin Rewarded clicked");
  OppenApp_Not_Shown = true;
}

void Ads_Manager::OnRewardedAdDismissedEvent(const std::string&, const kit::adsB::AdInfo&) {
  DesignEvent("rewarded_video_shown_police");
  Log::Info("Quillmarks >> Applovin Rewarded dismissed");
  OppenApp_Not_Shown = true;
  // Must follow the reward event to pay anything: it empties NotifyReward, so a reward reported
  // after the close finds no callback.
  EndMaxRewardedShow(true);
  LoadRewardedVideo();
  ShowTwoAppOpen();
}

void Ads_Manager::OnRewardedAdReceivedRewardEvent(const std::string&, const kit::adsB::Reward&,
                                                  const kit::adsB::AdInfo&) {
  DesignEvent("rewarded_video_completed_police");
  Log::Info("Quillmarks >> Applovin Rewarded Received");
  // Once: a second report of the same video finds nothing left to give.
  RewardUserDelegate reward = std::move(NotifyReward);
  NotifyReward.Reset();
  // The callback has been moved out first, so it may start another show and fill NotifyReward
  // without its new value being cleared here. The show counts as granted only if Invoke reports
  // that the callback ran.
  if (reward.Invoke() && !maxShows_.empty()) maxShows_.front().granted = true;
}

// ---- First network ----

void Ads_Manager::ShowAdmobRewardedAd(RewardUserDelegate reward) {
  // With no normal advert the second network is tried without a way back here, and a new advert is
  // requested for next time.
  if (!Ready(rewardedAd)) {
    ShowRewardedVideoFallBack(std::move(reward));
    LoadAdmobRewardedAd();
    return;
  }
  ShowRewardUnit(RewardUnit::Normal, std::move(reward));
}

// When this unit is empty the second network is tried, and that call may still come back to the
// normal unit. The empty unit is not reloaded here; the medium one works the same way.
void Ads_Manager::ShowAdmobRewardedAdHighECPM(RewardUserDelegate reward) {
  if (!Ready(rewardedAdHighECPM)) {
    ShowRewardedVideo(std::move(reward));
    return;
  }
  ShowRewardUnit(RewardUnit::High, std::move(reward));
}

void Ads_Manager::ShowAdmobRewardedAdMediumECPM(RewardUserDelegate reward) {
  if (!Ready(rewardedAdMediumECPM)) {
    ShowRewardedVideo(std::move(reward));
    return;
  }
  ShowRewardUnit(RewardUnit::Medium, std::move(reward));
}

// The end of the chain for requests that come from the second network: it shows the normal unit or
// fails the request.
void Ads_Manager::ShowAdmobRewardedAdFallBack(RewardUserDelegate reward) {
  if (!Ready(rewardedAd)) {
    RewardedFailed(reward);  // no advert, no reward
    LoadAdmobRewardedAd();
    return;
  }
  ShowRewardUnit(RewardUnit::Normal, std::move(reward));
}

// As with the high and medium units, but an empty unit is also reloaded.
void Ads_Manager::ShowAdmobRewardedInterstitialAd(RewardUserDelegate reward) {
  if (!Ready(rewardedInterstitialAd)) {
    ShowRewardedVideo(std::move(reward));
    LoadAdmobRewardedInterstitialAd();
    return;
  }
  ShowRewardUnit(RewardUnit::Interstitial, std::move(reward));
}

// The caller must have checked that the unit is ready. The outcome is kept in a RewardShow of its
// own, so a late SDK callback can only mark the show it belongs to.
void Ads_Manager::ShowRewardUnit(RewardUnit which, RewardUserDelegate reward) {
  int i = static_cast<int>(which);
  auto show = std::make_shared<RewardShow>();
  // Read before the delegate is moved away on the next line.
  show->request = reward.request();
  show->reward = std::move(reward);
  // In place before Show is called, because the opened, closed and failed handlers look the show
  // up here.
  rewardShows_[i] = show;
  BeginAdvert();
  if (which == RewardUnit::Interstitial) {
    // The callback owns a share of the record and touches nothing else, so it works after the slot
    // has been emptied and needs no check that the manager still exists. It only marks the reward
    // as earned; paying waits for the close.
    rewardedInterstitialAd->Show([show](kit::adsA::Reward) {
      Log::Info("Quillmarks >> Admob RIAD Reward giving");
      show->earned = true;
    });
    return;
  }
  auto& ad = which == RewardUnit::Normal ? rewardedAd : which == RewardUnit::High ? rewardedAdHighECPM : rewardedAdMediumECPM;
  Log::Info(kRewardTexts[i].showing);
  ad->Show([show](kit::adsA::Reward r) {
    Log::Info("Rewarded ad granted a reward: " + Number(r.amount) + " " + r.type);
    show->earned = true;
  });
}

// Destroys the held advert first, so none is ready until the answer arrives. The high and medium
// loaders keep theirs until a new one replaces it.
void Ads_Manager::LoadAdmobRewardedAd() {
  DestroyRewardedAd();
  LoadRewardUnit(RewardUnit::Normal);
}
void Ads_Manager::LoadAdmobRewardedAdHighECPM() { LoadRewardUnit(RewardUnit::High); }
void Ads_Manager::LoadAdmobRewardedAdMediumECPM() { LoadRewardUnit(RewardUnit::Medium); }

// One loader for the three rewarded units. On an error or an empty answer the member stays as it
// was and no retry is timed; a later close, failed show or direct request loads again.
void Ads_Manager::LoadRewardUnit(RewardUnit which) {
  int i = static_cast<int>(which);
  const std::string& unit = which == RewardUnit::Normal ? ADMOB_ID.ADMOB_REWARDED_AD_ID
                            : which == RewardUnit::High ? ADMOB_ID.ADMOB_REWARDED_AD_ID_HIGH_ECPM
                                                        : ADMOB_ID.ADMOB_REWARDED_AD_ID_MEDIUM_ECPM;
  kit::adsA::RewardedAd::Load(unit, {}, Alive([this, which, i](std::shared_ptr<kit::adsA::RewardedAd> ad,
                                                              std::optional<kit::adsA::LoadError> error) {
    const RewardTexts& texts = kRewardTexts[i];
    if (error) {
      Log::Info(texts.failedToLoad + error->GetMessage());
      return;
    }
    if (!ad) {
      Log::Info(texts.null);
      return;
    }
    auto response = ad->GetResponseInfo();
    Log::Info(texts.loaded + (response ? response->ToString() : std::string()));
    (which == RewardUnit::Normal ? rewardedAd : which == RewardUnit::High ? rewardedAdHighECPM : rewardedAdMediumECPM) = ad;
    RegisterRewardUnitHandlers(which, ad);
  }));
}

void Ads_Manager::LoadAdmobRewardedInterstitialAd() {
  kit::adsA::RewardedInterstitialAd::Load(
      ADMOB_ID.ADMOB_REWARDED_INTERSTITIAL_AD_ID, {},
      Alive([this](std::shared_ptr<kit::adsA::RewardedInterstitialAd> ad, std::optional<kit::adsA::LoadError> error) {
        // An error and a missing advert end the same way here; without an error the message is
        // just empty.
        if (error || !ad) {
          Log::Info("Quillmarks >> Admob RIAD failed to load:  " + (error ? error->GetMessage() : std::string()));
          return;
        }
        rewardedInterstitialAd = ad;
        RegisterEventsForRewardedInterstitial(ad);
      }));
}

void Ads_Manager::RegisterEventHandlersForRewardedVideo(const std::shared_ptr<kit::adsA::RewardedAd>& ad) {
  RegisterRewardUnitHandlers(RewardUnit::Normal, ad);
}
void Ads_Manager::RegisterEventHandlersForRewardedVideoHighECPM(const std::shared_ptr<kit::adsA::RewardedAd>& ad) {
  RegisterRewardUnitHandlers(RewardUnit::High, ad);
}
void Ads_Manager::RegisterEventHandlersForRewardedVideoMediumECPM(const std::shared_ptr<kit::adsA::RewardedAd>& ad) {
  RegisterRewardUnitHandlers(RewardUnit::Medium, ad);
}
void Ads_Manager::RegisterEventsForRewardedInterstitial(const std::shared_ptr<kit::adsA::RewardedInterstitialAd>& ad) {
  RegisterRewardUnitHandlers(RewardUnit::Interstitial, ad);
}

// Attaches the events shared by all four units, which is why it takes the common full-screen type.
// The handlers capture the index and not the advert, so the advert does not hold a pointer to
// itself.
void Ads_Manager::RegisterRewardUnitHandlers(RewardUnit which, const std::shared_ptr<kit::adsA::FullScreenAd>& ad) {
  int i = static_cast<int>(which);
  // Handlers twice on one advert would close its show twice.
  if (!ad || handled_[i].lock() == ad) return;
  // Held weakly, so the note does not keep an old advert alive. Once that advert is freed the lock
  // gives null, which cannot equal the non-null one being registered.
  handled_[i] = ad;
  const RewardTexts& texts = kRewardTexts[i];
  ad->paid.Add(Alive([&texts](kit::adsA::AdValue v) {
    Log::Info(texts.paid + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
  }));
  ad->impression.Add(Alive([&texts] { Log::Info(texts.impression); }));
  ad->clicked.Add(Alive([&texts] { Log::Info(texts.clicked); }));
  ad->opened.Add(Alive([this, i, &texts] {
    Log::Info(texts.opened);
    if (rewardShows_[i]) onRewardedShown.Invoke(rewardShows_[i]->request);
  }));
  ad->closed.Add(Alive([this, i, which, &texts] {
    Log::Info(texts.closed);
    EndAdvert();
    // Emptying the running slot lets a new show on this unit start during the delay without
    // overwriting the one that still has to be paid.
    closedShows_[i] = std::move(rewardShows_[i]);
    StartRoutine(RewardStepAfterClose(which, closedShows_[i]));
  }));
  ad->showFailed.Add(Alive([this, i, which, &texts](kit::adsA::AdError e) {
    Log::Info(texts.showFailed + e.GetMessage());
    // Taken out of its slot first, so a close arriving later finds nothing. The unused callback
    // goes away with this local record and is never run.
    std::shared_ptr<RewardShow> show = std::move(rewardShows_[i]);
    EndAdvert();
    ReloadRewardUnit(which);
    if (show) onRewardedFailedToShow.Invoke(show->request);
  }));
}

// Goes through the separate loaders so that the normal unit's old advert is destroyed first and
// the rewarded interstitial is requested as its own type.
void Ads_Manager::ReloadRewardUnit(RewardUnit which) {
  switch (which) {
    case RewardUnit::Normal: LoadAdmobRewardedAd(); break;
    case RewardUnit::High: LoadAdmobRewardedAdHighECPM(); break;
    case RewardUnit::Medium: LoadAdmobRewardedAdMediumECPM(); break;
    case RewardUnit::Interstitial: LoadAdmobRewardedInterstitialAd(); break;
  }
}

// The record is passed by value, so the coroutine keeps it alive while it is suspended.
engine::Routine Ads_Manager::RewardStepAfterClose(RewardUnit which, std::shared_ptr<RewardShow> show) {
  // A reward callback arriving within this half second after the close still counts, because
  // earned is read only afterwards. Real time is used so that a paused game does not hold the
  // reward back.
  co_await engine::WaitForSecondsRealtime{kRewardDelaySeconds};
  // Unless a call by name has taken this show's step already.
  if (closedShows_[static_cast<int>(which)] == show) GiveClosedReward(which);
}

// These four run the step at once when called by name. The slot is then empty, so the waiting
// routine no longer matches it and does nothing.
void Ads_Manager::GiveRewardWithDelayForRewarded() { GiveClosedReward(RewardUnit::Normal); }
void Ads_Manager::GiveRewardWithDelayForRewardedHighECPM() { GiveClosedReward(RewardUnit::High); }
void Ads_Manager::GiveRewardWithDelayForRewardedMediumECPM() { GiveClosedReward(RewardUnit::Medium); }
void Ads_Manager::GiveRewardWithDelayForRewardedInterstitial() { GiveClosedReward(RewardUnit::Interstitial); }

// Pays the closed show if it was earned, reloads the unit and then reports the close. With no
// record waiting, as on a second call, it only reloads.
void Ads_Manager::GiveClosedReward(RewardUnit which) {
  // Moving the record out empties the slot, which is what stops a second payment.
  std::shared_ptr<RewardShow> show = std::move(closedShows_[static_cast<int>(which)]);
  bool granted = false;
  // Only an earned reward is granted, once, and only to a caller that is still there.
  if (show && show->earned) {
    if (which == RewardUnit::Normal) Log::Info("Quillmarks >> Admob Reward Ad Reward Given");
    // Taken out of the record before it runs, so the record holds no callback by the time outside
    // code is entered.
    RewardUserDelegate reward = std::move(show->reward);
    show->reward.Reset();
    granted = reward.Invoke();
  }
  ReloadRewardUnit(which);
  // Sent for unearned shows too, with granted false, so that every recorded show that closes gets
  // its answer.
  if (show) onRewardedClosed.Invoke(show->request, granted);
}

// Does nothing when no advert is held, so the loader can call it before the first load as well.
void Ads_Manager::DestroyRewardedAd() {
  if (!rewardedAd) return;
  rewardedAd->Destroy();
  rewardedAd.reset();
}
void Ads_Manager::DestroyRewardedAdHighECPM() {
  if (!rewardedAdHighECPM) return;
  rewardedAdHighECPM->Destroy();
  rewardedAdHighECPM.reset();
}
void Ads_Manager::DestroyRewardedAdMediumECPM() {
  if (!rewardedAdMediumECPM) return;
  rewardedAdMediumECPM->Destroy();
  rewardedAdMediumECPM.reset();
}
