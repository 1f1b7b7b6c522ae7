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
};

void AttachToEngine(engine::Engine& engine, const BridgeOptions& options);

}  // namespace kit
