#pragma once
// Where a frame's time went, by pass, module and component type: a bench turns it on to see
// what lands in its slowest frames. Off (the default), each probe costs one test of a flag.
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FrameProfile {
 public:
  static bool On() { return on_; }
  static void SetOn(bool on) { on_ = on; }
  // Milliseconds spent under a label this frame; labels of nested scopes overlap.
  static void Add(std::string_view label, double ms);
  // This frame's labels, largest first; starts the next frame empty.
  static std::vector<std::pair<std::string, double>> Take();

  // Times its scope under "a b" while profiling is on.
  class Probe {
   public:
    explicit Probe(std::string_view a, std::string_view b = {}) {
      if (!on_) return;
      label_.reserve(a.size() + b.size() + 1);
      label_.append(a);
      if (!b.empty()) label_.append(" ").append(b);
      active_ = true;
      t0_ = std::chrono::steady_clock::now();
    }
    ~Probe() {
      if (active_) Add(label_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count());
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

   private:
    bool active_ = false;
    std::string label_;
    std::chrono::steady_clock::time_point t0_;
  };

 private:
  static inline bool on_ = false;
};

}  // namespace engine
