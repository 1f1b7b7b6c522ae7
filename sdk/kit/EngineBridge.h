#pragma once
// Connects the kits to a running engine: the kit environment, the services configuration,
// crash handlers, and the per-frame drain and heartbeat.
#include <string>

namespace engine {
class Engine;
}

namespace kit {

struct BridgeOptions {
  std::string dataDir;
  std::string servicesConfig;  // --services-config
  bool installCrashHandlers = true;
  // Headless runs: nobody is there to close an advert or answer a form.
  bool unattended = false;
  // Headless runs step a virtual clock faster than real time: kit time then follows the engine's
  // unscaled time, so latencies and countdowns keep step with the frames. (The watchdog reads kit
  // time too, so it sees no stall in such a run.)
  bool virtualTime = false;
};

void AttachToEngine(engine::Engine& engine, const BridgeOptions& options);

}  // namespace kit
