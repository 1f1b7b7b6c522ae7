/*
 * Decides by random draws how a simulated ad load or show turns out and what an impression earns.
 * The draws come from one generator that is seeded on first use, so with the same seed and knobs
 * the same order of calls gives the same results. PlanLoad rejects a bad unit or an offline device
 * before drawing, then picks a latency, then takes a forced outcome if one is queued for the unit,
 * and otherwise rolls for timeout and fill. Adding, removing or reordering a draw shifts the
 * results that follow it.
 */
#include "sdk/adsim/Sim.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "sdk/kit/Env.h"
#include "sdk/kit/Knobs.h"

namespace kit::adsim {
namespace {

struct SimState {
  // While false, the next draw reads adsim.seed again; ResetSim relies on this to replay a
  // sequence from its start.
  bool seeded = false;
  std::mt19937_64 rng;
  // The transparent comparator lets PlanLoad look a unit up by string_view without building a
  // string.
  std::map<std::string, std::deque<Error>, std::less<>> forced;
};

SimState& State() {
  static auto* s = new SimState();
  return *s;
}

std::mt19937_64& Rng() {
  SimState& s = State();
  if (!s.seeded) {
    s.rng.seed(static_cast<std::uint64_t>(Knobs::Int("adsim.seed", 20251230)));
    s.seeded = true;
  }
  return s.rng;
}

const char* EcpmKnob(Kind kind) {
  switch (kind) {
    case Kind::Interstitial: return "adsim.ecpm.interstitial";
    case Kind::Rewarded:
    case Kind::RewardedInterstitial: return "adsim.ecpm.rewarded";
    case Kind::AppOpen: return "adsim.ecpm.appOpen";
    case Kind::Banner: return "adsim.ecpm.banner";
    case Kind::MRec: return "adsim.ecpm.mrec";
  }
  return "adsim.ecpm.interstitial";
}

double EcpmDefault(Kind kind) {
  switch (kind) {
    case Kind::Interstitial: return 8;
    case Kind::Rewarded:
    case Kind::RewardedInterstitial: return 12;
    case Kind::AppOpen: return 6;
    case Kind::Banner: return 0.5;
    case Kind::MRec: return 1;
  }
  return 8;
}

}  // namespace

const char* KindLabel(Kind kind) {
  switch (kind) {
    case Kind::Interstitial: return "Interstitial";
    case Kind::Rewarded: return "Rewarded";
    case Kind::RewardedInterstitial: return "Rewarded interstitial";
    case Kind::AppOpen: return "App open";
    case Kind::Banner: return "Banner";
    case Kind::MRec: return "Medium rectangle";
  }
  return "";
}

const char* ErrorName(Error error) {
  switch (error) {
    case Error::None: return "None";
    case Error::NoFill: return "NoFill";
    case Error::NetworkError: return "NetworkError";
    case Error::Timeout: return "Timeout";
    case Error::InvalidUnit: return "InvalidUnit";
    case Error::AlreadyShowing: return "AlreadyShowing";
    case Error::InternalError: return "InternalError";
  }
  return "InternalError";
}

int ErrorCode(Error error) {
  switch (error) {
    case Error::None: return 0;
    case Error::NoFill: return 204;
    case Error::NetworkError: return -1000;
    case Error::Timeout: return -1001;
    case Error::InvalidUnit: return -5603;
    case Error::AlreadyShowing: return -23;
    case Error::InternalError: return -1;
  }
  return -1;
}

bool ValidUnit(std::string_view unit) {
  if (unit.empty()) return false;
  // The cast matters where char is signed: bytes of a UTF-8 character would otherwise be negative,
  // compare below the blank and be rejected.
  return std::none_of(unit.begin(), unit.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; });
}

bool Online() { return Env::Current().Reachable() != NotReachable; }

double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(Rng()); }

LoadPlan PlanLoad(Kind kind, std::string_view unit) {
  if (!ValidUnit(unit)) return {0, Error::InvalidUnit};
  if (!Online()) return {0, Error::NetworkError};
  double lo = Knobs::Number("adsim.latencyMs.min", 300), hi = Knobs::Number("adsim.latencyMs.max", 1500);
  if (hi < lo) std::swap(lo, hi);
  LoadPlan plan;
  // With the default bounds a draw of 0.25 gives 300 + 1200 * 0.25 = 600 ms, so 0.6 seconds.
  plan.delay = (lo + (hi - lo) * Uniform()) / 1000.0;
  SimState& s = State();
  // Forced outcomes are used up one per load, oldest first. The emptied queue stays in the map,
  // hence the check before front(). The latency draw has been spent by now, but the outcome draws
  // are skipped.
  if (auto it = s.forced.find(unit); it != s.forced.end() && !it->second.empty()) {
    plan.error = it->second.front();
    it->second.pop_front();
    return plan;
  }
  // The fill draw happens only when the timeout roll misses, so the two rates multiply: timeout
  // 0.1 and fill 0.9 fill about 0.81 of loads.
  double roll = Uniform();
  double timeout = Knobs::Number("adsim.timeoutRate", 0.0);
  if (roll < timeout)
    plan.error = Error::Timeout;
  else if (Uniform() >= Knobs::Number("adsim.fillRate", 0.9))
    plan.error = Error::NoFill;
  return plan;
}

void ForceNextLoad(std::string_view unit, Error result) { State().forced[std::string(unit)].push_back(result); }

double DrawRevenue(Kind kind) {
  double ecpm = Knobs::Number(EcpmKnob(kind), EcpmDefault(kind));
  double spread = std::clamp(Knobs::Number("adsim.revenueSpread", 0.2), 0.0, 1.0);
  // The draw maps to a factor between 1 - spread and 1 + spread: eCPM 8, spread 0.2 and a draw of
  // 0.75 give 0.008 * 1.1 = 0.0088. Clamping the spread to 1 keeps a positive eCPM from yielding
  // negative revenue.
  return ecpm / 1000.0 * (1.0 + spread * (2.0 * Uniform() - 1.0));
}

bool DrawShowFailure() {
  double rate = Knobs::Number("adsim.showFailRate", 0.0);
  // A zero rate returns before drawing and so leaves the sequence untouched.
  return rate > 0 && Uniform() < rate;
}

std::string DrawNetworkName(std::string_view knob, const std::string& fallback) {
  nlohmann::json names = Knobs::Json(knob);
  if (!names.is_array() || names.empty()) return fallback;
  // Truncation picks the index: three names and a draw of 0.5 give 1.5, so index 1. The min below
  // covers a product that rounds up to the size.
  auto i = static_cast<std::size_t>(Uniform() * static_cast<double>(names.size()));
  const auto& v = names[std::min(i, names.size() - 1)];
  return v.is_string() ? v.get<std::string>() : fallback;
}

double Seconds(std::string_view knob, double fallback) {
  return Knobs::Number(std::string("adsim.") + std::string(knob), fallback);
}

void ResetSim() {
  SimState& s = State();
  s.forced.clear();
  s.seeded = false;
}

}  // namespace kit::adsim
