#pragma once
// What game code calls to read and write saved keys: Settings::GetInt("Coins", 0).
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace engine {

class Settings {
 public:
  // The current engine's store; with no engine, a memory store of the process.
  static SettingsStore& Current();

  static int GetInt(std::string_view key, int def = 0) { return Current().GetInt(key, def); }
  static float GetFloat(std::string_view key, float def = 0) { return Current().GetFloat(key, def); }
  static std::string GetString(std::string_view key, std::string_view def = "") {
    return Current().GetString(key, def);
  }
  static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  static void Save() { Current().Save(); }
};

}  // namespace engine
