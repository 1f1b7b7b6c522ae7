// Advertising manager: configuration, lifetime and the start-up of both ad networks.
#include "services/ads/Ads_Manager.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "sdk/anaB/Analytics.h"
#include "sdk/kit/Config.h"
#include "services/ads/Ads_Manager.Internal.h"
#include "services/analytics/HLT_AnalyticsHandler.h"

using namespace ads_detail;

// Set in Awake and cleared in OnDestroy. Start, OnDisable and OnDestroy compare it with this, so a
// second copy of the manager never acts for the one in charge.
engine::Ref<Ads_Manager> Ads_Manager::Instance;
// NoAds holds until Awake has measured the device's memory.
AdType Ads_Manager::adsStatus = AdType::NoAds;
// Statics outlive the object, so the values here cover only the time before the first Awake. Awake
// sets this block again for a later manager, and a new static that belongs to one run needs a line
// there too.
bool Ads_Manager::firstOpen = true;
bool Ads_Manager::firstOpenSecond = true;
bool Ads_Manager::OppenApp_Not_Shown = false;
AdLoadingStatus Ads_Manager::smallBannerStatus = AdLoadingStatus::NotLoaded;
AdLoadingStatus Ads_Manager::iAdStatus = AdLoadingStatus::NotLoaded;
bool Ads_Manager::isSmallBannerLoaded = false;
// Dropped both in Awake and in OnDestroy, so a reward asked of one manager cannot be paid out
// under the next.
RewardUserDelegate Ads_Manager::NotifyReward;
engine::DateTime Ads_Manager::TimeForAppOpenAds;

