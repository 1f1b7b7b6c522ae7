#pragma once
// Command-line options: the flags every game on the engine has, and those the executable adds.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
  int width = 1280, height = 720;
  bool help = false;
  // Filled by the parser: the executable's name (window title, default data directory) and
  // its usage text, for the runner's own bad-flag cases.
  std::string program = "game";
  std::string usage;
};

// The engine's flags; the executable adds its own before parsing.
class OptionParser {
 public:
  explicit OptionParser(std::string program);

  // A flag with no value.
  void AddSwitch(std::string flag, std::string help, std::function<void()> set);
  // A flag with one value; take returns false with a message in error to refuse it.
  void AddValue(std::string flag, std::string valueName, std::string help,
                std::function<bool(const std::string& value, std::string& error)> take);

  // On a bad flag returns nullopt and fills error.
  std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error) const;
  std::string Usage() const;
  const std::string& program() const { return program_; }

 private:
  struct Extra {
    std::string flag, valueName, help;
    std::function<void()> set;
    std::function<bool(const std::string&, std::string&)> take;
  };
  std::string program_;
  std::vector<Extra> extras_;
};

// $XDG_DATA_HOME/<program>, else ~/.local/share/<program>.
std::string DefaultDataDir(std::string_view program);

}  // namespace engine
