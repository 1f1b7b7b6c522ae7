// herotown: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "content/Game.h"
#include "engine/app/Runner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "kits/vin/VirtualInput.h"
#include "sdk/kit/EngineBridge.h"
#include "shell/GameStatics.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", app::kProgram, error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->run.help) {
    std::fputs(options->run.usage.c_str(), stdout);
    return 0;
  }
  const app::GameOptions& game = *options;
  engine::Engine::SetGameStartHook(&game::ResetStatics);
  engine::GameHooks hooks;
  hooks.registerContent = [&game](engine::Engine& e, const engine::RunOptions&) {
    kit::BridgeOptions bridge;
    bridge.dataDir = e.dataDir();
    bridge.servicesConfig = game.servicesConfig;
    // Without a window (asked for, or no display) frames step a virtual clock and nobody is
    // there to close an advert.
    const bool window = engine::RenderModule::Get().device().mode() == engine::gfx::Mode::Window;
    bridge.unattended = !window;
    bridge.virtualTime = !window;
    kit::AttachToEngine(e, bridge);
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    content::RegisterGame(e, game.content);
  };
  // Where the hero ended, to the millimetre: scripted runs compare it between seeds and builds.
  hooks.afterRun = [](engine::Engine&) {
    // What became of the traffic, for scripted runs to grep.
    if (auto traffic = engine::FindObjectOfType<kit::traffic::System>()) {
      char line[96];
      std::snprintf(line, sizeof line, "Traffic: %d vehicles, %d removed", traffic->vehicleCount(), traffic->removed());
      engine::Log::Info(line);
    }
    if (!RQ_CharacterController::instance) return;
    const engine::Vector3 p = RQ_CharacterController::instance->transform().position();
    char line[96];
    std::snprintf(line, sizeof line, "Hero at (%.3f, %.3f, %.3f)", p.x, p.y, p.z);
    engine::Log::Info(line);
  };
  return engine::RunGame(options->run, hooks);
}
