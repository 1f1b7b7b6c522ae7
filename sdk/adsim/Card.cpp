/*
 * Shows at most one full-screen card at a time, held in a single shared slot. Present fills the
 * slot and opens the card, which pauses audio, may suspend the game and starts the timers; Finish
 * puts back the saved state, empties the slot and queues the closing event. Hooks go through the
 * dispatch queue and are not called directly, so a handler never runs inside the card's own
 * methods.
 */
#include "sdk/adsim/Card.h"

#include <cmath>

#include "sdk/kit/Clock.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::adsim {
namespace {

constexpr const char* kKit = "adsim";

std::shared_ptr<Card>& Slot() {
  static auto* card = new std::shared_ptr<Card>();
  return *card;
}

bool RewardedKind(Kind kind) { return kind == Kind::Rewarded || kind == Kind::RewardedInterstitial; }

// With the default of 0 a rewarded card can be closed at once, at the price of the reward.
double CloseAfterFor(Kind kind) {
  switch (kind) {
    case Kind::AppOpen: return Seconds("closeAfterSeconds.appOpen", 1);
    case Kind::Rewarded:
    case Kind::RewardedInterstitial: return Seconds("closeAfterSeconds.rewarded", 0);
    default: return Seconds("closeAfterSeconds.interstitial", 3);
  }
}

bool SimulateFocus() { return Knobs::Bool("adsim.simulateFocusChange", true); }

void PostFocus(bool focused) {
  Dispatch::Post([focused] { Env::Current().RaiseFocus(focused); });
}

void PostHook(const std::function<void()>& hook) {
  if (hook) Dispatch::Post(hook);
}

}  // namespace

Card::Card(CardDetails details, Hooks hooks) : details_(std::move(details)), hooks_(std::move(hooks)) {
  closeAfter_ = std::max(0.0, CloseAfterFor(details_.kind));
  rewardAfter_ = rewarded() ? std::max(0.0, Seconds("rewardSeconds", 5)) : 0.0;
}

Card::~Card() { CancelTimers(); }

bool Card::rewarded() const { return RewardedKind(details_.kind); }

double Card::Elapsed() const { return open_ ? Clock::Now() - openedAt_ : 0.0; }

// The small tolerance keeps rounding in the clock's sums from refusing a close exactly at the
// limit.
bool Card::CanClose() const { return open_ && Elapsed() + 1e-9 >= closeAfter_; }

std::string Card::Title() const {
  std::string title = details_.network + " \xC2\xB7 " + KindLabel(details_.kind) + " \xC2\xB7 " + Redact(details_.unit);
  title += details_.personalised ? " \xC2\xB7 personalised" : " \xC2\xB7 not personalised";
  return title;
}

// Rounds up, so 2.6 s left reads 3 and zero appears only when the time is over. Taking 1e-9 off
// first stops a remainder just above 1 from reading 2.
int Card::SecondsLeft() const {
  if (!open_) return 0;
  double elapsed = Elapsed();
  double target = rewarded() && !earned_ ? rewardAfter_ : closeAfter_;
  double left = target - elapsed;
  return left > 1e-9 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
}

std::string Card::CloseLabel() const { return rewarded() && !earned_ ? "Close (no reward)" : "Close"; }

void Card::Click() {
  if (!open_) return;
  PostHook(hooks_.clicked);
  PostFocusTrip(Knobs::Number("adsim.clickAwaySeconds", 1));
}

bool Card::Close() {
  if (!CanClose()) return false;
  Finish(true);
  return true;
}

