#pragma once
// Network B, a mediation network: one SDK object with interstitial, rewarded and app-open units
// and banners. Every callback comes through the main-thread queue as an event carrying the unit
// identifier; all banner units share one event set.
#include <string>

#include "sdk/adsim/BannerSlot.h"
#include "sdk/adsim/Card.h"
#include "sdk/adsim/Signal.h"

namespace kit::adsB {

template <class... Args>
using Event = adsim::Signal<Args...>;

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;     // "BANNER", "LEADER", "MREC", "Interstitial", "REWARDED", "AppOpen"
  std::string networkName;  // the mediated network that filled
  std::string placement;
  double revenue = 0;       // dollars
};

struct ErrorInfo {
  int code = 0;
  std::string codeName;  // "NoFill", "NetworkError", "Timeout", "InvalidUnit", "AlreadyShowing", "InternalError"
  std::string message;
};

struct Reward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool isSuccessfullyInitialized = false;
  bool hasUserConsent = false;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
using AdViewPosition = BannerPosition;

struct FullScreenEvents {
  Event<std::string, AdInfo> loaded;
  Event<std::string, ErrorInfo> loadFailed;
  Event<std::string, AdInfo> displayed;
  Event<std::string, ErrorInfo, AdInfo> displayFailed;
  Event<std::string, AdInfo> hidden;
  Event<std::string, AdInfo> clicked;
  Event<std::string, AdInfo> revenuePaid;
};

struct RewardedEvents : FullScreenEvents {
  Event<std::string, Reward, AdInfo> receivedReward;
};

struct AdViewEvents {
  Event<std::string, AdInfo> loaded;
  Event<std::string, ErrorInfo> loadFailed;
  Event<std::string, AdInfo> clicked;
  Event<std::string, AdInfo> revenuePaid;
};

class Sdk {
 public:
  static void SetHasUserConsent(bool consent);
  static bool HasUserConsent();
  static inline Event<SdkConfiguration> onSdkInitialized;
  static void SetSdkKey(const std::string& key);
  // Raises onSdkInitialized after adsim.initMs; loads asked for before still proceed.
  static void Initialize();
  static bool IsInitialized();

  static inline FullScreenEvents Interstitial;
  static inline RewardedEvents Rewarded;
  static inline FullScreenEvents AppOpen;
  static inline AdViewEvents Banner;  // every banner unit
  static inline AdViewEvents MRec;

  // A load for a unit that is loading or ready changes nothing.
  static void LoadInterstitial(const std::string& unit);
  static bool IsInterstitialReady(const std::string& unit);
  static void ShowInterstitial(const std::string& unit, const std::string& placement = {},
                               const std::string& customData = {});
  static void LoadRewardedAd(const std::string& unit);
  static bool IsRewardedAdReady(const std::string& unit);
  static void ShowRewardedAd(const std::string& unit, const std::string& placement = {},
                             const std::string& customData = {});
  static void LoadAppOpenAd(const std::string& unit);
  static bool IsAppOpenAdReady(const std::string& unit);
  static void ShowAppOpenAd(const std::string& unit, const std::string& placement = {});

  // Banners load on creation.
  static void CreateBanner(const std::string& unit, BannerPosition position);
  static void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
  static void SetBannerWidth(const std::string& unit, float width);
  static void ShowBanner(const std::string& unit);
  static void HideBanner(const std::string& unit);
  static void UpdateBannerPosition(const std::string& unit, BannerPosition position);
  static void DestroyBanner(const std::string& unit);
  static void CreateMRec(const std::string& unit, AdViewPosition position);
  static void ShowMRec(const std::string& unit);
  static void HideMRec(const std::string& unit);
  static void UpdateMRecPosition(const std::string& unit, AdViewPosition position);
  static void DestroyMRec(const std::string& unit);
  static bool IsBannerShowing(const std::string& unit);
  static bool IsMRecShowing(const std::string& unit);

  // Every unit, handler and flag back to the start (tests).
  static void Reset();
};

ErrorInfo MakeErrorInfo(adsim::Error error);
adsim::Placement PlacementOf(BannerPosition position, float width, float height);

}  // namespace kit::adsB
