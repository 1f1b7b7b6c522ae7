#pragma once
// Network A: its SDK start, full-screen adverts (interstitial, rewarded, rewarded interstitial,
// app open) and banner views. Loads finish after a latency through the main-thread queue; a
// shown advert is the kits' test card (sdk/adsim).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/adsim/BannerSlot.h"
#include "sdk/adsim/Card.h"
#include "sdk/adsim/Signal.h"

namespace kit::adsA {

template <class... Args>
using Event = adsim::Signal<Args...>;

// Adapter class name → state (0 not ready, 1 ready). The network's own adapter's name ends in
// "MobileAds", the text the game looks for.
enum class AdapterState { NotReady = 0, Ready = 1 };
struct InitStatus {
  std::map<std::string, AdapterState> adapters;
  const std::map<std::string, AdapterState>& getAdapterStatusMap() const { return adapters; }
};

class Sdk {
 public:
  static constexpr const char* kOwnAdapter = "town.quill.networka.MobileAds";
  // Completes after adsim.initMs with the adapter map (adsA.adapterState for the own adapter,
  // adsA.mediationAdapters for the rest).
  static void Initialize(std::function<void(const InitStatus&)> onComplete);
  static bool IsInitialized();
  // Every advert and banner gone, not initialised (tests).
  static void Reset();
};

struct AdRequest {};

struct LoadError {
  int code = 0;
  std::string codeName;
  std::string message;
  const std::string& GetMessage() const { return message; }
};

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  int precision = 0;
};

struct ResponseInfo {
  std::string adSourceName;  // the mediated network that filled
  std::string responseId;
  std::string ToString() const;
};

struct Reward {
  double amount = 0;
  std::string type;
};

// What every full-screen kind shares. Events: opened, impression, paid, closed in that order;
// clicked on a click; showFailed when a show cannot start.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd();

  Event<> opened, closed, impression, clicked;
  Event<AdError> showFailed;
  Event<AdValue> paid;

  // Loaded, not yet shown, not destroyed, not expired.
  bool CanShowAd() const;
  void Destroy();
  std::optional<ResponseInfo> GetResponseInfo() const { return response_; }
  const std::string& unitId() const { return unit_; }
  adsim::Kind kind() const { return kind_; }

 protected:
  FullScreenAd(adsim::Kind kind, std::string unit);
  void ShowCard(std::function<void(Reward)> onEarned);
  template <class T>
  static void LoadAs(adsim::Kind kind, const std::string& unit,
                     std::function<void(std::shared_ptr<T>, std::optional<LoadError>)> onLoaded);

 private:
  adsim::Kind kind_;
  std::string unit_;
  std::optional<ResponseInfo> response_;
  double expiresAt_ = 0;
  bool shown_ = false, destroyed_ = false;
};

template <class T>
using LoadCallback = std::function<void(std::shared_ptr<T>, std::optional<LoadError>)>;

class InterstitialAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback<InterstitialAd> onLoaded);
  void Show();
  explicit InterstitialAd(std::string unit) : FullScreenAd(adsim::Kind::Interstitial, std::move(unit)) {}
};

class RewardedAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded);
  // onEarned runs once the reward time has passed on screen; closing earlier earns nothing.
  void Show(std::function<void(Reward)> onEarned);
  explicit RewardedAd(std::string unit) : FullScreenAd(adsim::Kind::Rewarded, std::move(unit)) {}
};

class RewardedInterstitialAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request,
                   LoadCallback<RewardedInterstitialAd> onLoaded);
  void Show(std::function<void(Reward)> onEarned);
  explicit RewardedInterstitialAd(std::string unit)
      : FullScreenAd(adsim::Kind::RewardedInterstitial, std::move(unit)) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback<AppOpenAd> onLoaded);
  void Show();
  explicit AppOpenAd(std::string unit) : FullScreenAd(adsim::Kind::AppOpen, std::move(unit)) {}
};

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

struct AdSize {
  enum class Type { Banner, Smart, Leaderboard, AnchoredAdaptive };
  Type type = Type::Banner;
  int width = 320, height = 50;  // a width of 0 spans the screen
  static AdSize Banner() { return {Type::Banner, 320, 50}; }
  static AdSize SmartBanner() { return {Type::Smart, 0, 50}; }
  static AdSize Leaderboard() { return {Type::Leaderboard, 728, 90}; }
  // Full width of the current orientation; the height follows the width like the real one.
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
  static constexpr int FullWidth = -1;
};

class BannerView {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  Event<> loaded, impression, clicked, opened, closed;
  Event<LoadError> loadFailed;
  Event<AdValue> paid;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  void SetPosition(AdPosition position);
  AdPosition position() const { return position_; }
  std::optional<ResponseInfo> GetResponseInfo() const { return response_; }
  const std::string& unitId() const { return unit_; }
  bool visible() const { return slot_ && slot_->visible(); }

 private:
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<adsim::BannerSlot> slot_;
  std::shared_ptr<bool> alive_;
  std::optional<ResponseInfo> response_;
};

// Network A's names for an error of the simulation.
LoadError MakeLoadError(adsim::Error error);
// The screen placement of a position and size.
adsim::Placement PlacementOf(AdPosition position, const AdSize& size);

}  // namespace kit::adsA
