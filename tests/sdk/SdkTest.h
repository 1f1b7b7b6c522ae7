#pragma once
// Fresh kit state per test: a temporary data directory, the hand-driven clock, empty queues.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/anaA/Analytics.h"
#include "sdk/anaB/Analytics.h"
#include "sdk/attr/Attribution.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Clock.h"
#include "sdk/kit/Config.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/Knobs.h"
#include "sdk/kit/Stamps.h"
#include "sdk/svc/Core.h"
#include "sdk/wd/Watchdog.h"
#include "support/JsonLines.h"
#include "support/KitReset.h"
#include "support/TempDir.h"

namespace sdktest {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using testsupport::ReadJsonLines;

inline void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Files in dir whose names start with prefix.
inline std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}

// Real-time wait for another thread; false on timeout.
template <class Pred>
bool WaitFor(Pred pred, double seconds = 5.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pred();
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    if (old) old_ = old;
    had_ = old != nullptr;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_.c_str(), old_.c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::Env::Reset();
    kit::Env::Current().dataDir = dataDir.string();
    kit::Clock::SetManual(true);
    testsupport::ResetKits();
    kit::crash::Crash::ClearBreadcrumbs();
    // Once an earlier test installed the handlers, reports must follow this test's directory.
    if (kit::crash::Crash::HandlersInstalled()) kit::crash::Crash::InstallHandlers(dataDir.string());
  }

  void TearDown() override {
    kit::wd::Shutdown();
    kit::Dispatch::Reset();
    kit::Knobs::Reset();
    kit::Config::Reset();
    kit::Env::Reset();
  }

  // Moves the kit clock and runs one frame's drain.
  void Advance(double seconds) {
    kit::Clock::Advance(seconds);
    kit::Dispatch::Drain();
  }

  testsupport::TempDir dataFolder{"herotown-sdk"};
  const fs::path dataDir = dataFolder.path();
  engine::LogCapture log;
};

}  // namespace sdktest
