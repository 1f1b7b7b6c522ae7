#pragma once
// Analytics event names may not hold ':' or '.'; this cleans them (and can log them).
#include <string>
#include <string_view>

struct Constant {
  static inline bool logDesignEvents = false;  // nothing in the game switches it on

  // ':' and '.' become '_'; the name is returned cleaned.
  static std::string LogDesignEvent(std::string_view eventName);
};
