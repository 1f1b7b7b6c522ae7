#pragma once
// The advertising manager: one component over both ad networks, created in the first scene
// and kept for the whole run. Callers reach it through Instance and test that it exists.
// Split by theme: Ads_Manager.cpp (configuration and start-up), .Sequencer, .Interstitial,
// .Rewarded, .AppOpen, .Banners, .Revenue.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "sdk/adsA/Ads.h"
#include "sdk/adsA/Consent.h"
#include "sdk/adsB/Sdk.h"
#include "sdk/anaA/Analytics.h"
#include "services/ads/HLT_AdIDs.h"
#include "services/ads/RewardUserDelegate.h"

enum class AdType { NoAds, Ads };
enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };
enum class SolarAdType { Other, Rewarded_Video_Ads, Splash_Ads, Interstitial_Ads, Full_Screen_Videos, Banner_Ads, Mrec_Ads, AppOpen_Ads };
const char* SolarAdTypeName(SolarAdType type);

// The first network's identifiers, filled from the services configuration.
struct AdmobId {
  std::string ADMOB_APP_ID;
  std::string ADMOB_BANNER_AD_ID;
  std::string ADMOB_INTERSTITIAL_AD_ID;
  std::string ADMOB_INTERSTITIAL_AD_ID_HIGH_ECPM;
  std::string ADMOB_INTERSTITIAL_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_REWARDED_AD_ID;
  std::string ADMOB_REWARDED_AD_ID_HIGH_ECPM;
  std::string ADMOB_REWARDED_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID;
  std::string ADMOB_AppOpen_AD_ID;
  std::string ADMOB_AppOpen_AD_ID2;
  std::string ADMOB_AppOpen_AD_ID3;
  std::string ADMOB_AppOpen_AD_ID4;
  std::string ADMOB_AppOpen_AD_ID5;
  std::string ADMOB_AppOpen_AD_ID_HighEcpm;
  std::string ADMOB_AppOpen_AD_ID_MediumEcpm;
};

class Ads_Manager : public engine::Behaviour {
  ENGINE_COMPONENT(Ads_Manager, engine::Behaviour)
 public:
  static engine::Ref<Ads_Manager> Instance;

  // ---- What the other subsystems call ----

  // Sequencer cursors and the idle advert interval.
  int selectionAdIndex = 0;  // the menu resets it to 0 at each start
  int gameplayAdIndex = 0;
  int rewardedAdIndex = 0;
  std::int64_t idle_ad_time = 60;  // seconds between idle gameplay adverts

  void ShowSelectionScreenAdsInSequence();
  void ShowGameplayAdsInSequence();
  void ShowRewardedAdsInSequence(RewardUserDelegate reward);

  void LoadInterstitial();
  void ShowInterstitial();
  void LoadAdmobInterstitial();
  void ShowAdmobInterstitial();

  // Second network first, then the first network; offline nothing happens.
  void ShowRewardedVideo(RewardUserDelegate reward);

  // What became of a rewarded request, named by its RewardUserDelegate::request(): its advert
  // came on screen; it went away, `granted` telling whether the reward ran; or nothing could be
  // shown. Every request, whichever path serves it, ends in exactly one close or failure:
  // "empty" and the interstitial entries close at once with their reward, and a first-network
  // advert closes after its delayed reward step.
  engine::Event<std::uint64_t> onRewardedShown;
  engine::Event<std::uint64_t, bool> onRewardedClosed;
  engine::Event<std::uint64_t> onRewardedFailedToShow;

  void ShowSmallBanner();
  void ShowSmallBanner2();
  void HideSmallBanner();
  void HideSmallBanner2();
  void LoadMediumBanner();
  void ShowMediumBanner();
  void HideMediumBanner();
  void HideAdmobSmallBanner();

  // A full-screen advert of either network is on screen now.
  bool IsAdShowing() const { return advertDepth_ > 0; }

  // ---- Configuration (services configuration; see ApplyConfiguration) ----

