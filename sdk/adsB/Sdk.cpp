/*
 * Simulates a second ad network whose adverts are addressed by unit id instead of by object.
 * Full-screen units move from Idle through Loading and Ready to Showing and back to Idle; loads
 * and shows act on that state and report through the event sets of Sdk. Banners and MRecs share
 * CreateView, which ties a slot's hooks to an entry in a map. All of it lives in one process-wide
 * state, and the deferred callbacks look their unit up again instead of trusting an old reference,
 * since Reset or a destroy call may have removed it.
 */
#include "sdk/adsB/Sdk.h"

#include <map>
#include <memory>

#include "sdk/kit/Clock.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::adsB {
namespace {

constexpr const char* kKit = "adsB";
constexpr const char* kNetwork = "Network B";
constexpr float kBannerHeight = 50;
constexpr float kMRecWidth = 300, kMRecHeight = 250;

// Load is accepted in Idle and show in Ready. A failed load returns to Idle, and so does closing
// the card.
enum class UnitState { Idle, Loading, Ready, Showing };

struct FullScreenUnit {
  UnitState state = UnitState::Idle;
  // Id of the pending load, or 0 when none is waiting; Reset uses it to cancel loads.
  int timer = 0;
  AdInfo info;
};

struct AdView {
  std::shared_ptr<adsim::BannerSlot> slot;
  AdInfo info;
  bool mrec = false;
};

struct SdkState {
  bool consent = false;
  bool initialized = false;
  int initTimer = 0;
  std::string sdkKey;
  std::map<std::string, FullScreenUnit> interstitials, rewarded, appOpens;
  std::map<std::string, AdView> banners, mrecs;
};

// The object stays at one address for the whole process, and Reset assigns into it, so the map
// pointers captured by view hooks remain valid.
SdkState& State() {
  static auto* s = new SdkState();
  return *s;
}

std::string NetworkName() { return adsim::DrawNetworkName("adsB.networkNames", "Network B Direct"); }

AdInfo InfoFor(const std::string& unit, const char* format, double revenue) {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.adFormat = format;
  info.networkName = NetworkName();
  info.revenue = revenue;
  return info;
}

const char* FormatOf(adsim::Kind kind) {
  switch (kind) {
    case adsim::Kind::Rewarded:
    case adsim::Kind::RewardedInterstitial: return "REWARDED";
    case adsim::Kind::AppOpen: return "AppOpen";
    case adsim::Kind::Banner: return "BANNER";
    case adsim::Kind::MRec: return "MREC";
    default: return "Interstitial";
  }
}

// Kinds other than Rewarded and AppOpen fall through to the interstitial map. EventsOf splits the
// kinds the same way, and the two must stay in step or a unit would report to the wrong listeners.
std::map<std::string, FullScreenUnit>& UnitsOf(adsim::Kind kind) {
  SdkState& s = State();
  if (kind == adsim::Kind::Rewarded) return s.rewarded;
  if (kind == adsim::Kind::AppOpen) return s.appOpens;
  return s.interstitials;
}

FullScreenEvents& EventsOf(adsim::Kind kind) {
  if (kind == adsim::Kind::Rewarded) return Sdk::Rewarded;
  if (kind == adsim::Kind::AppOpen) return Sdk::AppOpen;
  return Sdk::Interstitial;
}

void LoadFullScreen(adsim::Kind kind, const std::string& unit) {
  // Indexing creates an Idle entry on the first load of a unit, while readiness checks and shows
  // use find and add nothing.
  FullScreenUnit& u = UnitsOf(kind)[unit];
  if (u.state != UnitState::Idle) return;  // loading, ready or on screen: nothing changes
  u.state = UnitState::Loading;
  // Error and delay are both fixed now; the timer just carries out the plan.
  adsim::LoadPlan plan = adsim::PlanLoad(kind, unit);
  u.timer = Clock::After(plan.delay, [kind, unit, plan] {
    auto& units = UnitsOf(kind);
    auto it = units.find(unit);
    // The entry may be gone by now, or no longer loading, in which case the result is dropped
    // without an event.
    if (it == units.end() || it->second.state != UnitState::Loading) return;
    it->second.timer = 0;
    if (plan.error != adsim::Error::None) {
      // Back to Idle before the event is posted, so a loadFailed handler can ask for the same unit
      // again at once.
      it->second.state = UnitState::Idle;
      KitLog::Info(kKit, std::string(adsim::KindLabel(kind)) + " " + Redact(unit) + " failed: " +
                             adsim::ErrorName(plan.error));
      Dispatch::Post([kind, unit, e = MakeErrorInfo(plan.error)] { EventsOf(kind).loadFailed.Raise(unit, e); });
      return;
    }
    it->second.state = UnitState::Ready;
    // Revenue is 0 in the loaded event; an amount is drawn when the ad is shown.
    it->second.info = InfoFor(unit, FormatOf(kind), 0);
    Dispatch::Post([kind, unit, info = it->second.info] { EventsOf(kind).loaded.Raise(unit, info); });
  });
}

bool IsReady(adsim::Kind kind, const std::string& unit) {
  auto& units = UnitsOf(kind);
  auto it = units.find(unit);
  return it != units.end() && it->second.state == UnitState::Ready;
}

void ShowFullScreen(adsim::Kind kind, const std::string& unit, const std::string& placement) {
  auto& units = UnitsOf(kind);
  auto it = units.find(unit);
  FullScreenEvents& events = EventsOf(kind);
  // An unknown unit and one still loading or already on screen are treated alike: displayFailed is
  // posted and the unit's state does not change.
  if (it == units.end() || it->second.state != UnitState::Ready) {
    ErrorInfo e{adsim::ErrorCode(adsim::Error::InternalError), adsim::ErrorName(adsim::Error::InternalError),
                "The ad is not ready."};
    AdInfo info = InfoFor(unit, FormatOf(kind), 0);
    Dispatch::Post([&events, unit, e, info] { events.displayFailed.Raise(unit, e, info); });
    return;
  }
  AdInfo info = it->second.info;
  info.placement = placement;
  // Drawn once into a local copy, so displayed, clicked, revenuePaid and hidden all report the
  // same amount and placement for this show.
  info.revenue = adsim::DrawRevenue(kind);
  adsim::CardDetails details{kNetwork, kind, unit, State().consent};
  adsim::Card::Hooks hooks;
  hooks.clicked = [&events, unit, info] { events.clicked.Raise(unit, info); };
  if (kind == adsim::Kind::Rewarded)
    hooks.earned = [unit, info] { Sdk::Rewarded.receivedReward.Raise(unit, Reward{"coins", 10}, info); };
  // The unit is set to Idle before hidden is raised, so a handler can load the next ad straight
  // away; in the other order LoadFullScreen would see Showing and ignore it. The lookup is
  // repeated because the entry may have been removed while the card was up.
  hooks.closed = [kind, &events, unit, info](bool) {
    auto& us = UnitsOf(kind);
    if (auto u = us.find(unit); u != us.end() && u->second.state == UnitState::Showing) u->second.state = UnitState::Idle;
    events.hidden.Raise(unit, info);
  };
  auto opened = [&events, unit, info] {
    events.displayed.Raise(unit, info);
    events.revenuePaid.Raise(unit, info);
  };
  adsim::Error error = adsim::Error::None;
  if (!adsim::Present(details, hooks, opened, &error)) {
    Dispatch::Post([&events, unit, e = MakeErrorInfo(error), info] { events.displayFailed.Raise(unit, e, info); });
    // The unit is still Ready here, so a show refused because another ad is up can be repeated
    // without a new load.
    return;
  }
  it->second.state = UnitState::Showing;
}

// Returns a pointer into the map, or null for an unknown unit. It stays valid when other units are
// added, but not once this unit is erased.
AdView* FindView(std::map<std::string, AdView>& views, const std::string& unit) {
  auto it = views.find(unit);
  return it == views.end() ? nullptr : &it->second;
}

void CreateView(std::map<std::string, AdView>& views, const std::string& unit, BannerPosition position, bool mrec) {
  // A second create for the same unit tears down the old slot before its pointer is replaced
  // below; the map entry itself is reused.
  if (auto* old = FindView(views, unit); old && old->slot) old->slot->Destroy();
  AdView& view = views[unit];
  view.mrec = mrec;
  AdViewEvents& events = mrec ? Sdk::MRec : Sdk::Banner;
  adsim::Kind kind = mrec ? adsim::Kind::MRec : adsim::Kind::Banner;
  adsim::BannerSlot::Hooks hooks;
  auto* viewsPtr = &views;
  // The hooks find the view by unit at each call instead of holding the slot. After a destroy the
  // lookup gives null and the event is skipped, and the slot is not kept alive by its own hooks.
  auto viewOf = [viewsPtr, unit]() -> AdView* {
    AdView* v = FindView(*viewsPtr, unit);
    return v && v->slot ? v : nullptr;
  };
  hooks.loaded = [&events, unit, mrec, viewOf] {
    AdView* v = viewOf();
    if (!v) return;
    // The format follows the placement's width at load time: 320 reports "BANNER", 728 or more
    // reports "LEADER". MRecs skip the width test.
    v->info = InfoFor(unit, mrec ? "MREC" : v->slot->placement().width >= 728 ? "LEADER" : "BANNER", 0);
    events.loaded.Raise(unit, v->info);
  };
  hooks.loadFailed = [&events, unit, viewOf](adsim::Error e) {
    if (viewOf()) events.loadFailed.Raise(unit, MakeErrorInfo(e));
  };
  hooks.paid = [&events, unit, viewOf](double dollars) {
    AdView* v = viewOf();
    if (!v) return;
    // The amount goes into a copy, so the stored info keeps revenue 0 for later clicks.
    AdInfo info = v->info;
    info.revenue = dollars;
    events.revenuePaid.Raise(unit, info);
  };
  hooks.clicked = [&events, unit, viewOf] {
    if (AdView* v = viewOf()) events.clicked.Raise(unit, v->info);
  };
  float width = mrec ? kMRecWidth : 320, height = mrec ? kMRecHeight : kBannerHeight;
  view.slot = adsim::BannerSlot::Create(kNetwork, kind, unit, PlacementOf(position, width, height), hooks);
  // Consent is set before Load, so the first request already carries it.
  view.slot->SetPersonalised(State().consent);
  view.slot->Load();
}

}  // namespace

