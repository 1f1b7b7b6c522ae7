/*
 * Writes ad impressions and clicks as JSON lines, holding them in memory until a simulated
 * initialisation finishes. Both tracking methods build an event and pass it to Track, which
 * writes, queues or drops it according to the phase. Initialize starts a timer whose callback
 * writes the queue out and then reports the code. One mutex guards the phase, the queue and the
 * sequence, while kit logging and the user's callback run outside it.
 */
#include "sdk/anaB/Analytics.h"

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include "sdk/kit/Clock.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/JsonLinesWriter.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"
#include "sdk/kit/Stamps.h"

namespace kit::anaB {
namespace {

constexpr const char* kKit = "anaB";
// A game that never initialises must not grow this forever.
constexpr std::size_t kMaxPending = 1000;

// Moves forward only, from Idle through Initializing to Done, until Reset returns it to Idle. A
// non-zero init code also ends in Done.
enum class Phase { Idle, Initializing, Done };

struct AnalyticsState {
  std::mutex mutex;
  Phase phase = Phase::Idle;
  int initCode = 0;
  Config config;
  std::string appKey;
  std::deque<nlohmann::json> pending;
  bool overflowReported = false;
  long long sequence = 0;
  int timer = 0;
  JsonLinesWriter writer{kKit};
};

AnalyticsState& State() {
  static auto* s = new AnalyticsState();
  return *s;
}

// Caller holds the lock.
void WriteLocked(AnalyticsState& s, nlohmann::json event) {
  // The stamps are set when the line is written, not when the event was tracked. A held event
  // therefore carries the time, online state and sequence number of the flush.
  event["time"] = UtcIso();
  event["session"] = SessionId();
  event["seq"] = ++s.sequence;
  event["online"] = Env::Current().Reachable() != NotReachable;
  event["initCode"] = s.initCode;
  s.writer.Append(Analytics::EventsPath(), event);
}

void Track(nlohmann::json event, const std::string& summary) {
  AnalyticsState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  // Copied under the lock because the summary is logged after unlocking. Until Initialize stores a
  // config this is the default, false, so earlier events log no summary.
  bool log = s.config.logEnabled;
  if (s.phase == Phase::Done) {
    WriteLocked(s, std::move(event));
  } else if (s.pending.size() < kMaxPending) {
    s.pending.push_back(std::move(event));
  } else {
    // A full queue keeps its oldest 1000 events and drops the new one. The warning appears once
    // until Reset.
    bool first = !s.overflowReported;
    s.overflowReported = true;
    lock.unlock();
    if (first) KitLog::Warning(kKit, "not initialised; dropping events beyond " + std::to_string(kMaxPending));
    return;
  }
  lock.unlock();
  if (log) KitLog::Info(kKit, summary);
}

}  // namespace

std::string Analytics::EventsPath() { return Env::Current().dataDir + "/analytics/analytics_b.jsonl"; }

void Analytics::PreInitialize(const std::string& appKey) {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.appKey = appKey;
}

void Analytics::Initialize(const std::string& appKey, const Config& config) {
  AnalyticsState& s = State();
  bool again = false;
  std::string key;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Testing and changing the phase under one lock means that of two simultaneous calls only one
    // starts the timer. A repeated call changes neither config nor key.
    again = s.phase != Phase::Idle;
    if (!again) {
      s.phase = Phase::Initializing;
      s.config = config;
      // An empty key leaves the one given to PreInitialize in force.
      if (!appKey.empty()) s.appKey = appKey;
      key = s.appKey;
    }
  }
  if (again) {
    KitLog::Info(kKit, "Initialize called again; ignored");
    return;
  }
  if (key.empty())
    KitLog::Error(kKit, "Initialize without an app key; events are kept locally only");
  else
    KitLog::Info(kKit, "initializing with app key " + Redact(key));

  double delay = Knobs::Number("anaB.initMs", 300) / 1000.0;
  int code = static_cast<int>(Knobs::Int("anaB.initCode", 0));
  int timer = Clock::After(delay, [code] {
    AnalyticsState& st = State();
    std::function<void(int)> callback;
    {
      std::lock_guard<std::mutex> lock(st.mutex);
      st.timer = 0;
      st.phase = Phase::Done;
      // Must be set before the flush, since WriteLocked puts it into each held event. The lock is
      // kept throughout, so an event tracked meanwhile waits and lands after the held ones.
      st.initCode = code;
      // Held events go out first, in the order they were tracked.
      while (!st.pending.empty()) {
        WriteLocked(st, std::move(st.pending.front()));
        st.pending.pop_front();
      }
      // Copied out so that it runs without the lock: a callback that calls IsInitialized or tracks
      // an event would otherwise block on the mutex its own thread holds.
      callback = st.config.onInitCompleted;
    }
    if (code != 0) KitLog::Warning(kKit, "initialization finished with code " + std::to_string(code));
    if (callback) callback(code);
  });
  std::lock_guard<std::mutex> lock(s.mutex);
  s.timer = timer;
}

void Analytics::TrackAdImpression(const ImpressionAttributes& a) {
  nlohmann::json event = {
      {"event", "ad_impression"},
      {"adPlatform", a.adPlatform},
      {"mediationPlatform", a.mediationPlatform},
      {"adAppId", a.adAppId},
      {"adId", a.adId},
      {"adType", a.adType},
      {"ecpm", a.ecpm},
      {"currency", a.currency},
      {"rendered", a.rendered},
  };
  Track(std::move(event), "impression " + a.adPlatform + " type " + std::to_string(a.adType));
}

void Analytics::TrackAdClick(const AdClickAttributes& a) {
  nlohmann::json event = {
      {"event", "ad_click"},     {"adPlatform", a.adPlatform}, {"mediationPlatform", a.mediationPlatform},
      {"adType", a.adType},      {"adId", a.adId},             {"rendered", a.rendered},
  };
  Track(std::move(event), "click " + a.adPlatform + " type " + std::to_string(a.adType));
}

bool Analytics::IsInitialized() {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.phase == Phase::Done;
}

int Analytics::PendingEvents() {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(s.pending.size());
}

void Analytics::Reset() {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Cancels a pending initialisation so that it does not complete after the reset.
  if (s.timer) Clock::Cancel(s.timer);
  s.timer = 0;
  s.phase = Phase::Idle;
  s.initCode = 0;
  s.config = Config{};
  s.appKey.clear();
  s.pending.clear();
  s.overflowReported = false;
  s.sequence = 0;
}

}  // namespace kit::anaB
