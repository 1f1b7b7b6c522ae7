/*
 * Holds points in time and the spans between them as signed counts of 100 ns ticks. Subtracting
 * two dates gives a span, and adding a span gives a date again, so arithmetic and comparison are
 * plain integer work. Calendar fields are derived only on request. No time zone is stored: local
 * and UTC values must not be mixed in one subtraction or comparison.
 */
#pragma once
// Wall-clock dates as the game reads and saves them (100 ns ticks from 0001-01-01).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The Total functions give the whole span in one unit, the others just one field of it: 36 hours
// has TotalDays 1.5, but Days 1 and Hours 12. Negative spans give negative fields, so -90 minutes
// reads as Hours -1 and Minutes -30.
struct TimeSpan {
  std::int64_t ticks = 0;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Goes through double and cuts off what is smaller than a tick; FromHours and FromDays inherit
  // this.
  static TimeSpan FromSeconds(double s) { return {static_cast<std::int64_t>(s * kTicksPerSecond)}; }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60.0; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  double TotalDays() const { return TotalSeconds() / 86400.0; }
  int Days() const { return static_cast<int>(ticks / (kTicksPerSecond * 86400)); }
  int Hours() const { return static_cast<int>((ticks / (kTicksPerSecond * 3600)) % 24); }
  int Minutes() const { return static_cast<int>((ticks / (kTicksPerSecond * 60)) % 60); }
  int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
  auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
 public:
  // A default date is tick 0, midnight of 0001-01-01.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  // Takes the count as it is, without a range check.
  static DateTime FromTicks(std::int64_t ticks) {
    DateTime d;
    d.ticks_ = ticks;
    return d;
  }
  static DateTime FromUnixSeconds(double seconds);
  double ToUnixSeconds() const;

  std::int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int dayOfYear() const;
  int dayOfWeek() const;  // 0 Sunday
  DateTime date() const;  // midnight of the same day

  // Returns a new date; negative amounts go back in time.
  DateTime AddSeconds(double s) const { return FromTicks(ticks_ + TimeSpan::FromSeconds(s).ticks); }
  DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
  DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
  DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
  TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
  DateTime operator+(const TimeSpan& s) const { return FromTicks(ticks_ + s.ticks); }
  DateTime operator-(const TimeSpan& s) const { return FromTicks(ticks_ - s.ticks); }
  auto operator<=>(const DateTime&) const = default;

  // "M/d/yyyy h:mm:ss tt", e.g. "12/30/2025 5:06:07 AM".
  std::string ToString() const;
  // ISO-8601 invariant, e.g. "2025-12-30T05:06:07".
  std::string ToIsoString() const;
  // Both parsers return nullopt for malformed text or an impossible date such as 2/30.
  static std::optional<DateTime> Parse(std::string_view text);  // the ToString form
  static std::optional<DateTime> ParseIso(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
