/*
 * Simulates an ad network on top of adsim: loads are planned at once and delivered later through
 * Clock, and shows go to a shared test card or a banner slot. A full-screen load creates the ad
 * object on success and hands it to the callback, which then owns it; ShowCard checks that it is
 * still usable and turns the card's hooks into events. Banners keep one slot for their lifetime
 * and forward its hooks while the view is alive. Initialisation state is shared by the whole
 * process, but loads and shows don't consult it.
 */
#include "sdk/adsA/Ads.h"

#include <algorithm>
#include <cmath>

#include "sdk/kit/Clock.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::adsA {
namespace {

constexpr const char* kKit = "adsA";
constexpr const char* kNetwork = "Network A";

struct SdkState {
  bool initialized = false;
  int initTimer = 0;
};

// The object is never deleted, so timers and late callers can still reach it while static objects
// are being torn down at exit.
SdkState& State() {
  static auto* s = new SdkState();
  return *s;
}

// Picks one name with equal weight from the direct source and the configured adapters. With two
// adapters there are three names, so a draw of 0.5 gives 1.5, cut to index 1, the first adapter.
// Knob data that is not an object leaves just the direct name.
std::string DrawSourceName() {
  nlohmann::json adapters = Knobs::Json("adsA.mediationAdapters");
  std::vector<std::string> names{"Network A Direct"};
  if (adapters.is_object())
    for (auto it = adapters.begin(); it != adapters.end(); ++it) names.push_back(it.key());
  auto i = static_cast<std::size_t>(adsim::Uniform() * static_cast<double>(names.size()));
  // The min keeps the index in range should the draw come out as exactly 1.
  return names[std::min(i, names.size() - 1)];
}

// Numbers run from "kit-a-1" for the life of the process; Sdk::Reset does not restart them, so ids
// stay distinct across resets.
std::string NewResponseId() {
  static long long next = 0;
  return "kit-a-" + std::to_string(++next);
}

}  // namespace

void Sdk::Initialize(std::function<void(const InitStatus&)> onComplete) {
  SdkState& s = State();
  // A call made while an earlier one is pending cancels it and restarts the delay, so the earlier
  // callback does not run.
  if (s.initTimer) Clock::Cancel(s.initTimer);
  double delay = Knobs::Number("adsim.initMs", 200) / 1000.0;
  s.initTimer = Clock::After(delay, [onComplete = std::move(onComplete)] {
    SdkState& st = State();
    st.initTimer = 0;
    st.initialized = true;
    InitStatus status;
    long long own = Knobs::Int("adsA.adapterState", 1);
    status.adapters[kOwnAdapter] = own == 1 ? AdapterState::Ready : AdapterState::NotReady;
    nlohmann::json mediation = Knobs::Json("adsA.mediationAdapters");
    // An adapter is ready when its value is the integer 1; true, 1.0 or "1" all count as not
    // ready.
    if (mediation.is_object())
      for (auto it = mediation.begin(); it != mediation.end(); ++it)
        status.adapters[it.key()] =
            it.value().is_number_integer() && it.value().get<int>() == 1 ? AdapterState::Ready : AdapterState::NotReady;
    KitLog::Info(kKit, "initialized (" + std::to_string(status.adapters.size()) + " adapters)");
    if (onComplete) onComplete(status);
  });
}

bool Sdk::IsInitialized() { return State().initialized; }

// Cancels the pending start before the state is overwritten, because the timer id is lost with it
// and the old timer would later mark the fresh state initialised.
void Sdk::Reset() {
  SdkState& s = State();
  if (s.initTimer) Clock::Cancel(s.initTimer);
  s = SdkState{};
}

std::string ResponseInfo::ToString() const {
  return "{ \"ResponseId\": \"" + responseId + "\", \"AdSourceName\": \"" + adSourceName + "\" }";
}

// Errors without a case of their own share the "Internal error." text, but code and codeName still
// tell them apart.
LoadError MakeLoadError(adsim::Error error) {
  LoadError e;
  e.code = adsim::ErrorCode(error);
  e.codeName = adsim::ErrorName(error);
  switch (error) {
    case adsim::Error::NoFill: e.message = "No fill."; break;
    case adsim::Error::NetworkError: e.message = "Network error: the device is offline."; break;
    case adsim::Error::Timeout: e.message = "The ad request timed out."; break;
    case adsim::Error::InvalidUnit: e.message = "Invalid ad unit ID."; break;
    default: e.message = "Internal error."; break;
  }
  return e;
}