ErrorInfo MakeErrorInfo(adsim::Error error) {
  ErrorInfo e;
  e.code = adsim::ErrorCode(error);
  e.codeName = adsim::ErrorName(error);
  switch (error) {
    case adsim::Error::NoFill: e.message = "No fill"; break;
    case adsim::Error::NetworkError: e.message = "The device is offline"; break;
    case adsim::Error::Timeout: e.message = "The request timed out"; break;
    case adsim::Error::InvalidUnit: e.message = "Invalid ad unit identifier"; break;
    case adsim::Error::AlreadyShowing: e.message = "Another ad is already showing"; break;
    default: e.message = "Internal error"; break;
  }
  return e;
}

// Anchors are fractions of the screen, with x from 0 at the left to 1 at the right and y from 0 at
// the top to 1 at the bottom. BottomCenter is 0.5 and 1.
adsim::Placement PlacementOf(BannerPosition position, float width, float height) {
  adsim::Placement p;
  p.width = width;
  p.height = height;
  switch (position) {
    case BannerPosition::TopLeft: p.anchorX = 0, p.anchorY = 0; break;
    case BannerPosition::TopCenter: p.anchorX = 0.5f, p.anchorY = 0; break;
    case BannerPosition::TopRight: p.anchorX = 1, p.anchorY = 0; break;
    case BannerPosition::Centered: p.anchorX = 0.5f, p.anchorY = 0.5f; break;
    case BannerPosition::CenterLeft: p.anchorX = 0, p.anchorY = 0.5f; break;
    case BannerPosition::CenterRight: p.anchorX = 1, p.anchorY = 0.5f; break;
    case BannerPosition::BottomLeft: p.anchorX = 0, p.anchorY = 1; break;
    case BannerPosition::BottomCenter: p.anchorX = 0.5f, p.anchorY = 1; break;
    case BannerPosition::BottomRight: p.anchorX = 1, p.anchorY = 1; break;
  }
  return p;
}

