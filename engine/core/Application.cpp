/*
 * Static access to application, screen and quality state, which lives in the current Engine rather
 * than in globals here. Functions that go through A() need a current engine; those that check
 * CurrentOrNull also answer without one. Memory size and network state are looked up in order: a
 * value set in the engine, then an environment variable, then a measurement or default. Raised
 * events record the new state before they notify the behaviours, and losing focus or quitting
 * saves the settings last.
 */
#include "engine/core/Application.h"

#include <malloc.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {
// Looked up on every call, so the state follows whichever engine is current.
Engine::AppState& A() { return Engine::Current().app(); }

// Reads "key number unit" triples. MemTotal is the first entry on Linux, so it is found before the
// later entries that have no unit and would break the pattern. 16384000 kB gives 16000; 4096 is
// the answer if nothing could be read.
int ReadMemTotalMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  std::string unit;
  while (in >> key >> kb >> unit)
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
  return 4096;
}
}  // namespace

std::string Application::version() { return "0.1.0"; }
std::string Application::productName() {
  const Engine* e = Engine::CurrentOrNull();
  return e ? e->config().productName : EngineConfig{}.productName;
}

// An override of 0 means none is set. Text that is not a number becomes 0 in atoi and falls
// through to the measured size.
int Application::systemMemoryMB() {
  if (Engine* e = Engine::CurrentOrNull(); e && e->app().memoryOverrideMB > 0) return e->app().memoryOverrideMB;
  if (const char* env = std::getenv("GAME_SYSTEM_MEMORY_MB")) {
    int v = std::atoi(env);
    if (v > 0) return v;
  }
  // Measured once per process; the override and the variable are still checked on every call.
  static int measured = ReadMemTotalMB();
  return measured;
}
// Zero or a negative size removes the override.
void Application::SetSystemMemoryMB(int mb) { A().memoryOverrideMB = mb > 0 ? mb : 0; }

std::string Application::deviceModel() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  if (in && std::getline(in, model) && !model.empty()) return model;
  return "Linux PC";
}
std::string Application::graphicsDeviceName() { return A().gpuName; }
void Application::SetGraphicsDeviceName(std::string name) { A().gpuName = std::move(name); }
float Application::batteryLevel() { return -1.0f; }
BatteryStatus Application::batteryStatus() { return BatteryStatus::Unknown; }
// The second field of statm counts resident pages, taken as 4096 bytes each: 51200 pages give 200.
// If the file cannot be read, the result is 0.
long long Application::usedMemoryMB() {
  std::ifstream in("/proc/self/statm");
  long long pages = 0, rss = 0;
  in >> pages >> rss;
  return rss * 4096 / (1024 * 1024);
}
// Heap bytes in use plus the blocks malloc mapped separately. This counts what was allocated, not
// what is resident, so it can differ from usedMemoryMB.
long long Application::allocatedMemoryMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>((info.uordblks + info.hblkhd) / (1024 * 1024));
}

NetworkReachability Application::internetReachability() {
  if (Engine* e = Engine::CurrentOrNull(); e && e->app().reachabilitySet) return e->app().reachability;
  // Only these four values change the answer; any other text counts as a local network.
  if (const char* env = std::getenv("GAME_NETWORK")) {
    std::string v = env;
    if (v == "none" || v == "0") return NetworkReachability::NotReachable;
    if (v == "carrier" || v == "1") return NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}
void Application::SetInternetReachability(NetworkReachability r) {
  A().reachability = r;
  // The flag is needed because every enum value is a real answer, including NotReachable.
  A().reachabilitySet = true;
}

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }

