#pragma once
// Kit log lines: "[kit:<name>] text" to the engine log and appended to <dataDir>/kit.log.
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace kit {

class KitLog {
 public:
  static void Info(std::string_view kit, std::string_view text);
  static void Warning(std::string_view kit, std::string_view text);
  static void Error(std::string_view kit, std::string_view text);
  static void Write(engine::LogLevel level, std::string_view kit, std::string_view text);

  // "[kit:<name>] "
  static std::string Prefix(std::string_view kit);
};

// Identifiers are logged by their last 4 characters only: "…1712". Ids under 8 characters show none.
std::string Redact(std::string_view id);

}  // namespace kit
