#pragma once
// A shipped scripted run played in a test as the executable plays it headless: the real game on
// a fresh headless engine (the kits attached to a data directory of its own when asked), the
// shipped key map, a scene loaded, a content/input file parsed and played, frames stepped and
// the log read back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/input/InputScript.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace testsupport {

// The text of content/input/<name>; empty when there is no such file.
std::string ShippedScriptText(const std::string& name);
// The comment lines that open content/input/<name>: what a re-recording keeps.
std::string ShippedScriptHeader(const std::string& name);
// content/input/<name> parsed, named by its file.
engine::InputScript ShippedScript(const std::string& name);

struct ShippedRunOptions {
  int scene = 2;
  std::uint32_t seed = 1;
  std::string startAt;        // --start-at
  bool shippedKeys = true;    // the key map of content/config/input.json
  bool attachKits = false;    // ads, analytics and the rest, as a headless run attaches them
  int framesAfterLoad = 1;    // stepped by Load(), before anything is looked up
};

class ShippedRun {
 public:
  explicit ShippedRun(const ShippedRunOptions& options = {});
  ~ShippedRun();
  ShippedRun(const ShippedRun&) = delete;
  ShippedRun& operator=(const ShippedRun&) = delete;

  engine::testing::TestEngine& t() { return *t_; }
  engine::LogCapture& log() { return t_->log(); }
  // Where the kits write (empty without them).
  std::string dataDir() const { return dataDir_ ? dataDir_->str() : std::string(); }

  // Loads the scene, then steps the frames the options ask for.
  void Load();
  // Plays content/input/<name> from the next frame; the number of lines it could not read.
  int Play(const std::string& name);
  // Steps `frames` frames, calling `each` after every one.
  void Step(int frames, const std::function<void()>& each = {});
  // The captured lines equal to one of `wanted`, in the order logged; with firstOnly each text
  // at most once.
  std::vector<std::string> Lines(const std::vector<std::string>& wanted, bool firstOnly = false);

 private:
  ShippedRunOptions options_;
  std::optional<TempDir> dataDir_;
  std::unique_ptr<engine::testing::TestEngine> t_;
};

}  // namespace testsupport
