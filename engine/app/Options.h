#pragma once
// Command-line options of the executable.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
  bool headless = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::optional<unsigned> seed;
  int scene = 0;
  bool sceneGiven = false;
  std::string inputFile;
  struct Screenshot {
    std::string path;
    long long frame = -1;  // -1: the last frame
  };
  std::vector<Screenshot> screenshots;
  std::string dataDir;
  std::string servicesConfig;
  bool freeCamera = false;
  int width = 1280, height = 720;
  bool help = false;
};

// Parses argv. On a bad flag returns nullopt and fills `error`.
std::optional<RunOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// $XDG_DATA_HOME/herotown, else ~/.local/share/herotown.
std::string DefaultDataDir();

}  // namespace engine