bool Application::isFocused() { return A().focused; }
// The flag changes first, so a behaviour that asks isFocused in its callback sees the new state.
// Saving comes after the callbacks, so settings they write are included.
void Application::RaiseFocus(bool hasFocus) {
  A().focused = hasFocus;
  Engine::Current().SendToAllBehaviours([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
  // Losing focus may be the last thing a player's device lets us do: flush what the game wrote.
  if (!hasFocus) Engine::Current().settings().Save();
}
void Application::RaisePause(bool paused) {
  A().paused = paused;
  Engine::Current().SendToAllBehaviours([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}
bool Application::isPaused() { return A().paused; }
void Application::SetSuspended(bool suspended) { A().suspended = suspended; }
bool Application::isSuspended() { return A().suspended; }

void Application::Quit() {
  if (A().quit) return;
  // Set before the callbacks: a behaviour that calls Quit from OnApplicationQuit returns at once,
  // and each engine sends the event only once. The process does not end here; quitRequested
  // reports the request.
  A().quit = true;
  Engine::Current().SendToAllBehaviours([](Behaviour& b) { b.OnApplicationQuit(); });
  Engine::Current().settings().Save();
}
bool Application::quitRequested() { return A().quit; }

void Application::OpenURL(std::string_view url) {
  // Recorded even when no opener is set, so openedURLs lists every request.
  A().openedURLs.emplace_back(url);
  if (A().urlOpener) A().urlOpener(url);
}
const std::vector<std::string>& Application::openedURLs() { return A().openedURLs; }
void Application::SetURLOpener(std::function<void(std::string_view)> opener) { A().urlOpener = std::move(opener); }

bool Application::FileExists(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts; a directory does not.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool Application::ReadAllText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  // `out` keeps its old content when the file cannot be opened. An empty file succeeds and gives
  // an empty string.
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}
std::string Application::persistentDataPath() { return Engine::Current().dataDir(); }
// The environment variable wins over the source directory built into the program, and a path
// relative to the working directory is the last resort.
std::string Application::contentPath() {
  if (const char* env = std::getenv("HEROTOWN_CONTENT")) return env;
#ifdef HEROTOWN_SOURCE_DIR
  return std::string(HEROTOWN_SOURCE_DIR) + "/content";
#else
  return "content";
#endif
}

DateTime Application::nowUtc() {
  // A clock installed with SetClock replaces the system time, and nowLocal follows it because it
  // builds on this function.
  if (Engine* e = Engine::CurrentOrNull(); e && e->app().utcNow) return e->app().utcNow();
  std::timespec ts{};
  std::timespec_get(&ts, TIME_UTC);
  return DateTime::FromUnixSeconds(static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9);
}
DateTime Application::nowLocal() {
  Engine* e = Engine::CurrentOrNull();
  if (e && e->app().localOffsetSet) return nowUtc().AddMinutes(e->app().localOffsetMinutes);
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC and includes daylight saving: 7200 is two hours ahead.
  return nowUtc().AddSeconds(static_cast<double>(local.tm_gmtoff));
}
// An empty function brings back the system's UTC time, but the offset given here stays in force.
void Application::SetClock(std::function<DateTime()> utcNow, int localOffsetMinutes) {
  A().utcNow = std::move(utcNow);
  A().localOffsetMinutes = localOffsetMinutes;
  A().localOffsetSet = true;
}

Delegate<>& Application::lowMemory() { return A().lowMemory; }
void Application::RaiseLowMemory() { A().lowMemory.Invoke(); }

int Screen::sleepTimeout() { return A().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { A().sleepTimeout = timeout; }
int Screen::width() { return A().screenWidth; }
int Screen::height() { return A().screenHeight; }
float Screen::dpi() { return A().dpi; }
void Screen::SetSize(int width, int height) {
  A().screenWidth = width;
  A().screenHeight = height;
}

namespace {
Engine::AppState::Quality& Q() { return A().quality; }
}  // namespace
std::vector<std::string> QualitySettings::names() { return Q().names; }
void QualitySettings::SetNames(std::vector<std::string> names) { Q().names = std::move(names); }
int QualitySettings::GetQualityLevel() { return Q().level; }
// An index outside the list of names logs a warning and keeps the current level. Changing the
// level does not touch the other quality values here.
void QualitySettings::SetQualityLevel(int index, bool) {
  if (index < 0 || index >= static_cast<int>(Q().names.size())) {
    Log::Warning("QualitySettings: level " + std::to_string(index) + " out of range");
    return;
  }
  Q().level = index;
}
int QualitySettings::vSyncCount() { return Q().vSyncCount; }
void QualitySettings::SetVSyncCount(int c) { Q().vSyncCount = c; }
int QualitySettings::antiAliasing() { return Q().antiAliasing; }
// Only 2, 4 and 8 samples are accepted; anything else, such as 3 or 16, turns anti-aliasing off.
void QualitySettings::SetAntiAliasing(int s) { Q().antiAliasing = (s == 2 || s == 4 || s == 8) ? s : 0; }
float QualitySettings::shadowDistance() { return Q().shadowDistance; }
// Stored as given, unlike the sample count above; the settings that follow work the same way.
void QualitySettings::SetShadowDistance(float d) { Q().shadowDistance = d; }
bool QualitySettings::shadows() { return Q().shadows; }
void QualitySettings::SetShadows(bool on) { Q().shadows = on; }
int QualitySettings::globalTextureMipmapLimit() { return Q().mipLimit; }
void QualitySettings::SetGlobalTextureMipmapLimit(int l) { Q().mipLimit = l; }
float QualitySettings::lodBias() { return Q().lodBias; }
void QualitySettings::SetLodBias(float b) { Q().lodBias = b; }
float QualitySettings::drawDistance() { return Q().drawDistance; }
void QualitySettings::SetDrawDistance(float m) { Q().drawDistance = m; }
float QualitySettings::resolutionScale() { return Q().resolutionScale; }
void QualitySettings::SetResolutionScale(float s) { Q().resolutionScale = s; }
int QualitySettings::particleBudget() { return Q().particleBudget; }
void QualitySettings::SetParticleBudget(int p) { Q().particleBudget = p; }

}  // namespace engine
