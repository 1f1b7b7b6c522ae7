#pragma once
// The full-screen test advert both networks show: network, kind and the unit's last 4 characters,
// a countdown, a close button after the kind's close time, the body counting as a click, Esc
// closing when allowed. One card at a time. While it is up the audio listener is paused and the
// game suspended; both come back as they were when it closes.
#include <functional>
#include <memory>
#include <string>

#include "sdk/adsim/Sim.h"

namespace kit::adsim {

struct CardDetails {
  std::string network;  // "Network A", "Network B"
  Kind kind = Kind::Interstitial;
  std::string unit;     // shown by its last 4 characters only
  bool personalised = false;
};

class Card {
 public:
  // Posted to the main thread, in the order they happen.
  struct Hooks {
    std::function<void()> clicked;
    std::function<void()> earned;             // rewarded kinds, once the reward time has passed
    std::function<void(bool earned)> closed;
  };

  Card(CardDetails details, Hooks hooks);
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  const CardDetails& details() const { return details_; }
  bool rewarded() const;
  bool open() const { return open_; }
  bool earned() const { return earned_; }
  double Elapsed() const;
  double closeAfter() const { return closeAfter_; }
  double rewardAfter() const { return rewardAfter_; }
  bool CanClose() const;

  // "Network B · Rewarded · …1712 · personalised"
  std::string Title() const;
  // Whole seconds to the next milestone: the reward (rewarded, not yet earned), else the close
  // button; 0 when there is nothing to wait for.
  int SecondsLeft() const;
  // "Close", or "Close (no reward)" on a rewarded card before its reward time.
  std::string CloseLabel() const;

  // The body: a click (and, with clickAwaySeconds, a trip to the browser and back).
  void Click();
  // The close button or Esc: false while closing is not allowed yet.
  bool Close();
  bool PressEscape() { return Close(); }

 private:
  friend std::shared_ptr<Card> Present(CardDetails, Card::Hooks, std::function<void()>, Error*);
  friend void ResetCards();
  void Open(std::function<void()> opened);
  void Finish(bool withEvents);
  void CancelTimers();

  CardDetails details_;
  Hooks hooks_;
  double openedAt_ = 0;
  double closeAfter_ = 0;
  double rewardAfter_ = 0;
  bool open_ = false;
  bool earned_ = false;
  bool audioWasPaused_ = false;
  bool wasSuspended_ = false;
  bool suspendedGame_ = false;
  int rewardTimer_ = 0;
  int autoCloseTimer_ = 0;
};

// Puts a card up. Fails (null, *error set) with AlreadyShowing while another card is up, or with
// InternalError by adsim.showFailRate. On success `opened` is posted, then the loss of focus
// (adsim.simulateFocusChange).
std::shared_ptr<Card> Present(CardDetails details, Card::Hooks hooks, std::function<void()> opened, Error* error);
// The card on screen, or null.
std::shared_ptr<Card> ShowingCard();
// Takes a card down without events (tests, a fresh start).
void ResetCards();

// Focus events the way a phone raises them: lost now, gained `seconds` later (0: not at all).
void PostFocusTrip(double seconds);

}  // namespace kit::adsim
