#pragma once
// What both stand-in ad networks share: the knobs of kits.json ("adsim"), the seeded draws of
// fills, latencies and revenue, and the outcome a test forces for a unit's next load.
#include <string>
#include <string_view>

namespace kit::adsim {

enum class Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MRec };
// "Interstitial", "Rewarded"… as the test card names the kind.
const char* KindLabel(Kind kind);

enum class Error { None, NoFill, NetworkError, Timeout, InvalidUnit, AlreadyShowing, InternalError };
// "NoFill", "NetworkError", "Timeout", "InvalidUnit", "AlreadyShowing", "InternalError".
const char* ErrorName(Error error);
int ErrorCode(Error error);

// How one load ends: after `delay` seconds of kit time, with `error` (None: filled).
struct LoadPlan {
  double delay = 0;
  Error error = Error::None;
};
// Offline: NetworkError; an empty or malformed unit: InvalidUnit; both without latency.
LoadPlan PlanLoad(Kind kind, std::string_view unit);
// The unit's next load ends this way (None: filled), after the usual latency.
void ForceNextLoad(std::string_view unit, Error result);

// A non-empty identifier without blanks or control characters.
bool ValidUnit(std::string_view unit);
bool Online();

// Dollars for one impression: eCPM of the kind / 1000, spread by ±revenueSpread.
double DrawRevenue(Kind kind);
// A show fails now and then (adsim.showFailRate).
bool DrawShowFailure();
// Uniform [0, 1) from the kits' seeded generator.
double Uniform();
// One of the fake mediated network names.
std::string DrawNetworkName(std::string_view knob, const std::string& fallback);

// Seconds for the card and banner timings (knob path below "adsim").
double Seconds(std::string_view knob, double fallback);

// Forced outcomes dropped, the generator reseeded (tests).
void ResetSim();

}  // namespace kit::adsim