  std::string MaxSdkKey;
  std::string LovinBanner, LovinBanner2, LovinMRec, LovinInterstitial, LovinRewarded, LovinAppOpen;
  std::string solarEnginID;
  kit::adsB::BannerPosition _BannerPosition = kit::adsB::BannerPosition::TopCenter;
  kit::adsB::BannerPosition _BannerPosition2 = kit::adsB::BannerPosition::TopCenter;
  bool isAdmobBanner = false;
  bool isAdmobAppOpen = false;
  BannerPos _AdmobBannerPos = BannerPos::Bottom;
  BannerSize _AdmobBannerSize = BannerSize::Small;
  AdmobId ADMOB_ID;
  bool isShowBanner = false;
  bool need_app_open = true;
  bool need_banner = true;
  bool need_mrec = true;
  bool need_high_ecpm_ads = false;
  std::string revenue_multiplier = "1";
  bool send_admob_duplicate_revenue = false;
  bool send_max_duplicate_revenue = false;
  std::int64_t app_open_percent = 30;
  std::int64_t app_open_count = 1;
  std::int64_t app_open_percent_after_interstitial = 30;
  std::int64_t app_open_count_after_interstitial = 1;
  double maximum_revenue = 0.10000000149011612;
  double maximum_revenue_1 = 0.10000000149011612;
  double maximum_revenue_2 = 0.10000000149011612;
  double maximum_revenue_US = 0.15000000596046448;
  std::int64_t maximum_impression = 40;
  std::int64_t maximum_impression_1 = 40;
  std::int64_t maximum_impression_2 = 40;
  engine::TimeSpan APPOPEN_TIMEOUT = engine::TimeSpan::FromHours(4);
  engine::TimeSpan APPOPEN_TIMEOUTSecond = engine::TimeSpan::FromHours(4);
  std::string selection_screens_ad_sequence;
  std::string gameplay_interstitial_sequence;
  std::string rewarded_sequence;

  // Reads identifiers and the "ads" section of the services configuration into the fields.
  // Runs at creation; tests may set fields afterwards, before the first frame.
  void ApplyConfiguration();

  // ---- Run-time state ----

  static AdType adsStatus;
  bool isAdmobInitialized = false;
  bool isAdmobBannerInitialized = false;
  kit::adsA::AdPosition AdmobBannerPos = kit::adsA::AdPosition::Bottom;
  kit::adsA::AdSize bannerSize = kit::adsA::AdSize::Banner();
  int randomPercentage = 0;
  int randomPercentageAfterInterstitial = 0;
  static bool firstOpen, firstOpenSecond;
  static bool OppenApp_Not_Shown;
  static AdLoadingStatus smallBannerStatus, iAdStatus;
  static bool isSmallBannerLoaded;

  // Sequencer.
  std::vector<std::string> selectionScreenInterstitialAdsArray;
  std::vector<std::string> gameplayInterstitialAdsArray;
  std::vector<std::string> rewardedAdsArray;
  bool onlyOnceInterstitialHighECPM = false, onlyOnceInterstitialMediumECPM = false;
  bool onlyOnceRewardedHighECPM = false, onlyOnceRewardedMediumECPM = false;
  static std::vector<std::string> ParseNames(std::string_view sequence);
  void GetAdSequencesForInterstitialForSelectionScreen();
  void GetAdSequencesForInterstitialForGameplay();
  void GetAdSequencesForRewardedForGameplay();
  void GiveRewardOnEmpty(RewardUserDelegate reward);
  // One rewarded entry: "admobint", "admobri", "admobrv", "maxint", "maxrv"; anything else
  // shows nothing and grants nothing.
  void DispatchRewardedEntry(const std::string& entry, RewardUserDelegate reward);

  // Start-up.
  void SetBannerPos(int position);
  void InitializeMaxlovin();
  void LoadAllAds();
  void InitializeAdmob();
  void MediationAdapterConsent(const std::string& adapterClassName);
  void LoadOtherAdsThanAppOpen();
  void SE_Initialize();
  void initSuccessCallback(int code);

  // Interstitials.
  int interstitialRetryAttempt = 0;
  std::shared_ptr<kit::adsA::InterstitialAd> interstitialAd, interstitialAdHighECPM, interstitialAdMediumECPM;
  void InitializeInterstitialAds();
  void LoadAdmobInterstitialHighECPM();
  void LoadAdmobInterstitialMediumECPM();
  void ShowAdmobInterstitialFallBack();
  void ShowAdmobInterstitialHighECPM();
  void ShowAdmobInterstitialMediumECPM();
  void DestroyInterstitialAd();
  void DestroyInterstitialAdHighECPM();
  void DestroyInterstitialAdMediumECPM();
  bool IsInterstitialAdAvailable() const;
  bool IsInterstitialAdAvailableOfHighECPM() const;
  bool IsInterstitialAdAvailableOfMediumECPM() const;