void Card::Open(std::function<void()> opened) {
  open_ = true;
  openedAt_ = Clock::Now();
  const Env& env = Env::Current();
  // The earlier audio and suspend states are read before they are changed, so that Finish restores
  // a game that was already paused to paused.
  audioWasPaused_ = env.AudioPaused();
  env.SetAudioPaused(true);
  wasSuspended_ = env.Suspended();
  suspendedGame_ = Knobs::Bool("adsim.pauseGameWhileShowing", true);
  if (suspendedGame_) env.SetSuspended(true);
  if (opened) Dispatch::Post(std::move(opened));
  if (SimulateFocus()) PostFocus(false);

  if (rewarded()) {
    // Captures a bare this, which is valid because Finish and the destructor both cancel the
    // timers.
    rewardTimer_ = Clock::After(rewardAfter_, [this] {
      rewardTimer_ = 0;
      if (!open_ || earned_) return;
      earned_ = true;
      PostHook(hooks_.earned);
    });
  }
  double autoClose = Seconds("autoCloseSeconds", 0);
  // An explicit autoCloseSeconds wins; the unattended value applies only without one. With the
  // defaults a rewarded card earns at 5 s and closes at 8 s, so an unattended run still gets its
  // reward.
  if (autoClose <= 0 && env.unattended) autoClose = Seconds("unattendedCloseSeconds", 8);
  if (autoClose > 0) {
    autoCloseTimer_ = Clock::After(autoClose, [this] {
      autoCloseTimer_ = 0;
      // Goes straight to Finish, so the close limit does not hold it back.
      if (open_) Finish(true);
    });
  }
}

void Card::Finish(bool withEvents) {
  if (!open_) return;
  // Cleared first, so a second call returns at once and the closing event is posted only once.
  open_ = false;
  CancelTimers();
  const Env& env = Env::Current();
  env.SetAudioPaused(audioWasPaused_);
  if (suspendedGame_) env.SetSuspended(wasSuspended_);
  std::shared_ptr<Card> keep = Slot();  // this card lives until its events are out
  if (keep.get() == this) Slot().reset();
  if (!withEvents) return;
  // Copied now so the event reports the reward as it stood at closing.
  bool earned = earned_;
  auto closed = hooks_.closed;
  bool focus = SimulateFocus();
  Dispatch::Post([keep, closed, earned, focus] {
    if (closed) closed(earned);
    // Focus comes back on the frame after the advert closed, as on a phone.
    if (focus) PostFocus(true);
  });
}

void Card::CancelTimers() {
  if (rewardTimer_) Clock::Cancel(rewardTimer_);
  if (autoCloseTimer_) Clock::Cancel(autoCloseTimer_);
  // The timer callbacks zero their own id before doing anything else, so a Finish called from one
  // does not cancel the timer that is running.
  rewardTimer_ = autoCloseTimer_ = 0;
}

std::shared_ptr<Card> Present(CardDetails details, Card::Hooks hooks, std::function<void()> opened, Error* error) {
  Error result = Error::None;
  // The failure draw is made only when the slot is free. On either error no card is made and no
  // hook is called; the caller learns of it from the null result and, if given, error.
  if (Slot() && Slot()->open())
    result = Error::AlreadyShowing;
  else if (DrawShowFailure())
    result = Error::InternalError;
  if (error) *error = result;
  if (result != Error::None) return nullptr;
  auto card = std::make_shared<Card>(std::move(details), std::move(hooks));
  // Stored before Open, because ShowingCard and Finish find the card through the slot.
  Slot() = card;
  card->Open(std::move(opened));
  KitLog::Info(kKit, "showing " + card->Title());
  return card;
}

std::shared_ptr<Card> ShowingCard() {
  auto& card = Slot();
  return card && card->open() ? card : nullptr;
}

void ResetCards() {
  // The local copy keeps the card alive while Finish empties the slot. Audio and suspension are
  // restored, but no closed event is posted.
  if (auto card = Slot()) card->Finish(false);
  Slot().reset();
}

void PostFocusTrip(double seconds) {
  if (!(seconds > 0)) return;
  PostFocus(false);
  // Not tied to any card or banner, so focus returns even if the advert has gone meanwhile.
  Clock::After(seconds, [] { Env::Current().RaiseFocus(true); });
}

}  // namespace kit::adsim
