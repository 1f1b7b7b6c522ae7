#pragma once
// Attribution: ad revenue reports as lines of <dataDir>/analytics/attribution.jsonl.
#include <map>
#include <optional>
#include <string>

namespace kit::attr {

enum class MediationType { NetworkA, NetworkB };

class AdRevenue {
 public:
  AdRevenue(std::string sourceName, MediationType mediation);

  void SetRevenue(double value, std::string currency);
  void AddExtraParameter(std::string key, std::string value);

  const std::string& sourceName() const { return sourceName_; }
  MediationType mediation() const { return mediation_; }
  std::optional<double> revenue() const { return revenue_; }
  const std::string& currency() const { return currency_; }
  const std::map<std::string, std::string>& extraParameters() const { return extra_; }

 private:
  std::string sourceName_;
  MediationType mediation_;
  std::optional<double> revenue_;
  std::string currency_;
  std::map<std::string, std::string> extra_;
};

class Attribution {
 public:
  // Starts on first use with services attr.appToken (null when missing).
  static void TrackAdRevenue(const AdRevenue& revenue);

  // <dataDir>/analytics/attribution.jsonl
  static std::string EventsPath();
  // Not started, sequence back to 0 (tests).
  static void Reset();
};

}  // namespace kit::attr
