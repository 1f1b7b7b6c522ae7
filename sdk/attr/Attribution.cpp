/*
 * Writes each ad revenue report as a numbered JSON line. The first report also starts the service
 * by reading the app token from the configuration, and later reports reuse the stored token. A
 * mutex guards the start flag, token, sequence and writer. Values that are absent or unusable
 * become null, so a report is still recorded without them.
 */
#include "sdk/attr/Attribution.h"

#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>

#include "sdk/kit/Config.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/JsonLinesWriter.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Stamps.h"

namespace kit::attr {
namespace {

constexpr const char* kKit = "attr";

struct AttributionState {
  std::mutex mutex;
  bool started = false;
  std::string appToken;
  long long sequence = 0;
  JsonLinesWriter writer{kKit};
};

AttributionState& State() {
  static auto* s = new AttributionState();
  return *s;
}

const char* MediationName(MediationType m) { return m == MediationType::NetworkA ? "NetworkA" : "NetworkB"; }

}  // namespace

AdRevenue::AdRevenue(std::string sourceName, MediationType mediation)
    : sourceName_(std::move(sourceName)), mediation_(mediation) {}

void AdRevenue::SetRevenue(double value, std::string currency) {
  revenue_ = value;
  currency_ = std::move(currency);
}

// Adding a key a second time replaces its value.
void AdRevenue::AddExtraParameter(std::string key, std::string value) { extra_[std::move(key)] = std::move(value); }

std::string Attribution::EventsPath() { return Env::Current().dataDir + "/analytics/attribution.jsonl"; }

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
  AttributionState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  if (!s.started) {
    // The lock is released while the token is read and logged, then the flag is tested again
    // because another thread may have started the service in between. Threads racing here may each
    // read the token, but only the first stores it. An empty token also counts as started, so it
    // is not looked up again until Reset.
    lock.unlock();
    std::string token = Config::Get("attr.appToken");  // logs a missing token itself
    if (!token.empty()) KitLog::Info(kKit, "started with app token " + Redact(token));
    lock.lock();
    if (!s.started) {
      s.started = true;
      s.appToken = token;
    }
  }
  // JSON has no NaN or infinity. A revenue that was never set also becomes null, but without this
  // warning.
  if (revenue.revenue() && !std::isfinite(*revenue.revenue()))
    KitLog::Warning(kKit, "revenue from " + revenue.sourceName() + " is not a finite number; recorded as null");
  nlohmann::json line = {
      {"time", UtcIso()},
      {"session", SessionId()},
      {"seq", ++s.sequence},
      // The record stands for what is sent; the token itself stays out of local files.
      {"appToken", s.appToken.empty() ? nlohmann::json(nullptr) : nlohmann::json(Redact(s.appToken))},
      {"source", revenue.sourceName()},
      {"mediation", MediationName(revenue.mediation())},
      {"revenue", revenue.revenue() && std::isfinite(*revenue.revenue()) ? nlohmann::json(*revenue.revenue())
                                                                          : nlohmann::json(nullptr)},
      {"currency", revenue.currency().empty() ? nlohmann::json(nullptr) : nlohmann::json(revenue.currency())},
      {"extra", revenue.extraParameters()},
      {"online", Env::Current().Reachable() != NotReachable},
  };
  // Still under the lock, so lines are appended in sequence order.
  s.writer.Append(EventsPath(), line);
}

void Attribution::Reset() {
  AttributionState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Makes the next report read the token again.
  s.started = false;
  s.appToken.clear();
  s.sequence = 0;
}

}  // namespace kit::attr