// Existing slots are told at once. Full-screen ads need no update here, because ShowFullScreen
// reads the flag at each show.
void Sdk::SetHasUserConsent(bool consent) {
  State().consent = consent;
  for (auto& [unit, v] : State().banners)
    if (v.slot) v.slot->SetPersonalised(consent);
  for (auto& [unit, v] : State().mrecs)
    if (v.slot) v.slot->SetPersonalised(consent);
}
bool Sdk::HasUserConsent() { return State().consent; }

void Sdk::SetSdkKey(const std::string& key) { State().sdkKey = key; }

void Sdk::Initialize() {
  SdkState& s = State();
  // Once a start is pending or done, further calls do nothing and raise no second event. Without a
  // key the error is logged and the start still goes ahead.
  if (s.initTimer || s.initialized) return;
  if (s.sdkKey.empty())
    KitLog::Error(kKit, "Initialize without an SDK key");
  else
    KitLog::Info(kKit, "initializing with SDK key " + Redact(s.sdkKey));
  s.initTimer = Clock::After(Knobs::Number("adsim.initMs", 200) / 1000.0, [] {
    SdkState& st = State();
    st.initTimer = 0;
    st.initialized = true;
    // Consent is read when the delay ends, so a choice made after Initialize but before completion
    // is the one reported.
    SdkConfiguration config{true, st.consent};
    Dispatch::Post([config] { onSdkInitialized.Raise(config); });
  });
}

