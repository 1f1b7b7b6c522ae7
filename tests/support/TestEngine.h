/*
 * Wraps an engine that moves only when a test asks it to: Step passes the fixed delta to Frame,
 * and StepSeconds and RunUntil are built on Step. The options become an EngineConfig once, at
 * construction. The date is kept apart from frame time, so stepping leaves now_ alone and
 * AdvanceNow moves it.
 */
#pragma once
// Headless engine for tests: virtual clock with a fixed frame step, memory settings,
// captured log, injectable device facts.
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::testing {

struct TestEngineOptions {
  double frameDelta = 0.02;  // one physics step per frame
  std::uint32_t seed = 1;
  std::string dataDir;       // empty: memory settings
  int memoryMB = 0;
  int screenWidth = 1280, screenHeight = 720;
};

class TestEngine {
 public:
  explicit TestEngine(const TestEngineOptions& options = {}) : options_(options), engine_(MakeConfig(options)) {
    if (options.memoryMB > 0) Application::SetSystemMemoryMB(options.memoryMB);
  }

  Engine& engine() { return engine_; }
  LogCapture& log() { return log_; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(options_.frameDelta);
  }
  void StepSeconds(double seconds) {
    // The half rounds to the nearest frame, where a plain cast could lose one to floating-point
    // error: 0.9 s at 0.02 is 45 frames, and 0.005 s is none.
    int frames = static_cast<int>(seconds / options_.frameDelta + 0.5);
    Step(frames);
  }
  // Steps until the predicate holds; false if it never did within maxFrames.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) return true;
      Step();
    }
    // Looks once more, since the last Step may have made it true.
    return predicate();
  }
  double frameDelta() const { return options_.frameDelta; }
  void SetFrameDelta(double d) { options_.frameDelta = d; }

  void SetMemoryMB(int mb) { Application::SetSystemMemoryMB(mb); }
  void SetReachability(NetworkReachability r) { Application::SetInternetReachability(r); }
  void SetNow(DateTime utc, int localOffsetMinutes = 0) {
    now_ = utc;
    // The clock reads now_ at each call, so a later AdvanceNow shows without installing it again.
    Application::SetClock([this] { return now_; }, localOffsetMinutes);
  }
  void AdvanceNow(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  static EngineConfig MakeConfig(const TestEngineOptions& o) {
    EngineConfig c;
    c.seed = o.seed;
    c.dataDir = o.dataDir;
    c.memorySettings = o.dataDir.empty();
    c.screenWidth = o.screenWidth;
    c.screenHeight = o.screenHeight;
    return c;
  }
  TestEngineOptions options_;
  LogCapture log_;
  // Declared after log_, so the capture is built before the engine and destroyed after it.
  Engine engine_;
  DateTime now_ = DateTime(2025, 12, 30, 5, 6, 7);
};

}  // namespace engine::testing
