/*
 * Turns the command line into a GameOptions. One parser definition serves both parsing and the
 * usage text, so the two list the same flags. The flag callbacks write straight into the
 * GameOptions they were built with, while the engine's own options come back as Parse's result.
 */
#include "app/GameOptions.h"

namespace app {

namespace {
// The parser with herotown's flags, writing into game.
engine::OptionParser MakeParser(GameOptions& game) {
  // The callbacks hold game by reference, so game must outlive the returned parser.
  engine::OptionParser parser(kProgram);
  parser.AddValue("--services-config", "FILE", "services configuration overrides",
                  [&game](const std::string& value, std::string& error) {
                    // Empty would quietly mean "no override" when one was asked for.
                    if (value.empty()) error = "--services-config needs a file";
                    game.servicesConfig = value;
                    return !value.empty();
                  });
  parser.AddSwitch("--free-camera", "free-look camera (development)", [&game] { game.content.freeCamera = true; });
  parser.AddValue("--start-at", "PLACE", "the hero starts at a place of the town or a named object (development)",
                  [&game](const std::string& value, std::string& error) {
                    if (value.empty()) {
                      error = "--start-at needs the name of a place";
                      return false;
                    }
                    game.content.startAt = value;
                    return true;
                  });
  return parser;
}
}  // namespace

std::optional<GameOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  GameOptions game;
  auto run = MakeParser(game).Parse(args, error);
  if (!run) return std::nullopt;
  // By now the callbacks have filled content and servicesConfig; only the engine's part is left to
  // move in.
  game.run = std::move(*run);
  return game;
}

std::string Usage() {
  // Gives the callbacks something to bind to; no flag is parsed here.
  GameOptions unused;
  return MakeParser(unused).Usage();
}

}  // namespace app