bool Sdk::IsInitialized() { return State().initialized; }

void Sdk::LoadInterstitial(const std::string& unit) { LoadFullScreen(adsim::Kind::Interstitial, unit); }
bool Sdk::IsInterstitialReady(const std::string& unit) { return IsReady(adsim::Kind::Interstitial, unit); }
void Sdk::ShowInterstitial(const std::string& unit, const std::string& placement, const std::string&) {
  ShowFullScreen(adsim::Kind::Interstitial, unit, placement);
}
void Sdk::LoadRewardedAd(const std::string& unit) { LoadFullScreen(adsim::Kind::Rewarded, unit); }
bool Sdk::IsRewardedAdReady(const std::string& unit) { return IsReady(adsim::Kind::Rewarded, unit); }
void Sdk::ShowRewardedAd(const std::string& unit, const std::string& placement, const std::string&) {
  ShowFullScreen(adsim::Kind::Rewarded, unit, placement);
}
void Sdk::LoadAppOpenAd(const std::string& unit) { LoadFullScreen(adsim::Kind::AppOpen, unit); }
bool Sdk::IsAppOpenAdReady(const std::string& unit) { return IsReady(adsim::Kind::AppOpen, unit); }
void Sdk::ShowAppOpenAd(const std::string& unit, const std::string& placement) {
  ShowFullScreen(adsim::Kind::AppOpen, unit, placement);
}

