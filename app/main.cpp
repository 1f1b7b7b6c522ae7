// herotown: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRun.h"

// The exit status is 2 when the command line does not parse, 0 after printing help, and otherwise
// whatever app::Run returns.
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
  return app::Run(*options);
}