  // Rewarded. The pending reward of the second network's rewarded video on screen: cleared when
  // it is granted or the video closes. The first network's shows keep theirs with the advert.
  static RewardUserDelegate NotifyReward;
  int rewardedRetryAttempt = 0;
  std::shared_ptr<kit::adsA::RewardedAd> rewardedAd, rewardedAdHighECPM, rewardedAdMediumECPM;
  std::shared_ptr<kit::adsA::RewardedInterstitialAd> rewardedInterstitialAd;
  void InitializeRewardedAds();
  void LoadRewardedVideo();
  // Shows the second network's video for whatever NotifyReward holds (nothing is stored);
  // true if a show was started.
  bool ShowRewardedVideo();
  void ShowRewardedVideoFallBack(RewardUserDelegate reward);
  void ShowRewardedVideoMethod();
  void Temp() {}  // the reward of ShowRewardedVideoMethod: nothing
  void LoadAdmobRewardedAd();
  void LoadAdmobRewardedAdHighECPM();
  void LoadAdmobRewardedAdMediumECPM();
  void LoadAdmobRewardedInterstitialAd();
  void ShowAdmobRewardedAd(RewardUserDelegate reward);
  void ShowAdmobRewardedAdHighECPM(RewardUserDelegate reward);
  void ShowAdmobRewardedAdMediumECPM(RewardUserDelegate reward);
  void ShowAdmobRewardedAdFallBack(RewardUserDelegate reward);
  void ShowAdmobRewardedInterstitialAd(RewardUserDelegate reward);
  void DestroyRewardedAd();
  void DestroyRewardedAdHighECPM();
  void DestroyRewardedAdMediumECPM();
  // Attach a loaded advert's handlers (once per advert). By name, without an argument, they
  // take the unit's loaded advert.
  void RegisterEventHandlersForRewardedVideo(const std::shared_ptr<kit::adsA::RewardedAd>& ad);
  void RegisterEventHandlersForRewardedVideoHighECPM(const std::shared_ptr<kit::adsA::RewardedAd>& ad);
  void RegisterEventHandlersForRewardedVideoMediumECPM(const std::shared_ptr<kit::adsA::RewardedAd>& ad);
  void RegisterEventsForRewardedInterstitial(const std::shared_ptr<kit::adsA::RewardedInterstitialAd>& ad);
  // The delayed reward steps, run 0.5 s of real time after a first-network advert closes: the
  // closed show's reward if it was earned, then a new advert of the unit. Reached by name too;
  // with no closed show waiting a step grants nothing.
  void GiveRewardWithDelayForRewarded();
  void GiveRewardWithDelayForRewardedHighECPM();
  void GiveRewardWithDelayForRewardedMediumECPM();
  void GiveRewardWithDelayForRewardedInterstitial();

  // App-open adverts.
  enum class AppOpenSlot { One, Second, Two, Three, Four, Five, HighEcpm, MediumEcpm };
  static engine::DateTime TimeForAppOpenAds;
  int afterInterstitalCount = 0;
  std::string appOpenCheckString;
  engine::DateTime appOpenExpireTime, appOpenExpireTimeSecond;
  void ShowTwoAppOpen();
  void ShowAppOpenWithCount();
  void ShowAppOpenWithCountAfterInterstitial();
  void AppOpenDelay();
  void SendPercentageEvent();
  bool isDealayCompleteForAppOpenAds();
  void ShowAdmobAppOpenAd();
  void ShowAdmobAppOpenAdSecond();
  void LoadAdmobAppOpenAd();
  void LoadAdmobAppOpenAdSecond();
  void ShowAppOpenSlot(AppOpenSlot slot);
  void LoadAppOpenSlot(AppOpenSlot slot);
  bool IsAppOpenSlotAvailable(AppOpenSlot slot) const;
  void DestroyAppOpenSlot(AppOpenSlot slot);
  void InitializeAppOppen();
  void LoadAppOpen();
  void ShowAppOpen();

  // Banners.
  bool isBannerShowing = false, isBanner2Showing = false, isMRecShowing = false;
  std::unique_ptr<kit::adsA::BannerView> banner;
  void LoadSmallBanner();
  void LoadSmallBanner2();
  void InitializeSmallBanner();
  void InitializeSmallBanner2();
  void InitializeMediumBanner();
  void ResetBannerPos(int position);
  void ResetBanner2Pos(int position);
  void ResetMediumBannerPos(int position);
  void LoadAdmobSmallBanner();
  void LoadAdmobBannerAd(const std::string& unitId);
  void ShowAdmobSmallBanner();
  void DestroyBannerAd();
  bool IsBannerAdAvailable() const { return static_cast<bool>(banner); }
  bool IsAdmobSmallBannerReady() const { return isSmallBannerLoaded; }

