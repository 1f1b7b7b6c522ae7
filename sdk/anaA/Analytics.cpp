/*
 * Turns each logged event into one numbered JSON line and appends it to a file, provided
 * collection is on. A single mutex guards the switch, the sequence number and the writer, so
 * concurrent callers get distinct numbers. Names are checked but never block an event: the result
 * only sets the line's valid field.
 */
#include "sdk/anaA/Analytics.h"

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "sdk/kit/Env.h"
#include "sdk/kit/JsonLinesWriter.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Stamps.h"

namespace kit::anaA {
namespace {

constexpr const char* kKit = "anaA";
constexpr std::size_t kMaxNameLength = 40;

struct AnalyticsState {
  std::mutex mutex;
  bool enabled = false;
  bool droppedReported = false;
  long long sequence = 0;
  JsonLinesWriter writer{kKit};
};

AnalyticsState& State() {
  static auto* s = new AnalyticsState();
  return *s;
}

// Plain ASCII ranges keep the name check independent of the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Analytics::IsValidName(std::string_view name) {
  // The empty test must come before name[0] is read. A name of 40 characters passes, one of 41
  // fails.
  if (name.empty() || name.size() > kMaxNameLength || !IsLetter(name[0])) return false;
  for (char c : name)
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  return true;
}

std::string Analytics::EventsPath() { return Env::Current().dataDir + "/analytics/analytics_a.jsonl"; }

void Analytics::SetCollectionEnabled(bool enabled) {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.enabled = enabled;
}

bool Analytics::IsCollectionEnabled() {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.enabled;
}

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  AnalyticsState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  if (!s.enabled) {
    // The flag is taken under the lock and the notice logged after it is released. Switching
    // collection on and off again does not bring the notice back; Reset does.
    bool first = !s.droppedReported;
    s.droppedReported = true;
    lock.unlock();
    if (first) KitLog::Info(kKit, "collection is off; events are dropped until it is enabled");
    return;
  }
  bool valid = IsValidName(name);
  nlohmann::json params = nlohmann::json::object();
  for (const Parameter& p : parameters) {
    // One bad parameter name marks the whole line invalid, yet its value is still copied. When a
    // name occurs twice, the later value wins.
    valid = valid && IsValidName(p.name);
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  nlohmann::json line = {
      {"time", UtcIso()},
      {"session", SessionId()},
      {"seq", ++s.sequence},
      {"name", std::string(name)},
      {"params", std::move(params)},
      {"online", Env::Current().Reachable() != NotReachable},
      {"valid", valid},
  };
  s.writer.Append(EventsPath(), line);  // under the lock, so lines stay in sequence order
}

void Analytics::Reset() {
  AnalyticsState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Events already in the file stay there; the next one logged is numbered 1 again.
  s.enabled = false;
  s.droppedReported = false;
  s.sequence = 0;
}

}  // namespace kit::anaA
