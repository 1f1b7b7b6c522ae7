/*
 * Gathers frame, memory and temperature figures at different rates and draws them as text. Update
 * times each frame and, once per updateInterval, turns the running sums into fps and samples
 * memory, while a routine reads the thermal file every three seconds. OnGUI draws what these left
 * in the fields, with battery and RAM figures asked for on each call. Sampling goes on while the
 * overlay is hidden, so the totals also cover that time.
 */
#include "shell/MobilePerformanceMonitor.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/GUI.h"

namespace {

const char* BatteryStatusName(engine::BatteryStatus s) {
  switch (s) {
    case engine::BatteryStatus::Charging: return "Charging";
    case engine::BatteryStatus::Discharging: return "Discharging";
    case engine::BatteryStatus::NotCharging: return "NotCharging";
    case engine::BatteryStatus::Full: return "Full";
    case engine::BatteryStatus::Unknown: break;
  }
  return "Unknown";
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

void MobilePerformanceMonitor::Start() {
  engine::Application::lowMemory().Add(this, &MobilePerformanceMonitor::OnLowMemory);
  timeleft = updateInterval;
  deviceModel_ = engine::Application::deviceModel();  // a file read: once, not per frame
  SampleMemory();
  // Measured from the first run, so a late start is not taken for one long frame.
  lastFrameTime = engine::Time::realtimeSinceStartup();
  StartRoutine(TemperatureLoop());
}

void MobilePerformanceMonitor::SampleMemory() {
  allocatedMB_ = engine::Application::allocatedMemoryMB();
  residentMB_ = engine::Application::usedMemoryMB();
}

// Undoes the subscription made in Start, so that the event does not call into a destroyed
// component.
void MobilePerformanceMonitor::OnDestroy() {
  engine::Application::lowMemory().Remove(this, &MobilePerformanceMonitor::OnLowMemory);
}

void MobilePerformanceMonitor::OnLowMemory() { engine::Log::Warning("[PerformanceMonitor] Low memory warning!", this); }

void MobilePerformanceMonitor::Update() {
  if (kDebugBuild && engine::Input::GetKeyDown("F1")) show = !show;
  // Real frame time: at time scale 0 the game clock stands still and would divide by zero.
  const float dt = engine::Time::unscaledDeltaTime();
  if (dt > 0) {
    timeleft -= dt;
    // Sums the rate of each frame, so fps is a mean of rates: frames of 0.1 s and 0.02 s give (10
    // + 50) / 2 = 30. avgFPS divides frames by time instead, here 2 / 0.12 = 16.7, and its totals
    // run on from the start.
    accum += 1.0f / dt;
    frames += 1;
    totalFrames += 1;
    totalTime += dt;
  }
  const float now = engine::Time::realtimeSinceStartup();
  frameTimeMS = (now - lastFrameTime) * 1000.0f;
  lastFrameTime = now;
  if (frameTimeMS > spikeThreshold) lagCount += 1;
  // The frames test keeps the division below from running on an empty interval.
  if (timeleft <= 0 && frames > 0) {
    timeleft = updateInterval;
    fps = accum / static_cast<float>(frames);
    avgFPS = totalTime > 0 ? static_cast<float>(totalFrames) / totalTime : 0;
    accum = 0;
    frames = 0;
    SampleMemory();
  }
}

engine::Routine MobilePerformanceMonitor::TemperatureLoop() {
  while (true) {
    ReadTemperature();
    co_await engine::WaitForSeconds{3};
  }
}

// A failed read leaves deviceTemp alone, so the overlay goes on showing the last good value.
bool MobilePerformanceMonitor::ReadTemperature() {
  std::string text;
  if (!engine::Application::FileExists(thermalFile) || !engine::Application::ReadAllText(thermalFile, text)) return false;
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, v);
  // The whole trimmed text must be one number: from_chars stops at the first bad character, so ptr
  // short of the end means trailing junk. It also accepts "inf" and "nan", which isfinite turns
  // away. "45000\n" passes and becomes 45 degrees; "45" stays 45.
  if (ec != std::errc() || ptr != text.data() + end || begin == end || !std::isfinite(v)) return false;
  // Millidegrees on most kernels, whole degrees on some.
  deviceTemp = static_cast<float>(v > 100 ? v / 1000 : v);
  return true;
}

// The returned reference is to a member that the next call overwrites, so a caller that wants to
// keep the text must copy it.
const std::string& MobilePerformanceMonitor::OverlayText() {
  using engine::FormatFixed;
  using engine::Application;
  std::string& t = text_;  // one buffer, reused every frame
  t.clear();
  t += "FPS: ";
  t += FormatFixed(fps, 1);
  t += " (avg ";
  t += FormatFixed(avgFPS, 1);
  t += ")\nFrameTime: ";
  t += FormatFixed(frameTimeMS, 1);
  t += " ms\nLag Spikes: ";
  t += engine::ToString(lagCount);
  t += "\nMemory: ";
  t += std::to_string(allocatedMB_);
  t += " MB / ";
  t += std::to_string(residentMB_);
  t += " MB (GC 0 MB)";  // no managed heap here
  const float level = Application::batteryLevel();
  t += "\nBattery: ";
  // A negative level is shown as 100%; 0.5 gives 50%.
  t += FormatFixed((level < 0 ? 1.0f : level) * 100.0, 0);
  t += "% (";
  t += BatteryStatusName(Application::batteryStatus());
  t += ")\nTemp: ";
  if (deviceTemp > 0) {
    t += FormatFixed(deviceTemp, 1);
    t += "°C";
  } else {
    t += "N/A";
  }
  t += "\nDevice: ";
  t += deviceModel_;
  t += "\nRAM: ";
  t += std::to_string(Application::systemMemoryMB());
  t += " MB\nGraphics: ";
  t += Application::graphicsDeviceName();
  return t;
}

void MobilePerformanceMonitor::OnGUI() {
  if (!show) return;
  using engine::GUI;
  // The GUI colour is shared state, so it is put back before the label is drawn.
  const engine::Color before = GUI::color();
  GUI::SetColor(bgColor);
  GUI::Box(windowRect, "");
  GUI::SetColor(before);
  engine::GUIStyle style;
  style.fontSize = fontSize;
  style.textColor = textColor;
  const engine::Rect inner{windowRect.x + 10, windowRect.y + 5, windowRect.width - 20, windowRect.height - 10};
  GUI::Label(inner, OverlayText(), style);
}
