#pragma once
// Service identifiers (ad units, SDK and app keys, tokens). content/config/services.json ships the
// game's values; one override file replaces them field by field. Values are never logged.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kit {

class Config {
 public:
  // <contentDir>/config/services.json
  static std::string ShippedPath();
  // Where the override is looked for: the --services-config value when given, else
  // $GAME_SERVICES_CONFIG, else $XDG_CONFIG_HOME/herotown/services.json (default ~/.config).
  static std::string OverridePath(std::string_view flagValue = {});

  // Shipped file, then the override (a missing XDG file is normal; a missing named file is not).
  // A malformed file is logged and ignored. False when something was wrong.
  static bool Load(std::string_view flagValue = {});
  static bool LoadFiles(const std::string& shippedPath, const std::string& overridePath);

  // "adA.units.banner" → the value, or empty with one log line naming the field (per load).
  // Loads the default files first when nothing is loaded yet.
  static std::string Get(std::string_view dottedPath);
  // A whole section or value ("ads"), null when absent; optional settings, so nothing is logged.
  static nlohmann::json Section(std::string_view dottedPath);

  // Forget everything loaded (tests).
  static void Reset();
};

}  // namespace kit
