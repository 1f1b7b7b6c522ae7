/*
 * Holds the one process-wide Env through which the kits reach their host, plus copies of scene,
 * build and frame for other threads. Current() fills it with defaults on first use, and the member
 * wrappers test a hook before calling it, because calling an empty std::function throws.
 * RefreshSnapshot() pulls values through the hooks into fixed storage; the Snapshot readers touch
 * only that storage and never call a hook.
 */
#include "sdk/kit/Env.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace game {
const char* Version();
}

namespace kit {
namespace {

constexpr const char* kGame = "herotown";

// Two buffers so a reader on another thread never sees a half-written name: the writer fills the
// idle one, then flips the index.
struct NameSnapshot {
  static constexpr std::size_t kSize = 128;
  char text[2][kSize] = {};
  std::atomic<int> active{0};

  void Store(const std::string& value) {
    int current = active.load(std::memory_order_relaxed);
    // Names of 128 bytes or more skip the compare: the stored copy is cut to 127 and could not
    // match.
    if (value.size() < kSize && value == text[current]) return;  // unchanged: most frames
    int idle = 1 - current;
    std::size_t n = value.size() < kSize - 1 ? value.size() : kSize - 1;
    std::memcpy(text[idle], value.data(), n);
    text[idle][n] = '\0';
    // Release pairs with the acquire in Load: a reader that sees the new index also sees the bytes
    // copied before it.
    active.store(idle, std::memory_order_release);
  }

  std::size_t Load(char* out, std::size_t size) const {
    if (size == 0) return 0;
    const char* src = text[active.load(std::memory_order_acquire)];
    std::size_t n = 0;
    // n + 1 keeps room for the terminator: a size of 4 copies at most 3 bytes.
    while (n + 1 < size && n < kSize && src[n] != '\0') {
      out[n] = src[n];
      ++n;
    }
    out[n] = '\0';
    return n;
  }
};

NameSnapshot g_scene;
NameSnapshot g_build;
std::atomic<long long> g_frame{0};

void SetDefaults(Env& e) {
  e.dataDir = DefaultDataDir();
#ifdef HEROTOWN_SOURCE_DIR
  e.contentDir = std::string(HEROTOWN_SOURCE_DIR) + "/content";
#else
  e.contentDir = "content";
#endif
  e.buildId = game::Version();
  e.reachability = [] { return static_cast<int>(ViaLocalNetwork); };
  e.sceneName = [] { return std::string(); };
  e.frameCount = [] { return 0LL; };
  e.isSuspended = [] { return false; };
  e.isMinimised = [] { return false; };
  e.setSuspended = nullptr;
  e.audioPaused = nullptr;
  e.setAudioPaused = nullptr;
  e.raiseFocus = nullptr;
  e.unattended = false;
}

}  // namespace

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset. With only HOME=/home/a the result is
  // /home/a/.local/share/herotown.
  if (xdg && *xdg) return std::string(xdg) + "/" + kGame;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/" + kGame;
  return std::string("./") + kGame + "-data";
}

Env& Env::Current() {
  static Env* env = [] {
    auto* e = new Env();  // never destroyed: the watchdog and crash paths read it during exit
    SetDefaults(*e);
    return e;
  }();
  return *env;
}

void Env::Reset() {
  // Assigns into the existing object, so references from Current() stay valid. A field added to
  // Env must be set in SetDefaults too, or its old value survives a reset.
  SetDefaults(Current());
  RefreshSnapshot();
}

int Env::Reachable() const {
  if (!reachability) return ViaLocalNetwork;
  int r = reachability();
  // A hook value outside 0 to 2, such as 3 or -1, counts as no network.
  return r < NotReachable || r > ViaLocalNetwork ? NotReachable : r;
}

bool Env::Suspended() const { return isSuspended && isSuspended(); }
bool Env::Minimised() const { return isMinimised && isMinimised(); }
void Env::SetSuspended(bool suspended) const {
  if (setSuspended) setSuspended(suspended);
}
bool Env::AudioPaused() const { return audioPaused && audioPaused(); }
void Env::SetAudioPaused(bool paused) const {
  if (setAudioPaused) setAudioPaused(paused);
}
void Env::RaiseFocus(bool focused) const {
  if (raiseFocus) raiseFocus(focused);
}

void Env::RefreshSnapshot() {
  const Env& e = Current();
  g_scene.Store(e.sceneName ? e.sceneName() : std::string());
  g_build.Store(e.buildId);
  g_frame.store(e.frameCount ? e.frameCount() : 0, std::memory_order_relaxed);
}

long long Env::SnapshotFrame() { return g_frame.load(std::memory_order_relaxed); }
std::size_t Env::SnapshotScene(char* out, std::size_t size) { return g_scene.Load(out, size); }
std::size_t Env::SnapshotBuild(char* out, std::size_t size) { return g_build.Load(out, size); }

}  // namespace kit
