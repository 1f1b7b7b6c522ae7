#pragma once
// The kits' main-thread queue. Every kit callback reaches the game from here, never inside the call
// that asked for it. The engine drains it once per frame, also while the game is suspended.
#include <cstddef>
#include <functional>
#include <string_view>

namespace kit {

class Dispatch {
 public:
  // Any thread. Runs at the next Drain that starts after this call.
  static void Post(std::function<void()> fn);
  // Main thread: due timers first, then the work posted before this drain began, in order. Work
  // posted meanwhile waits for the next drain. A nested call does nothing.
  static void Drain();
  static std::size_t Pending();
  // Drops queued work and timers (tests; a fresh start).
  static void Reset();
};

// Runs fn; an exception is logged at level Exception and recorded as a non-fatal crash record,
// and the caller goes on with its next item.
void RunGuarded(std::string_view where, const std::function<void()>& fn);

}  // namespace kit
