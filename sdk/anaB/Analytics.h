#pragma once
// Analytics B (ad revenue): impressions as lines of <dataDir>/analytics/analytics_b.jsonl, written
// once the SDK has finished initialising; earlier ones wait for it.
#include <functional>
#include <string>

namespace kit::anaB {

struct Config {
  bool logEnabled = false;  // a kit log line per tracked event
  bool remoteConfigEnabled = false;
  std::function<void(int code)> onInitCompleted;
};

struct ImpressionAttributes {
  std::string adPlatform;
  std::string mediationPlatform;
  std::string adAppId;
  std::string adId;
  int adType = 0;
  double ecpm = 0;
  std::string currency;
  bool rendered = true;
};

struct AdClickAttributes {
  std::string adPlatform;
  std::string mediationPlatform;
  int adType = 0;
  std::string adId;
  bool rendered = true;
};

class Analytics {
 public:
  static void PreInitialize(const std::string& appKey);
  // Completes after knob anaB.initMs (300) with anaB.initCode (0), through onInitCompleted.
  static void Initialize(const std::string& appKey, const Config& config);
  static void TrackAdImpression(const ImpressionAttributes& attributes);
  static void TrackAdClick(const AdClickAttributes& attributes);

  static bool IsInitialized();
  // Events held until initialisation completes.
  static int PendingEvents();
  // <dataDir>/analytics/analytics_b.jsonl
  static std::string EventsPath();
  // Back to before PreInitialize (tests).
  static void Reset();
};

}  // namespace kit::anaB
