#pragma once
// Watchdog: a kit thread that watches the frame heartbeat and files crashes/anr-<UTC>.txt when the
// main thread stalls, the way the platform's ANR supervisor does.
#include <string_view>

namespace kit::wd {

// Platform-side static calls; the kit registers "ANRSupervisor" with "create" and "start".
// An unknown class or method is logged and returns false.
bool CallStatic(std::string_view className, std::string_view method);

// Once per frame from the engine, on the main thread.
void Heartbeat();

// Stops and joins the watchdog thread; safe to call at any time, also registered to run at exit.
void Shutdown();

struct Status {
  bool created = false;
  bool running = false;
  unsigned long long checks = 0;  // looks at the heartbeat since the last start
  int stalls = 0;                 // ANR reports written since the last start
  int pauses = 0;                 // times the whole process was found to have been stopped
};
Status GetStatus();

}  // namespace kit::wd