  // Revenue and impressions.
  double custom_revenue = 0, custom_revenue_1 = 0, custom_revenue_2 = 0, custom_revenueForUS = 0, custom_revenueForAnd = 0;
  double currentAccumulatedRevenue = 0, currentAccumulatedRevenue_1 = 0, currentAccumulatedRevenue_2 = 0;
  double currentAccumulatedRevenueForUS = 0, currentAccumulatedRevenueForAnd = 0;
  int currentAccumulatedImpressions = 0, currentAccumulatedImpressions_1 = 0, currentAccumulatedImpressions_2 = 0;
  std::string id;
  double rev = 0;
  bool showEventBanner = true, showEventBanner2 = true;
  void OnAdRevenuePaidEventBanner1(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAdRevenuePaidEventBanner2(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAdRevenuePaidEventBannerMRec(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAdRevenuePaidEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAdRevenuePaidEventAppOpen(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAdRevenuePaidEventRewarded(const std::string& unit, const kit::adsB::AdInfo& info);
  void EnableBannerOneEventAgain();
  void EnableBannerTwoEventAgain();
  void OnAdmobAdRevenuePaidEvent(const std::optional<kit::adsA::AdValue>& value,
                                 const std::optional<kit::adsA::ResponseInfo>& response, const std::string& unitId,
                                 const std::string& format);
  void CheckMaximumRevenue(double revenue);
  void CheckMaximumRevenue1(double revenue);
  void CheckMaximumRevenue2(double revenue);
  void CheckMaximumRevenueForUS(double revenue);
  void CheckMaximumImpression(int count);
  void CheckMaximumImpression1(int count);
  void CheckMaximumImpression2(int count);
  void CheckOrOperation(const std::vector<kit::anaA::Parameter>& parameters);
  void CheckAndOperation(const std::vector<kit::anaA::Parameter>& parameters);
  static SolarAdType SolarAdTypeOf(std::string_view format);

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

  static void Reflect(engine::TypeBuilder<Ads_Manager>& t);

 private:
  // Calls back into this manager only while it lives.
  template <class... Args>
  std::function<void(Args...)> Guard(void (Ads_Manager::*fn)(Args...));
  template <class F>
  auto Alive(F fn);
  template <class Event, class Fn>
  void Register(Event& event, Fn fn);

  // Consent: false until the player has answered the form.
  void StartConsent();
  void PassConsent(kit::adsA::ConsentStatus status);

  // A full-screen advert is about to be shown: remember the game's audio pause, which its close
  // puts back. The time scale stays the game's throughout.
  void BeginAdvert();
  void EndAdvert();
  bool Online() const;
  static void DesignEvent(std::string_view name);

  // Second-network handlers.
  void OnMaxSdkInitialized(const kit::adsB::SdkConfiguration& config);
  void OnInterstitialLoadedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnInterstitialFailedEvent(const std::string& unit, const kit::adsB::ErrorInfo& error);
  void InterstitialFailedToDisplayEvent(const std::string& unit, const kit::adsB::ErrorInfo& error,
                                        const kit::adsB::AdInfo& info);
  void OnInterstitialDismissedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnInterstitialAdClickedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnRewardedAdLoadedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnRewardedAdFailedEvent(const std::string& unit, const kit::adsB::ErrorInfo& error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const kit::adsB::ErrorInfo& error,
                                        const kit::adsB::AdInfo& info);
  void OnRewardedAdClickedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnRewardedAdDismissedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const kit::adsB::Reward& reward,
                                       const kit::adsB::AdInfo& info);
  void OnAppOpenLoadedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAppOpenDismissedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnAppOpenClickedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnBannerAdLoadedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnBannerAdFailedEvent(const std::string& unit, const kit::adsB::ErrorInfo& error);
  void OnBannerAdClickedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnBannerAdLoadedEvent2(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnBannerAdFailedEvent2(const std::string& unit, const kit::adsB::ErrorInfo& error);
  void OnBannerAdClickedEvent2(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnMRecAdLoadedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void OnMRecAdFailedEvent(const std::string& unit, const kit::adsB::ErrorInfo& error);
  void OnMRecAdClickedEvent(const std::string& unit, const kit::adsB::AdInfo& info);

  // First-network loads and their advert handlers.
  void LoadInterAd(const std::string& unitId);
  void LoadInterAdHighECPM(const std::string& unitId);
  void LoadInterAdMediumECPM(const std::string& unitId);
  enum class InterUnit { Normal, High, Medium };
  void LoadInterUnit(InterUnit which, const std::string& unitId);
  void ShowInterUnit(InterUnit which);
  // The first network's rewarded units; Interstitial is the rewarded interstitial.
  enum class RewardUnit { Normal, High, Medium, Interstitial };
  static constexpr int kRewardUnits = 4;
  void LoadRewardUnit(RewardUnit which);
  void ShowRewardUnit(RewardUnit which, RewardUserDelegate reward);
  void RegisterRewardUnitHandlers(RewardUnit which, const std::shared_ptr<kit::adsA::FullScreenAd>& ad);
  // One first-network rewarded show: its caller's callback, its request and whether the reward
  // was earned.
  struct RewardShow {
    RewardUserDelegate reward;
    std::uint64_t request = 0;
    bool earned = false;
  };
  std::shared_ptr<RewardShow> rewardShows_[kRewardUnits];    // on screen, by RewardUnit
  std::shared_ptr<RewardShow> closedShows_[kRewardUnits];    // closed, waiting for their step
  std::weak_ptr<kit::adsA::FullScreenAd> handled_[kRewardUnits];  // the advert with handlers
  void ReloadRewardUnit(RewardUnit which);
  void GiveClosedReward(RewardUnit which);
  // Real time, so a game paused behind the advert still gets its reward.
  engine::Routine RewardStepAfterClose(RewardUnit which, std::shared_ptr<RewardShow> show);

  // The second network's rewarded shows asked for, oldest first: the one on screen, or shows
  // whose failure is still on its way (the network reports each show once, in order).
  struct MaxShow {
    std::uint64_t request = 0;
    bool granted = false;
  };
  std::deque<MaxShow> maxShows_;
  void StartMaxRewardedShow();
  // The network B rewarded video with the delegate; when it is not loaded, network A's (or a
  // failure) stands in.
  void ShowMaxRewarded(RewardUserDelegate reward, bool admobWhenNotLoaded);
  void OnRewardedAdDisplayedEvent(const std::string& unit, const kit::adsB::AdInfo& info);
  void EndMaxRewardedShow(bool shown);
  // A request that ends here without an advert: granted at once, or dropped.
  void RewardedClosedAtOnce(RewardUserDelegate reward);
  void RewardedFailed(const RewardUserDelegate& reward);

  // App-open slots of the first network.
  struct AppOpenSlotState {
    std::shared_ptr<kit::adsA::AppOpenAd> ad;
  };
  AppOpenSlotState appOpenSlots_[8];
  AppOpenSlotState& SlotState(AppOpenSlot slot) { return appOpenSlots_[static_cast<int>(slot)]; }
  const AppOpenSlotState& SlotState(AppOpenSlot slot) const { return appOpenSlots_[static_cast<int>(slot)]; }
  const std::string& SlotUnit(AppOpenSlot slot) const;
  void ScheduleSlot(AppOpenSlot slot, float delay);

  // Revenue helpers.
  double RevenueMultiplier() const;
  bool SmallBannerRepeat(const std::string& unit, double revenue);
  void ReportMaxRevenue(const std::string& unit, const kit::adsB::AdInfo& info, bool interstitial);
  void SolarMaxOnAdRevenuePaid(const kit::adsB::AdInfo& info);
  void SolarAdmobOnAdRevenuePaid(const std::string& unitId, const std::string& format, const kit::adsA::AdValue& value);
  // The threshold events' parameters; `counter` 0-2 picks the impression counts.
  std::vector<kit::anaA::Parameter> ThresholdParameters(double value, int counter) const;
  void CountImpressions(bool maxNetwork);
  void CheckImpressions();
  void ResetImpressions(int counter);
  void RunChecks(double revenue);
  // Both small banners' paid events: the repeat filter, then at most one report per 0.1 s per
  // banner unless duplicates are wanted.
  void ReportSmallBannerRevenue(const std::string& unit, const kit::adsB::AdInfo& info, bool& showEvent,
                                double& reopensAt);

  int advertDepth_ = 0;
  bool audioPausedBeforeAdvert_ = false;
  bool focusLost_ = false;
  bool focusLostToAdvert_ = false;
  float timeScaleBeforeFocusLoss_ = 1;
  bool audioPausedBeforeFocusLoss_ = false;
  double lastBannerEventAt_ = -1;
  double bannerOneReopensAt_ = 0, bannerTwoReopensAt_ = 0;
  int bannerRevenueHandler_ = 0, banner2RevenueHandler_ = 0;
  std::vector<std::function<void()>> unregister_;
};