// Creating also starts the load, so listeners should be attached before this call to be sure of
// seeing its result.
void Sdk::CreateBanner(const std::string& unit, BannerPosition position) {
  CreateView(State().banners, unit, position, false);
}
// Has no effect on the slot, whatever the key or value.
void Sdk::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  // Only "adaptive_banner" means anything here: adaptive banners would size themselves.
  (void)unit, (void)key, (void)value;
}
void Sdk::SetBannerWidth(const std::string& unit, float width) {
  if (AdView* v = FindView(State().banners, unit); v && v->slot) v->slot->SetWidth(width);
}
void Sdk::ShowBanner(const std::string& unit) {
  if (AdView* v = FindView(State().banners, unit); v && v->slot) v->slot->Show();
}
void Sdk::HideBanner(const std::string& unit) {
  if (AdView* v = FindView(State().banners, unit); v && v->slot) v->slot->Hide();
}
void Sdk::UpdateBannerPosition(const std::string& unit, BannerPosition position) {
  if (AdView* v = FindView(State().banners, unit); v && v->slot) {
    // Reuses the slot's current size, so moving a banner keeps its width; an MRec has a fixed 300
    // by 250 size and needs no such lookup.
    adsim::Placement p = PlacementOf(position, v->slot->placement().width, v->slot->placement().height);
    v->slot->SetPlacement(p);
  }
}
// The slot is destroyed while the map still holds it, then the entry goes, which also silences its
// hooks. An unknown unit is a no-op.
void Sdk::DestroyBanner(const std::string& unit) {
  if (AdView* v = FindView(State().banners, unit); v && v->slot) v->slot->Destroy();
  State().banners.erase(unit);
}
void Sdk::CreateMRec(const std::string& unit, AdViewPosition position) { CreateView(State().mrecs, unit, position, true); }
void Sdk::ShowMRec(const std::string& unit) {
  if (AdView* v = FindView(State().mrecs, unit); v && v->slot) v->slot->Show();
}
void Sdk::HideMRec(const std::string& unit) {
  if (AdView* v = FindView(State().mrecs, unit); v && v->slot) v->slot->Hide();
}
void Sdk::UpdateMRecPosition(const std::string& unit, AdViewPosition position) {
  if (AdView* v = FindView(State().mrecs, unit); v && v->slot)
    v->slot->SetPlacement(PlacementOf(position, kMRecWidth, kMRecHeight));
}
void Sdk::DestroyMRec(const std::string& unit) {
  if (AdView* v = FindView(State().mrecs, unit); v && v->slot) v->slot->Destroy();
  State().mrecs.erase(unit);
}
bool Sdk::IsBannerShowing(const std::string& unit) {
  AdView* v = FindView(State().banners, unit);
  return v && v->slot && v->slot->visible();
}
bool Sdk::IsMRecShowing(const std::string& unit) {
  AdView* v = FindView(State().mrecs, unit);
  return v && v->slot && v->slot->visible();
}

void Sdk::Reset() {
  // Timers are cancelled and slots destroyed first, because their ids and pointers are lost when
  // the state is overwritten.
  SdkState& s = State();
  if (s.initTimer) Clock::Cancel(s.initTimer);
  for (auto* units : {&s.interstitials, &s.rewarded, &s.appOpens})
    for (auto& [unit, u] : *units)
      if (u.timer) Clock::Cancel(u.timer);
  for (auto* views : {&s.banners, &s.mrecs})
    for (auto& [unit, v] : *views)
      if (v.slot) v.slot->Destroy();
  s = SdkState{};
  // Listeners live in the static events of Sdk, outside the state, so they need clearing one by
  // one. An event added to the shared sets has to be added here too.
  onSdkInitialized.Clear();
  for (FullScreenEvents* e : {static_cast<FullScreenEvents*>(&Interstitial), static_cast<FullScreenEvents*>(&Rewarded), &AppOpen}) {
    e->loaded.Clear(), e->loadFailed.Clear(), e->displayed.Clear(), e->displayFailed.Clear();
    e->hidden.Clear(), e->clicked.Clear(), e->revenuePaid.Clear();
  }
  // Cleared apart from the loop, since the reward event is not part of the shared full-screen set.
  Rewarded.receivedReward.Clear();
  for (AdViewEvents* e : {&Banner, &MRec}) e->loaded.Clear(), e->loadFailed.Clear(), e->clicked.Clear(), e->revenuePaid.Clear();
}

}  // namespace kit::adsB
