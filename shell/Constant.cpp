/*
 * Replaces characters one for one, so "level:1.2" comes back as "level_1_2", its length unchanged.
 */
#include "shell/Constant.h"

#include "engine/core/Log.h"

std::string Constant::LogDesignEvent(std::string_view eventName) {
  std::string cleaned(eventName);
  for (char& c : cleaned)
    if (c == ':' || c == '.') c = '_';
  if (logDesignEvents) engine::Log::Info("event Is:: " + cleaned);
  return cleaned;
}