// Full-screen adverts.

FullScreenAd::FullScreenAd(adsim::Kind kind, std::string unit) : kind_(kind), unit_(std::move(unit)) {}
FullScreenAd::~FullScreenAd() = default;

bool FullScreenAd::CanShowAd() const {
  return response_ && !shown_ && !destroyed_ && Clock::Now() < expiresAt_;
}

void FullScreenAd::Destroy() { destroyed_ = true; }

template <class T>
void FullScreenAd::LoadAs(adsim::Kind kind, const std::string& unit,
                          std::function<void(std::shared_ptr<T>, std::optional<LoadError>)> onLoaded) {
  // The outcome is drawn when the load is requested, not when the delay ends, so going offline
  // while waiting does not change a plan already made.
  adsim::LoadPlan plan = adsim::PlanLoad(kind, unit);
  Clock::After(plan.delay, [unit, plan, kind, onLoaded = std::move(onLoaded)] {
    if (plan.error != adsim::Error::None) {
      KitLog::Info(kKit, std::string(adsim::KindLabel(kind)) + " " + Redact(unit) + " failed: " +
                             adsim::ErrorName(plan.error));
      if (onLoaded) onLoaded(nullptr, MakeLoadError(plan.error));
      return;
    }
    auto ad = std::make_shared<T>(unit);
    ad->response_ = ResponseInfo{DrawSourceName(), NewResponseId()};
    // Expiry is counted from the moment the load completes. With a lifetime of 3600, an ad
    // delivered at clock time 100 can be shown until just before 3700.
    double life = kind == adsim::Kind::AppOpen ? Knobs::Number("adsA.appOpenExpirySeconds", 14400)
                                               : Knobs::Number("adsA.expirySeconds", 3600);
    ad->expiresAt_ = Clock::Now() + life;
    if (onLoaded) onLoaded(ad, std::nullopt);
  });
}

// Needs an ad owned by a shared_ptr, as LoadAs creates it, since shared_from_this throws
// otherwise. The hooks hold self, so the ad outlives the caller's pointer while the card still has
// them.
void FullScreenAd::ShowCard(std::function<void(Reward)> onEarned) {
  auto self = shared_from_this();
  std::string why;
  if (destroyed_) why = "The ad has been destroyed.";
  else if (shown_) why = "The ad has already been shown.";
  else if (!response_) why = "The ad is not loaded.";
  else if (Clock::Now() >= expiresAt_) why = "The ad has expired.";
  if (!why.empty()) {
    // Failures are posted instead of raised here, so a showFailed handler does not run inside the
    // caller's Show.
    Dispatch::Post([self, why] { self->showFailed.Raise(AdError{why}); });
    return;
  }
  adsim::CardDetails details{kNetwork, kind_, unit_, false};
  adsim::Card::Hooks hooks;
  hooks.clicked = [self] { self->clicked.Raise(); };
  // Without a callback the earned hook stays unset, which is how interstitial and app open ads
  // show without a reward.
  if (onEarned)
    hooks.earned = [onEarned] { onEarned(Reward{10, "coins"}); };
  hooks.closed = [self](bool) { self->closed.Raise(); };
  adsim::Kind kind = kind_;
  auto openedEvents = [self, kind] {
    self->opened.Raise();
    self->impression.Raise();
    double dollars = adsim::DrawRevenue(kind);
    // Revenue is passed on in millionths of a dollar: 0.0125 becomes 12500. Rounding keeps
    // floating-point error from cutting off a unit.
    self->paid.Raise(AdValue{static_cast<std::int64_t>(std::llround(dollars * 1e6)), "USD", 1});
  };
  adsim::Error error = adsim::Error::None;
  if (!adsim::Present(details, hooks, openedEvents, &error)) {
    std::string message = error == adsim::Error::AlreadyShowing ? "An ad is already showing." : "The ad failed to show.";
    Dispatch::Post([self, message] { self->showFailed.Raise(AdError{message}); });
    return;
  }
  // Set after a successful Present, so an ad refused because another is on screen can be tried
  // again later.
  shown_ = true;
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback<InterstitialAd> onLoaded) {
  LoadAs<InterstitialAd>(adsim::Kind::Interstitial, unitId, std::move(onLoaded));
}
void InterstitialAd::Show() { ShowCard(nullptr); }

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> onLoaded) {
  LoadAs<RewardedAd>(adsim::Kind::Rewarded, unitId, std::move(onLoaded));
}
void RewardedAd::Show(std::function<void(Reward)> onEarned) { ShowCard(std::move(onEarned)); }

