#pragma once
// Unscaled real time for the kits, and one-shot timers fired by Dispatch::Drain.
#include <functional>

namespace kit {

class Clock {
 public:
  // Seconds since the kits first read the clock. Any thread.
  static double Now();

  // Tests drive time by hand: SetManual(true) freezes it, Advance moves it forward.
  static void SetManual(bool manual);
  static bool IsManual();
  static void Advance(double seconds);

  // Runs fn from the first Dispatch::Drain at or after Now() + seconds, never inside this call
  // (a timer set while draining waits for the next drain). Ids are never 0.
  static int After(double seconds, std::function<void()> fn);
  // True when the timer was still pending.
  static bool Cancel(int id);
  static int PendingTimers();

 private:
  friend class Dispatch;
  // Runs the timers due now that existed when the drain began, earliest first.
  static void FireDue();
  static void DropAllTimers();
};

}  // namespace kit
