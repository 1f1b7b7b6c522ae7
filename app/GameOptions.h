#pragma once
// The executable's command line: the engine's flags plus herotown's own.
#include <optional>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/app/Options.h"

namespace app {

inline constexpr const char* kProgram = "herotown";

struct GameOptions {
  engine::RunOptions run;
  content::GameOptions content;
  std::string servicesConfig;  // --services-config: overrides of the services configuration
};

// On a bad flag returns nullopt and fills error.
std::optional<GameOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace app
