#pragma once
// Analytics A events: one line each in <dataDir>/analytics/analytics_a.jsonl once collection is on.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kit::anaA {

struct Parameter {
  using Value = std::variant<std::string, double, std::int64_t>;

  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  Parameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value ? value : "")) {}
  Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
  Parameter(std::string name, float value) : name(std::move(name)), value(static_cast<double>(value)) {}
  Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
  Parameter(std::string name, int value) : name(std::move(name)), value(static_cast<std::int64_t>(value)) {}
  Parameter(std::string name, long long value) : name(std::move(name)), value(static_cast<std::int64_t>(value)) {}

  std::string name;
  Value value;
};

class Analytics {
 public:
  // Off at start: events logged before it is switched on are dropped.
  static void SetCollectionEnabled(bool enabled);
  static bool IsCollectionEnabled();

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

  // What the real service accepts as an event or parameter name: 1–40 characters, letters, digits
  // and "_", starting with a letter. Others are still written, marked invalid.
  static bool IsValidName(std::string_view name);

  // <dataDir>/analytics/analytics_a.jsonl
  static std::string EventsPath();
  // Collection off, sequence back to 0 (tests).
  static void Reset();
};

}  // namespace kit::anaA