namespace {

// The comparison in Awake is strict: a device reporting exactly 1024 gets NoAds, 1025 gets Ads.
constexpr int kLowMemoryMB = 1024;

// Looks a JSON text up in a list of names, with exact case. The out value is written only on a
// match, so after false the caller's field still holds its default and the caller only has to log.
template <class E>
bool EnumFromName(const nlohmann::json& v, std::initializer_list<std::pair<const char*, E>> names, E& out) {
  if (!v.is_string()) return false;
  for (auto& [name, value] : names)
    if (v.get<std::string>() == name) {
      out = value;
      return true;
    }
  return false;
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// type that lacks a name here.
const char* SolarAdTypeName(SolarAdType type) {
  switch (type) {
    case SolarAdType::Other: return "Other";
    case SolarAdType::Rewarded_Video_Ads: return "Rewarded_Video_Ads";
    case SolarAdType::Splash_Ads: return "Splash_Ads";
    case SolarAdType::Interstitial_Ads: return "Interstitial_Ads";
    case SolarAdType::Full_Screen_Videos: return "Full_Screen_Videos";
    case SolarAdType::Banner_Ads: return "Banner_Ads";
    case SolarAdType::Mrec_Ads: return "Mrec_Ads";
    case SolarAdType::AppOpen_Ads: return "AppOpen_Ads";
  }
  // Reached only by a value that matches none of the cases, such as a number cast to the enum; it
  // shares the name of Other.
  return "Other";
}

// Ties text names to methods so that they can be called by name. Invoke in this file relies on it:
// "SendPercentageEvent" and "LoadOtherAdsThanAppOpen" must be spelled here as they are there, so
// renaming a method means changing both places.
void Ads_Manager::Reflect(engine::TypeBuilder<Ads_Manager>& t) {
  t.Op("ShowSelectionScreenAdsInSequence", &Ads_Manager::ShowSelectionScreenAdsInSequence)
      .Op("ShowGameplayAdsInSequence", &Ads_Manager::ShowGameplayAdsInSequence)
      .Op("LoadInterstitial", &Ads_Manager::LoadInterstitial)
      .Op("ShowInterstitial", &Ads_Manager::ShowInterstitial)
      .Op("LoadAdmobInterstitial", &Ads_Manager::LoadAdmobInterstitial)
      .Op("ShowAdmobInterstitial", &Ads_Manager::ShowAdmobInterstitial)
      .Op("LoadRewardedVideo", &Ads_Manager::LoadRewardedVideo)
      .Op("ShowRewardedVideoMethod", &Ads_Manager::ShowRewardedVideoMethod)
      .Op("Temp", &Ads_Manager::Temp)
      .Op("GiveRewardWithDelayForRewarded", &Ads_Manager::GiveRewardWithDelayForRewarded)
      .Op("GiveRewardWithDelayForRewardedHighECPM", &Ads_Manager::GiveRewardWithDelayForRewardedHighECPM)
      .Op("GiveRewardWithDelayForRewardedMediumECPM", &Ads_Manager::GiveRewardWithDelayForRewardedMediumECPM)
      .Op("GiveRewardWithDelayForRewardedInterstitial", &Ads_Manager::GiveRewardWithDelayForRewardedInterstitial)
      .Op("ShowSmallBanner", &Ads_Manager::ShowSmallBanner)
      .Op("ShowSmallBanner2", &Ads_Manager::ShowSmallBanner2)
      .Op("HideSmallBanner", &Ads_Manager::HideSmallBanner)
      .Op("HideSmallBanner2", &Ads_Manager::HideSmallBanner2)
      .Op("LoadMediumBanner", &Ads_Manager::LoadMediumBanner)
      .Op("ShowMediumBanner", &Ads_Manager::ShowMediumBanner)
      .Op("HideMediumBanner", &Ads_Manager::HideMediumBanner)
      .Op("HideAdmobSmallBanner", &Ads_Manager::HideAdmobSmallBanner)
      .Op("ShowAdmobSmallBanner", &Ads_Manager::ShowAdmobSmallBanner)
      .Op("SetBannerPos", &Ads_Manager::SetBannerPos)
      .Op("ResetBannerPos", &Ads_Manager::ResetBannerPos)
      .Op("ResetBanner2Pos", &Ads_Manager::ResetBanner2Pos)
      .Op("ResetMediumBannerPos", &Ads_Manager::ResetMediumBannerPos)
      .Op("LoadOtherAdsThanAppOpen", &Ads_Manager::LoadOtherAdsThanAppOpen)
      .Op("SendPercentageEvent", &Ads_Manager::SendPercentageEvent)
      .Op("AppOpenDelay", &Ads_Manager::AppOpenDelay)
      .Op("ShowAppOpenWithCount", &Ads_Manager::ShowAppOpenWithCount)
      .Op("ShowAppOpenWithCountAfterInterstitial", &Ads_Manager::ShowAppOpenWithCountAfterInterstitial)
      .Op("EnableBannerOneEventAgain", &Ads_Manager::EnableBannerOneEventAgain)
      .Op("EnableBannerTwoEventAgain", &Ads_Manager::EnableBannerTwoEventAgain);
  // The app-open slots, by the names their timed calls use.
  for (int i = 0; i < kAppOpenSlotCount; ++i) {
    // A fresh local in each pass, captured by value, so every registered call keeps its own slot
    // instead of sharing the loop counter.
    auto slot = static_cast<AppOpenSlot>(i);
    t.Lambda(SlotShowOp(slot), engine::ArgKind::None, [slot](Ads_Manager& m, const engine::OpArg&) { m.ShowAppOpenSlot(slot); });
  }
  // The handler registrations, by name for the unit's loaded advert.
  using engine::ArgKind;
  using engine::OpArg;
  // These methods take the advert as an argument, which a call by name does not supply. The lambda
  // reads the member when it is called, so it passes the advert held at that moment and not the
  // one held at registration.
  t.Lambda("RegisterEventHandlersForRewardedVideo", ArgKind::None,
           [](Ads_Manager& m, const OpArg&) { m.RegisterEventHandlersForRewardedVideo(m.rewardedAd); })
      .Lambda("RegisterEventHandlersForRewardedVideoHighECPM", ArgKind::None,
              [](Ads_Manager& m, const OpArg&) { m.RegisterEventHandlersForRewardedVideoHighECPM(m.rewardedAdHighECPM); })
      .Lambda("RegisterEventHandlersForRewardedVideoMediumECPM", ArgKind::None,
              [](Ads_Manager& m, const OpArg&) { m.RegisterEventHandlersForRewardedVideoMediumECPM(m.rewardedAdMediumECPM); })
      .Lambda("RegisterEventsForRewardedInterstitial", ArgKind::None,
              [](Ads_Manager& m, const OpArg&) { m.RegisterEventsForRewardedInterstitial(m.rewardedInterstitialAd); });
}

// ---- Configuration ----

void Ads_Manager::ApplyConfiguration() {
  // Keys and unit ids are assigned unconditionally, while the advert settings further down replace
  // their defaults only where the configuration has a usable value. Awake runs all this before
  // Start reads any of it.
  MaxSdkKey = kit::Config::Get("adB.sdkKey");
  LovinBanner = kit::Config::Get("adB.units.banner1");
  LovinBanner2 = kit::Config::Get("adB.units.banner2");
  LovinMRec = kit::Config::Get("adB.units.mrec");
  LovinInterstitial = kit::Config::Get("adB.units.interstitial");
  LovinRewarded = kit::Config::Get("adB.units.rewarded");
  LovinAppOpen = kit::Config::Get("adB.units.appOpen");
  solarEnginID = kit::Config::Get("anaB.appKey");
  AdmobId& a = ADMOB_ID;
  a.ADMOB_APP_ID = kit::Config::Get("adA.appId");
  a.ADMOB_BANNER_AD_ID = kit::Config::Get("adA.units.banner");
  a.ADMOB_INTERSTITIAL_AD_ID = kit::Config::Get("adA.units.interstitial");
  a.ADMOB_INTERSTITIAL_AD_ID_HIGH_ECPM = kit::Config::Get("adA.units.interstitialHigh");
  a.ADMOB_INTERSTITIAL_AD_ID_MEDIUM_ECPM = kit::Config::Get("adA.units.interstitialMedium");
  a.ADMOB_REWARDED_AD_ID = kit::Config::Get("adA.units.rewarded");
  a.ADMOB_REWARDED_AD_ID_HIGH_ECPM = kit::Config::Get("adA.units.rewardedHigh");
  a.ADMOB_REWARDED_AD_ID_MEDIUM_ECPM = kit::Config::Get("adA.units.rewardedMedium");
  a.ADMOB_REWARDED_INTERSTITIAL_AD_ID = kit::Config::Get("adA.units.rewardedInterstitial");
  a.ADMOB_AppOpen_AD_ID = kit::Config::Get("adA.units.appOpen1");
  a.ADMOB_AppOpen_AD_ID2 = kit::Config::Get("adA.units.appOpen2");
  a.ADMOB_AppOpen_AD_ID3 = kit::Config::Get("adA.units.appOpen3");
  a.ADMOB_AppOpen_AD_ID4 = kit::Config::Get("adA.units.appOpen4");
  a.ADMOB_AppOpen_AD_ID5 = kit::Config::Get("adA.units.appOpen5");
  a.ADMOB_AppOpen_AD_ID_HighEcpm = kit::Config::Get("adA.units.appOpenHigh");
  a.ADMOB_AppOpen_AD_ID_MediumEcpm = kit::Config::Get("adA.units.appOpenMedium");

  // A missing section is normal and leaves the defaults without a log line; a section of the wrong
  // kind is logged as an error and ignored as a whole.
  nlohmann::json ads = kit::Config::Section("ads");
  if (ads.is_null()) return;
  if (!ads.is_object()) {
    engine::Log::Error("Quillmarks >> services.json: 'ads' is not an object; using the built-in advert settings");
    return;
  }
  // Only reports. The field keeps its default because the helpers below assign nothing when the
  // type is wrong.
  auto bad = [](const std::string& key, const char* want) {
    engine::Log::Error("Quillmarks >> services.json: 'ads." + key + "' is not " + want + "; keeping its default");
  };
  // Each key is handled by itself, so one bad value costs only its own setting and the rest still
  // apply.
  for (auto it = ads.begin(); it != ads.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    // This helper and the three after it capture the key and value of the current pass, which is
    // why they are made inside the loop.
    auto text = [&](std::string& field) {
      if (v.is_string()) field = v.get<std::string>();
      else bad(key, "a text");
    };
    // Only JSON true and false pass; 1 or the text "true" is refused.
    auto flag = [&](bool& field) {
      if (v.is_boolean()) field = v.get<bool>();
      else bad(key, "true or false");
    };
    // Decided by how the number is written: 5 is accepted, 5.0 is a floating-point value and is
    // refused.
    auto whole = [&](std::int64_t& field) {
      if (v.is_number_integer()) field = v.get<std::int64_t>();
      else bad(key, "a whole number");
    };
    // Accepts both kinds of number, so a limit may be written as 5 or 5.0.
    auto number = [&](double& field) {
      if (v.is_number()) field = v.get<double>();
      else bad(key, "a number");
    };
    using BP = kit::adsB::BannerPosition;
    // Shared by the two position keys below, so both banners accept the same nine names.
    const std::initializer_list<std::pair<const char*, BP>> maxPositions = {
        {"TopLeft", BP::TopLeft},       {"TopCenter", BP::TopCenter},       {"TopRight", BP::TopRight},
        {"Centered", BP::Centered},     {"CenterLeft", BP::CenterLeft},     {"CenterRight", BP::CenterRight},
        {"BottomLeft", BP::BottomLeft}, {"BottomCenter", BP::BottomCenter}, {"BottomRight", BP::BottomRight}};
    // Keys are matched exactly, case included. A new setting needs its own branch here, otherwise
    // it ends in the last else and is only logged as unknown.
    if (key == "selection_screens_ad_sequence") text(selection_screens_ad_sequence);
    else if (key == "gameplay_interstitial_sequence") text(gameplay_interstitial_sequence);
    else if (key == "rewarded_sequence") text(rewarded_sequence);
    else if (key == "need_high_ecpm_ads") flag(need_high_ecpm_ads);
    else if (key == "isAdmobBanner") flag(isAdmobBanner);
    else if (key == "isAdmobAppOpen") flag(isAdmobAppOpen);
    else if (key == "isShowBanner") flag(isShowBanner);
    else if (key == "need_app_open") flag(need_app_open);
    else if (key == "need_banner") flag(need_banner);
    else if (key == "need_mrec") flag(need_mrec);
    else if (key == "send_admob_duplicate_revenue") flag(send_admob_duplicate_revenue);
    else if (key == "send_max_duplicate_revenue") flag(send_max_duplicate_revenue);
    else if (key == "revenue_multiplier") text(revenue_multiplier);
    else if (key == "idle_ad_time") whole(idle_ad_time);
    else if (key == "app_open_percent") whole(app_open_percent);
    else if (key == "app_open_count") whole(app_open_count);
    else if (key == "app_open_percent_after_interstitial") whole(app_open_percent_after_interstitial);
    else if (key == "app_open_count_after_interstitial") whole(app_open_count_after_interstitial);
    else if (key == "maximum_revenue") number(maximum_revenue);
    else if (key == "maximum_revenue_1") number(maximum_revenue_1);
    else if (key == "maximum_revenue_2") number(maximum_revenue_2);
    else if (key == "maximum_revenue_US") number(maximum_revenue_US);
    else if (key == "maximum_impression") whole(maximum_impression);
    else if (key == "maximum_impression_1") whole(maximum_impression_1);
    else if (key == "maximum_impression_2") whole(maximum_impression_2);
    else if (key == "_AdmobBannerPos") {
      // Stores the choice only; Start turns it into the SDK's position through SetBannerPos.
      if (!EnumFromName<BannerPos>(v, {{"Top", BannerPos::Top}, {"TopLeft", BannerPos::TopLeft},
                                        {"TopRight", BannerPos::TopRight}, {"Bottom", BannerPos::Bottom},
                                        {"BottomLeft", BannerPos::BottomLeft}, {"BottomRight", BannerPos::BottomRight}},
                                   _AdmobBannerPos))
        bad(key, "a banner position");
    } else if (key == "_AdmobBannerSize") {
      // As with the position, the SDK size is worked out later, in Start.
      if (!EnumFromName<BannerSize>(v, {{"Small", BannerSize::Small}, {"Smart", BannerSize::Smart},
                                         {"LeaderBoard", BannerSize::LeaderBoard}, {"Adaptive", BannerSize::Adaptive}},
                                    _AdmobBannerSize))
        bad(key, "a banner size");
    } else if (key == "_BannerPosition") {
      if (!EnumFromName<BP>(v, maxPositions, _BannerPosition)) bad(key, "a banner position");
    } else if (key == "_BannerPosition2") {
      if (!EnumFromName<BP>(v, maxPositions, _BannerPosition2)) bad(key, "a banner position");
    } else {
      // A warning and not an error: a misspelt key changes nothing, and the loop goes on with the
      // next one.
      engine::Log::Warning("Quillmarks >> services.json: unknown advert setting 'ads." + key + "'");
    }
  }
}

// Takes the numeric value of a BannerPos and stores the matching SDK position. It does not itself
// move a banner already on screen.
void Ads_Manager::SetBannerPos(int position) {
  switch (static_cast<BannerPos>(position)) {
    case BannerPos::Top: AdmobBannerPos = kit::adsA::AdPosition::Top; break;
    case BannerPos::TopLeft: AdmobBannerPos = kit::adsA::AdPosition::TopLeft; break;
    case BannerPos::TopRight: AdmobBannerPos = kit::adsA::AdPosition::TopRight; break;
    case BannerPos::Bottom: AdmobBannerPos = kit::adsA::AdPosition::Bottom; break;
    case BannerPos::BottomLeft: AdmobBannerPos = kit::adsA::AdPosition::BottomLeft; break;
    case BannerPos::BottomRight: AdmobBannerPos = kit::adsA::AdPosition::BottomRight; break;
    default: break;  // outside the six: unchanged
  }
}

// ---- Lifetime ----

void Ads_Manager::Awake() {
  // A copy arriving with a later scene leaves the run's manager alone.
  if (Instance && Instance.get() != this) {
    // The return must come before everything below: those lines reset static state that the
    // running manager is using. The copy's later lifetime calls are held off by their own Instance
    // checks.
    engine::Destroy(gameObject());
    return;
  }
  // The time scale is global, so one left at 0 by an earlier pause would otherwise still hold
  // here.
  engine::Time::SetTimeScale(1);
  engine::Screen::SetSleepTimeout(-1);  // never sleep
  // From here on the other lifetime methods recognise this object as the run's manager.
  Instance = this;
  // The manager survives scene changes, which is how a later scene's copy can meet it in the check
  // above.
  engine::DontDestroyOnLoad(gameObject());

  // A fresh manager is a fresh run of the advert rules.
  firstOpen = firstOpenSecond = true;
  OppenApp_Not_Shown = false;
  smallBannerStatus = iAdStatus = AdLoadingStatus::NotLoaded;
  isSmallBannerLoaded = false;
  // A reward still waiting from an earlier manager is dropped, not granted.
  NotifyReward.Reset();
  TimeForAppOpenAds = engine::DateTime();

  if (engine::Application::systemMemoryMB() > kLowMemoryMB) {
    engine::Log::Info("Quillmarks >> Ram is greater than 1GB");
    adsStatus = AdType::Ads;
  } else {
    engine::Log::Info("Quillmarks >> Ram is less than 1GB");
    adsStatus = AdType::NoAds;
  }
  // Done in Awake so that the settings are in place, and can still be changed, before Start uses
  // them.
  ApplyConfiguration();
}

// The order matters: banner size and position are settled before InitializeMaxlovin, which sets
// the loading of both networks going. The advert lists are filled last; until then a rewarded
// request finds an empty list and is answered as failed, and the interstitial sequences do
// nothing.
void Ads_Manager::Start() {
  // Without this a copy would start both networks and the analytics a second time.
  if (Instance.get() != this) return;
  // The banner settings as configured (tests and content may have set them after creation).
  switch (_AdmobBannerSize) {
    case BannerSize::Small: bannerSize = kit::adsA::AdSize::Banner(); break;
    case BannerSize::Smart: bannerSize = kit::adsA::AdSize::SmartBanner(); break;
    case BannerSize::LeaderBoard: bannerSize = kit::adsA::AdSize::Leaderboard(); break;
    case BannerSize::Adaptive:
      // Worked out once, from the screen width and orientation at this moment.
      bannerSize = kit::adsA::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(engine::Screen::width());
      break;
  }
  SetBannerPos(static_cast<int>(_AdmobBannerPos));

  SE_Initialize();
  randomPercentage = engine::Random::Range(1, 100);
  randomPercentageAfterInterstitial = engine::Random::Range(1, 100);
  // Called by name, so it depends on the entry in Reflect.
  Invoke("SendPercentageEvent", 4);
  OppenApp_Not_Shown = false;
  InitializeMaxlovin();
  // ParseNames splits at commas, trims each piece and turns a blank one into "max": "admob, ,max"
  // becomes admob, max, max, and an empty setting becomes the single entry max. The texts are read
  // here once, so changing them later has no effect until this is called again.
  GetAdSequencesForInterstitialForSelectionScreen();
  GetAdSequencesForInterstitialForGameplay();
  GetAdSequencesForRewardedForGameplay();
}

void Ads_Manager::OnDisable() {
  // A copy removing itself has no banner, and the banner state is the run's manager's.
  if (Instance.get() != this) return;
  // The two status lines after it go with this call, so that the static state does not report a
  // banner that has been destroyed.
  DestroyBannerAd();
  smallBannerStatus = AdLoadingStatus::NotLoaded;
  isSmallBannerLoaded = false;
}

void Ads_Manager::OnDestroy() {
  // Ahead of the Instance check, because an instance's registrations are its own: a copy must let
  // go of its handlers too.
  for (auto& off : unregister_) off();
  unregister_.clear();
  if (Instance.get() != this) return;
  // Cleared before the adverts are destroyed, so anything that runs during the clean-up and asks
  // for the manager finds none, and a later manager can take the place in its Awake.
  Instance.reset();
  NotifyReward.Reset();
  // A unit with no advert at the moment has an empty pointer and is skipped. Interstitials and
  // rewarded adverts are separate lists because they differ in type.
  for (auto* ad : {&interstitialAd, &interstitialAdHighECPM, &interstitialAdMediumECPM})
    if (*ad) (*ad)->Destroy();
  for (auto* ad : {&rewardedAd, &rewardedAdHighECPM, &rewardedAdMediumECPM})
    if (*ad) (*ad)->Destroy();
  if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
  for (int i = 0; i < kAppOpenSlotCount; ++i) DestroyAppOpenSlot(static_cast<AppOpenSlot>(i));
}

// ---- The game's state around a full-screen advert ----

void Ads_Manager::BeginAdvert() {
  // Adverts can nest, and only the outermost one saves the audio state. Begin, Begin, End, End
  // takes the depth through 1, 2, 1, 0: the state is saved at the first call and restored at the
  // last. An inner save would record the outer advert's state in place of the game's.
  if (advertDepth_++ > 0) return;
  audioPausedBeforeAdvert_ = engine::AudioListener::pause();
}

void Ads_Manager::EndAdvert() {
  // An End with no matching Begin is ignored, so the depth stays at 0 and no stale audio state is
  // restored.
  if (advertDepth_ == 0) return;
  if (--advertDepth_ > 0) return;
  // The audio as the game had it. The time scale is never the advert's to set: a pause panel
  // that stopped time before asking, or the fail panel that stops it right after, stays stopped.
  engine::AudioListener::SetPause(audioPausedBeforeAdvert_);
}

// Any kind of connection counts. It says that the device has a network, not that an advert server
// answers.
bool Ads_Manager::Online() const {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Without an analytics handler in place the event is dropped, so callers need no check of their
// own.
void Ads_Manager::DesignEvent(std::string_view name) {
  if (HLT_AnalyticsHandler::Instance) HLT_AnalyticsHandler::Instance->DesignEvent(name);
}

// ---- Start-up ----

void Ads_Manager::SE_Initialize() {
  // Comes before Initialize and takes the same key.
  kit::anaB::Analytics::PreInitialize(solarEnginID);
  kit::anaB::Config config;
  config.logEnabled = true;
  config.remoteConfigEnabled = true;
  config.onInitCompleted = Guard(&Ads_Manager::initSuccessCallback);
  kit::anaB::Analytics::Initialize(solarEnginID, config);
  engine::Log::Info("Quillmarks >> SE Initializing");
}

void Ads_Manager::initSuccessCallback(int code) { engine::Log::Info("Quillmarks >> SE Init"); }

// Sets the consent default first, then asks for the real answer, which arrives later through
// callbacks. The completion handler is registered before Initialize so that it cannot be missed,
// and the key has to be set by then as well. LoadAllAds follows at once, without waiting for that
// handler.
void Ads_Manager::InitializeMaxlovin() {
  // Not personalised until the player has answered the consent form.
  kit::adsB::Sdk::SetHasUserConsent(false);
  StartConsent();
  engine::Log::Info("Quillmarks >> Initializing Applovin");
  Register(kit::adsB::Sdk::onSdkInitialized, Guard(&Ads_Manager::OnMaxSdkInitialized));
  kit::adsB::Sdk::SetSdkKey(MaxSdkKey);
  kit::adsB::Sdk::Initialize();
  LoadAllAds();
}

// A consent answer already known is passed on directly, and a required one is asked for with the
// form if there is one. On an error or any other status nothing is passed, so the refusal set in
// InitializeMaxlovin stays in force.
void Ads_Manager::StartConsent() {
  using kit::adsA::Consent;
  using kit::adsA::ConsentStatus;
  Consent::RequestInfoUpdate(Alive([this](std::optional<kit::adsA::FormError> error) {
    if (error) {
      engine::Log::Warning("Quillmarks >> Consent information not updated: " + error->message);
      return;
    }
    ConsentStatus status = Consent::status();
    if (status == ConsentStatus::Obtained || status == ConsentStatus::Declined) {
      PassConsent(status);
    } else if (status == ConsentStatus::Required && Consent::IsFormAvailable()) {
      // The answer comes in a second callback, after the player is done with the form, and takes
      // the same path as a stored one.
      Consent::ShowForm(Alive([this](ConsentStatus answer) { PassConsent(answer); }));
    }
  }));
}

void Ads_Manager::PassConsent(kit::adsA::ConsentStatus status) {
  using kit::adsA::ConsentStatus;
  // Both callers rely on this: the form can hand back a status that is neither answer, and that
  // must not be passed on as a refusal the player never gave.
  if (status != ConsentStatus::Obtained && status != ConsentStatus::Declined) return;  // still unanswered
  // Obtained gives true and Declined gives false; nothing else gets this far.
  kit::adsB::Sdk::SetHasUserConsent(status == ConsentStatus::Obtained);
  engine::Log::Info("Quillmarks >> Concent is Sent");
}

// Starts the first network's loads, then the second network. The two isAdmob flags decide which
// network serves a format, and OnMaxSdkInitialized has to test them the same way, or a format
// would load without its handlers.
void Ads_Manager::LoadAllAds() {
  engine::Log::Info("Quillmarks >> Loading applovin Ads");
  LoadSmallBanner();
  if (!isAdmobBanner) LoadSmallBanner2();
  if (!isAdmobAppOpen) LoadAppOpen();
  LoadMediumBanner();
  LoadInterstitial();
  // Only begins the start-up; that network's own loads wait for its callback.
  InitializeAdmob();
}

void Ads_Manager::OnMaxSdkInitialized(const kit::adsB::SdkConfiguration&) {
  engine::Log::Info("Quillmarks >> Applovin Initialization Success");
  // Handlers go on whatever the network: loads already out still report, and a rewarded
  // video watched after the network came back still grants.
  if (!isAdmobBanner) {
    // Skipped as a pair when the other network serves the banners.
    InitializeSmallBanner();
    InitializeSmallBanner2();
  }
  if (!isAdmobAppOpen) InitializeAppOppen();
  InitializeMediumBanner();
  InitializeInterstitialAds();
  // LoadAllAds requests no rewarded video, so within this start-up sequence this is the step that
  // deals with them for this network.
  InitializeRewardedAds();
}

// The callback gets a state for each mediation adapter. Those not ready are only logged; the
// others go to MediationAdapterConsent, which picks out the one that starts the loads.
void Ads_Manager::InitializeAdmob() {
  engine::Log::Info("Quillmarks >> Initializing Admob AppOpen");
  kit::adsA::Sdk::Initialize(Alive([this](const kit::adsA::InitStatus& status) {
    engine::Log::Info("Quillmarks >> Initialized Admob AppOpen");
    for (auto& [name, state] : status.getAdapterStatusMap()) {
      if (state == kit::adsA::AdapterState::NotReady) {
        engine::Log::Info("Quillmarks >> Not Ready Admob AppOpen:" + name);
      } else {
        engine::Log::Info("Quillmarks >> Ready Admob AppOpen: " + name);
        MediationAdapterConsent(name);
      }
    }
  }));
}

void Ads_Manager::MediationAdapterConsent(const std::string& adapterClassName) {
  // Matches part of the class name, so "com.google.android.gms.ads.MobileAds" passes whatever its
  // package prefix. Without this test every ready adapter would start all the loads below again.
  if (adapterClassName.find("MobileAds") == std::string::npos) return;
  // Both flags are set before the loads, so code reached from them already sees the network as
  // started.
  isAdmobInitialized = true;
  isAdmobBannerInitialized = true;
  if (isAdmobBanner) {
    engine::Log::Info("Quillmarks >> Loading Admob Small Banner");
    LoadAdmobSmallBanner();
  }
  // The app-open adverts are requested ahead of the interstitial and rewarded ones.
  if (isAdmobAppOpen) {
    LoadAdmobAppOpenAd();
    LoadAdmobAppOpenAdSecond();
  }
  // Puts the high and medium tiers off by a delay of 3, so the requests for the ordinary units
  // below go out first.
  Invoke("LoadOtherAdsThanAppOpen", 3);
  LoadAdmobInterstitial();
  LoadAdmobRewardedAd();
  LoadAdmobRewardedInterstitialAd();
}

void Ads_Manager::LoadOtherAdsThanAppOpen() {
  // The sequencer tests the same flag before it shows a tier, so with the flag off nothing is
  // loaded that it would not use.
  if (!need_high_ecpm_ads) return;
  // The selection-screen sequence tries the high tier at position 0 of its list and the medium
  // tier at position 1, each until that position has been handled once; after that the list entry
  // itself is shown.
  LoadAdmobInterstitialHighECPM();
  LoadAdmobInterstitialMediumECPM();
  LoadAdmobRewardedAdHighECPM();
  // Requested with the high tier, so the medium tier of the rewarded list is ever served.
  LoadAdmobRewardedAdMediumECPM();
}
