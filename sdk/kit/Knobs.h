#pragma once
// Tuning of the stand-ins (fill rates, latencies, eCPM, seeds, delays, statuses) from the committed
// content/config/kits.json. Each read names its own default, used when the file lacks the knob.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kit {

class Knobs {
 public:
  // <contentDir>/config/kits.json
  static std::string ShippedPath();
  // Replaces the knobs with the file's; a missing or malformed file is logged and the defaults
  // each kit names stay in force.
  static bool Load(const std::string& path);
  // Merges a file over the loaded knobs, object by object (a run's own tuning: fill 0, long
  // latencies). A missing or malformed file is logged and changes nothing.
  static bool LoadOverride(const std::string& path);
  // $GAME_KITS_CONFIG, or empty.
  static std::string OverridePath();

  // Dotted paths ("adsim.fillRate"). Missing or of the wrong type: fallback, logged once per knob.
  // Loads the shipped file first when nothing is loaded yet.
  static double Number(std::string_view path, double fallback);
  static long long Int(std::string_view path, long long fallback);
  static bool Bool(std::string_view path, bool fallback);
  static std::string Text(std::string_view path, const std::string& fallback);
  // Whole sections (adapter maps and the like); null when missing.
  static nlohmann::json Json(std::string_view path);

  // Tests and development runs turn a knob by hand.
  static void Set(std::string_view path, nlohmann::json value);
  // Forget loaded and hand-set knobs; the next read loads the shipped file again.
  static void Reset();
};

}  // namespace kit
