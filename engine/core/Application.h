#pragma once
// Device and application facts the game reads, each overridable for tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Events.h"

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class RuntimePlatform { LinuxPlayer, Android };

struct Application {
  static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
  static bool isMobilePlatform() { return false; }
  static std::string version();
  static std::string productName();  // the running executable's name

  // MemTotal / 1024, or the configured / GAME_SYSTEM_MEMORY_MB override.
  static int systemMemoryMB();
  static void SetSystemMemoryMB(int mb);  // 0 clears the override
  static std::string deviceModel();
  static std::string graphicsDeviceName();
  static void SetGraphicsDeviceName(std::string name);
  static float batteryLevel();  // -1 unknown
  static BatteryStatus batteryStatus();
  static long long usedMemoryMB();  // resident set of the process
  static long long allocatedMemoryMB();  // heap blocks in use

  // Read fresh every call; never probed.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);  // -1 = vsync only
  static bool runInBackground() { return true; }

  static bool isFocused();
  // Raise OnApplicationFocus / OnApplicationPause on every active behaviour.
  static void RaiseFocus(bool hasFocus);
  static void RaisePause(bool paused);
  static bool isPaused();
  // While suspended, game components and game time stand still; rendering, audio,
  // frame-begin callbacks and the top overlay go on (a full-screen advert).
  static void SetSuspended(bool suspended);
  static bool isSuspended();

  static void Quit();
  static bool quitRequested();
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& openedURLs();
  static void SetURLOpener(std::function<void(std::string_view)> opener);

  static bool FileExists(const std::string& path);
  static bool ReadAllText(const std::string& path, std::string& out);
  static std::string persistentDataPath();
  static std::string contentPath();  // the shipped content/ folder

  // Wall clock (injectable for tests).
  static DateTime nowLocal();
  static DateTime nowUtc();
  static void SetClock(std::function<DateTime()> utcNow, int localOffsetMinutes = 0);

  static Delegate<>& lowMemory();
  static void RaiseLowMemory();
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);  // the window or the test harness
  static int sleepTimeout();  // -1: never dim the screen
  static void SetSleepTimeout(int timeout);
};

// Named quality levels; values read back as set, applied by the renderer next frame.
struct QualitySettings {
  static std::vector<std::string> names();
  static void SetNames(std::vector<std::string> names);
  static int GetQualityLevel();
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static int antiAliasing();
  static void SetAntiAliasing(int samples);  // 0, 2, 4 or 8
  static float shadowDistance();
  static void SetShadowDistance(float d);
  static bool shadows();
  static void SetShadows(bool on);
  static int globalTextureMipmapLimit();
  static void SetGlobalTextureMipmapLimit(int limit);
  static float lodBias();
  static void SetLodBias(float bias);
  // The renderer reads these.
  static float drawDistance();
  static void SetDrawDistance(float metres);
  static float resolutionScale();
  static void SetResolutionScale(float scale);
  static int particleBudget();
  static void SetParticleBudget(int particles);
};

}  // namespace engine