void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest&,
                                  LoadCallback<RewardedInterstitialAd> onLoaded) {
  LoadAs<RewardedInterstitialAd>(adsim::Kind::RewardedInterstitial, unitId, std::move(onLoaded));
}
void RewardedInterstitialAd::Show(std::function<void(Reward)> onEarned) { ShowCard(std::move(onEarned)); }

void AppOpenAd::Load(const std::string& unitId, const AdRequest&, LoadCallback<AppOpenAd> onLoaded) {
  LoadAs<AppOpenAd>(adsim::Kind::AppOpen, unitId, std::move(onLoaded));
}
void AppOpenAd::Show() { ShowCard(nullptr); }

// Banners.

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
  AdSize size{Type::AnchoredAdaptive, width <= 0 ? 0 : width, 50};
  // Height is 15% of the width, held between 50 and 90: 320 gives 48 and is raised to 50, 400
  // gives 60, and 728 gives 109 and is lowered to 90. FullWidth and other widths below 1 become 0
  // with height 50.
  if (width > 0) size.height = std::clamp(static_cast<int>(std::lround(width * 0.15)), 50, 90);
  return size;
}

adsim::Placement PlacementOf(AdPosition position, const AdSize& size) {
  adsim::Placement p;
  p.width = static_cast<float>(size.width);
  p.height = static_cast<float>(size.height);
  switch (position) {
    case AdPosition::Top: p.anchorX = 0.5f, p.anchorY = 0; break;
    case AdPosition::Bottom: p.anchorX = 0.5f, p.anchorY = 1; break;
    case AdPosition::TopLeft: p.anchorX = 0, p.anchorY = 0; break;
    case AdPosition::TopRight: p.anchorX = 1, p.anchorY = 0; break;
    case AdPosition::BottomLeft: p.anchorX = 0, p.anchorY = 1; break;
    case AdPosition::BottomRight: p.anchorX = 1, p.anchorY = 1; break;
  }
  return p;
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unit_(std::move(unitId)), size_(size), position_(position), alive_(std::make_shared<bool>(true)) {
  // The hooks hold a raw this and a weak reference to alive_. Destroy drops the one strong
  // reference, so a hook that fires afterwards returns before it touches the view.
  std::weak_ptr<bool> alive = alive_;
  adsim::BannerSlot::Hooks hooks;
  hooks.loaded = [this, alive] {
    if (!alive.lock()) return;
    // A new source and id are drawn at every loaded hook, replacing those of the previous fill.
    response_ = ResponseInfo{DrawSourceName(), NewResponseId()};
    loaded.Raise();
  };
  hooks.loadFailed = [this, alive](adsim::Error e) {
    if (alive.lock()) loadFailed.Raise(MakeLoadError(e));
  };
  hooks.paid = [this, alive](double dollars) {
    if (!alive.lock()) return;
    impression.Raise();
    paid.Raise(AdValue{static_cast<std::int64_t>(std::llround(dollars * 1e6)), "USD", 1});
  };
  hooks.clicked = [this, alive] {
    if (!alive.lock()) return;
    clicked.Raise();
    opened.Raise();
  };
  slot_ = adsim::BannerSlot::Create(kNetwork, adsim::Kind::Banner, unit_, PlacementOf(position_, size_), hooks);
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  if (slot_) slot_->Load();
}
void BannerView::Show() {
  if (slot_) slot_->Show();
}
void BannerView::Hide() {
  if (slot_) slot_->Hide();
}
// May run twice, as the destructor calls it too; with slot_ empty, later calls on the view do
// nothing.
void BannerView::Destroy() {
  if (slot_) slot_->Destroy();
  slot_.reset();
  alive_.reset();
}
void BannerView::SetPosition(AdPosition position) {
  position_ = position;
  if (slot_) slot_->SetPlacement(PlacementOf(position_, size_));
}

}  // namespace kit::adsA
