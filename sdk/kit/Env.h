#pragma once
// What the kits need from the engine and the app, filled once at start-up before any kit runs.
// The defaults serve tests and tools that run the kits without an engine.
#include <cstddef>
#include <functional>
#include <string>

namespace kit {

enum Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalNetwork = 2 };

struct Env {
  std::string dataDir;     // saves, kit.log, analytics/, crashes/
  std::string contentDir;  // content/ (config/services.json, config/kits.json)
  std::string buildId;

  // Main thread, read fresh on every call.
  std::function<int()> reachability;
  std::function<std::string()> sceneName;
  std::function<long long()> frameCount;
  // Also called from the watchdog thread: they must only read flags.
  std::function<bool()> isSuspended;
  std::function<bool()> isMinimised;

  // What a full-screen advert does to the running game (main thread). Unset: nothing happens.
  std::function<void(bool)> setSuspended;
  std::function<bool()> audioPaused;
  std::function<void(bool)> setAudioPaused;
  std::function<void(bool)> raiseFocus;
  // No player at the keyboard (headless runs): kit modals close themselves.
  bool unattended = false;

  static Env& Current();
  // Back to the defaults (the user's data directory, the source tree's content, no scene).
  static void Reset();

  // Reads the hooks, tolerating unset ones.
  int Reachable() const;
  bool Suspended() const;
  bool Minimised() const;
  void SetSuspended(bool suspended) const;
  bool AudioPaused() const;
  void SetAudioPaused(bool paused) const;
  void RaiseFocus(bool focused) const;

  // Scene and frame as of the last Dispatch::Drain, kept in fixed buffers so the crash and
  // watchdog paths can read them from any thread or a signal handler.
  static void RefreshSnapshot();
  static long long SnapshotFrame();
  // Copies the scene (or build) name into out, NUL-terminated; returns its length. Signal-safe.
  static std::size_t SnapshotScene(char* out, std::size_t size);
  static std::size_t SnapshotBuild(char* out, std::size_t size);
};

// The user's data directory: $XDG_DATA_HOME/herotown, else ~/.local/share/herotown.
std::string DefaultDataDir();

}  // namespace kit
