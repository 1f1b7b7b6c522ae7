/*
 * Runs a banner's life on clock timers: a load ends in a loaded or failed event, a creative is
 * paid for once when seen, and one timer at a time leads to the next load. Timer callbacks hold
 * weak pointers and so never extend a banner's life, while queued events hold strong ones and test
 * destroyed_ again when they run, so Destroy also silences events already posted. A timer id of 0
 * means none is pending.
 */
#include "sdk/adsim/BannerSlot.h"

#include <algorithm>

#include "sdk/adsim/Card.h"
#include "sdk/kit/Clock.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::adsim {
namespace {

// Holds weak pointers only, so whoever called Create must keep the slot. The list is never freed
// and so stays usable during static destruction.
std::vector<std::weak_ptr<BannerSlot>>& Registry() {
  static auto* list = new std::vector<std::weak_ptr<BannerSlot>>();
  return *list;
}

}  // namespace

std::shared_ptr<BannerSlot> BannerSlot::Create(std::string network, Kind kind, std::string unit, Placement placement,
                                               Hooks hooks) {
  // The constructor is private, which rules out make_shared. The slot must be owned by a
  // shared_ptr, since the methods rely on weak_from_this and shared_from_this.
  std::shared_ptr<BannerSlot> slot(new BannerSlot());
  slot->network_ = std::move(network);
  slot->kind_ = kind;
  slot->unit_ = std::move(unit);
  slot->placement_ = placement;
  slot->hooks_ = std::move(hooks);
  auto& reg = Registry();
  reg.erase(std::remove_if(reg.begin(), reg.end(), [](auto& w) { return w.expired(); }), reg.end());
  reg.push_back(slot);
  return slot;
}

BannerSlot::~BannerSlot() {
  if (loadTimer_) Clock::Cancel(loadTimer_);
  if (refreshTimer_) Clock::Cancel(refreshTimer_);
}

std::string BannerSlot::Label() const { return "Test banner \xC2\xB7 " + network_ + " \xC2\xB7 " + Redact(unit_); }

// Does nothing while a load is pending. The outcome and its delay are drawn up front; the timer
// only delivers them.
void BannerSlot::Load() {
  if (destroyed_ || loadTimer_) return;
  LoadPlan plan = PlanLoad(kind_, unit_);
  std::weak_ptr<BannerSlot> weak = weak_from_this();
  loadTimer_ = Clock::After(plan.delay, [weak, plan] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    self->loadTimer_ = 0;
    if (plan.error != Error::None) {
      // A failed refresh keeps the creative already on screen.
      if (!self->visible_) self->loaded_ = false;
      if (auto hook = self->hooks_.loadFailed) Dispatch::Post([self, hook, e = plan.error] {
          if (!self->destroyed_) hook(e);
        });
      self->ScheduleRetry();
      return;
    }
    self->loaded_ = true;
    // Marks a creative not yet paid for. Impress clears it, so hiding and showing the same
    // creative pays once.
    self->fresh_ = true;
    if (auto hook = self->hooks_.loaded) Dispatch::Post([self, hook] {
        if (!self->destroyed_) hook();
      });
    if (self->visible_) {
      self->Impress();
      self->ScheduleRefresh();
    }
  });
}

void BannerSlot::Show() {
  if (destroyed_ || visible_) return;
  visible_ = true;
  if (loaded_ && fresh_) Impress();
  // Started even when nothing has loaded yet; a timer that fires during a pending load is
  // harmless, as Load then returns at once.
  ScheduleRefresh();
}

void BannerSlot::Hide() {
  visible_ = false;
  // A loaded banner stops refreshing; one still without a creative keeps retrying.
  if (refreshTimer_ && loaded_) {
    Clock::Cancel(refreshTimer_);
    refreshTimer_ = 0;
  }
}

void BannerSlot::Destroy() {
  // Hide must come before loaded_ is cleared, because it cancels the timer only for a loaded
  // banner. A timer left running finds destroyed_ set and loads nothing.
  Hide();
  destroyed_ = true;
  loaded_ = false;
  if (loadTimer_) Clock::Cancel(loadTimer_);
  loadTimer_ = 0;
}

void BannerSlot::Click() {
  if (!visible() || !loaded_) return;
  auto self = shared_from_this();
  if (auto hook = hooks_.clicked) Dispatch::Post([self, hook] {
      if (!self->destroyed_) hook();
    });
  PostFocusTrip(Knobs::Number("adsim.clickAwaySeconds", 1));
}

void BannerSlot::Impress() {
  fresh_ = false;
  double dollars = DrawRevenue(kind_);
  auto self = shared_from_this();
  if (auto hook = hooks_.paid) Dispatch::Post([self, hook, dollars] {
      if (!self->destroyed_) hook(dollars);
    });
}

void BannerSlot::ScheduleRetry() {
  if (refreshTimer_ || destroyed_) return;
  double every = Seconds("bannerRefreshSeconds", 30);
  // Written this way round so that NaN, like zero or a negative setting, turns the retry off.
  if (!(every > 0)) return;
  std::weak_ptr<BannerSlot> weak = weak_from_this();
  refreshTimer_ = Clock::After(every, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->refreshTimer_ = 0;
    if (!self->destroyed_) self->Load();
  });
}

void BannerSlot::ScheduleRefresh() {
  if (refreshTimer_ || !visible()) return;
  double every = Seconds("bannerRefreshSeconds", 30);
  if (!(every > 0)) return;
  std::weak_ptr<BannerSlot> weak = weak_from_this();
  // Fires once; the next one is set when the load it starts has finished. With 30 s and a load
  // taking 1 s, creatives come 31 s apart.
  refreshTimer_ = Clock::After(every, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->refreshTimer_ = 0;
    if (self->visible()) self->Load();
  });
}

std::vector<std::shared_ptr<BannerSlot>> LiveBanners() {
  std::vector<std::shared_ptr<BannerSlot>> out;
  for (auto& w : Registry())
    if (auto s = w.lock(); s && !s->destroyed()) out.push_back(s);
  return out;
}

void ResetBanners() {
  // Owners may still hold these slots, so each is destroyed explicitly before the list is emptied.
  for (auto& w : Registry())
    if (auto s = w.lock()) s->Destroy();
  Registry().clear();
}

}  // namespace kit::adsim
