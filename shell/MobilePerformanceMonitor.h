#pragma once
// On-screen diagnostics: frame rate, frame time, lag spikes, memory, battery, temperature and
// device. Hidden in release builds; F1 toggles it in debug builds.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class MobilePerformanceMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(MobilePerformanceMonitor, engine::Behaviour)
 public:
  static constexpr const char* kThermalFile = "/sys/class/thermal/thermal_zone0/temp";
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif

  bool show = kDebugBuild;
  int fontSize = 14;
  engine::Color textColor{0, 1, 0, 1};
  engine::Color bgColor{0, 0, 0, 0.6f};
  engine::Rect windowRect{10, 10, 310, 170};
  float updateInterval = 0.5f;
  float spikeThreshold = 33;  // ms
  // Where the device temperature is read; absent on most desktops ("N/A").
  std::string thermalFile = kThermalFile;

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float fps = 0;
  float avgFPS = 0;
  float totalTime = 0;
  int totalFrames = 0;
  float frameTimeMS = 0;
  float lastFrameTime = 0;
  float deviceTemp = 0;  // °C, 0 = not measured
  float lagCount = 0;

  // Reads the temperature file once; false (and nothing changed) when it is missing or bad.
  bool ReadTemperature();
  // The overlay's lines as last composed.
  const std::string& OverlayText();

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  void OnLowMemory();
  engine::Routine TemperatureLoop();
  void SampleMemory();
  std::string text_;
  std::string deviceModel_;
  long long allocatedMB_ = 0, residentMB_ = 0;  // sampled with the frame rate, not every frame
};
