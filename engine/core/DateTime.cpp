/*
 * Turns calendar dates into a single tick count and back, and reads and writes two text forms.
 * Both directions pass through a day number relative to 1970, shifted by a constant to the tick
 * origin in year 1. The field getters work from the ticks on each call, so nothing is cached. The
 * constructor checks no ranges; the parsers therefore validate every field before they build a
 * date.
 */
#include "engine/core/DateTime.h"

#include <cctype>
#include <cstdio>

namespace engine {

namespace {
constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01, the bridge between tick days and the day numbers of the two
// helpers below.
constexpr std::int64_t kDaysTo1970 = 719162;

// Days since 1970-01-01 for a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Rounds down for negative years too; plain division would round toward zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months run from March = 0, and (153 * month + 2) / 5 is the number of days before that month:
  // April is 1 and gives 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days. For 1970-01-01 the era is 4 and doe 135080, so 584388 + 135080
  // - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same March-based years. Day 0 gives era 4, year of era 369
// and day of year 306, hence month index 10: January 1, and the year moves on from 1969 to 1970.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days gathered so far, so that dividing by 365 can't run into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// Reads at most maxDigits and leaves further digits for the caller to trip over. On failure out is
// untouched, though i may have moved.
bool ReadInt(std::string_view s, std::size_t& i, int minDigits, int maxDigits, int& out) {
  int n = 0, v = 0;
  while (i < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
    v = v * 10 + (s[i] - '0');
    ++i;
    ++n;
  }
  if (n < minDigits) return false;
  out = v;
  return true;
}

// Advances only on a match, so it also serves to test for optional parts.
bool Expect(std::string_view s, std::size_t& i, char c) {
  if (i < s.size() && s[i] == c) {
    ++i;
    return true;
  }
  return false;
}

bool ValidDate(int y, int mo, int d, int h, int mi, int se) {
  static const int dim[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > dim[mo - 1]) return false;
  // The table allows February 29 in any year; this drops it for the likes of 1900 and keeps it for
  // 2000.
  if (mo == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return false;
  return h >= 0 && h < 24 && mi >= 0 && mi < 60 && se >= 0 && se < 60;
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
  ticks_ = days * kTicksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond +
           static_cast<std::int64_t>(millisecond) * 10'000;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Fractions below one tick are cut off toward zero.
  return FromTicks(kDaysTo1970 * kTicksPerDay + static_cast<std::int64_t>(seconds * TimeSpan::kTicksPerSecond));
}
double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks_ - kDaysTo1970 * kTicksPerDay) / TimeSpan::kTicksPerSecond;
}

int DateTime::year() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, y, m, d);
  return d;
}
int DateTime::hour() const { return static_cast<int>((ticks_ % kTicksPerDay) / (TimeSpan::kTicksPerSecond * 3600)); }
int DateTime::minute() const { return static_cast<int>((ticks_ / (TimeSpan::kTicksPerSecond * 60)) % 60); }
int DateTime::second() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60); }
int DateTime::millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
// Whole days since January 1, plus one: February 1 gives 31 + 1 = 32.
int DateTime::dayOfYear() const { return static_cast<int>((date() - DateTime(year(), 1, 1)).TotalDays()) + 1; }
// The added day makes Sunday 0: for 1970-01-01, (719162 + 1) % 7 = 4, a Thursday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday
DateTime DateTime::date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

std::string DateTime::ToString() const {
  int h = hour();
  // Hours 0 and 12 both print as 12; the AM/PM suffix tells them apart.
  int h12 = h % 12 == 0 ? 12 : h % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month(), day(), year(), h12, minute(), second(), h < 12 ? "AM" : "PM");
  return buf;
}

// Milliseconds are not written, so a round trip through text loses them.
std::string DateTime::ToIsoString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // Seconds may be absent and then stay 0; the other fields are read before use.
  int mo, d, y, h, mi, se = 0;
  if (!ReadInt(s, i, 1, 2, mo) || !Expect(s, i, '/') || !ReadInt(s, i, 1, 2, d) || !Expect(s, i, '/') ||
      !ReadInt(s, i, 4, 4, y))
    return std::nullopt;
  // The time is required here; a bare date fails.
  if (!Expect(s, i, ' ')) return std::nullopt;
  if (!ReadInt(s, i, 1, 2, h) || !Expect(s, i, ':') || !ReadInt(s, i, 2, 2, mi)) return std::nullopt;
  if (Expect(s, i, ':') && !ReadInt(s, i, 2, 2, se)) return std::nullopt;
  while (i < s.size() && s[i] == ' ') ++i;
  // What is left must match a suffix exactly, so even a trailing space after it fails. With no
  // suffix the hour is taken as 24-hour time.
  std::string_view rest = s.substr(i);
  if (rest == "AM" || rest == "am") {
    if (h < 1 || h > 12) return std::nullopt;
    // 12 AM is hour 0, while 12 PM stays 12 and 5 PM becomes 17.
    if (h == 12) h = 0;
  } else if (rest == "PM" || rest == "pm") {
    if (h < 1 || h > 12) return std::nullopt;
    if (h != 12) h += 12;
  } else if (!rest.empty()) {
    return std::nullopt;
  }
  if (!ValidDate(y, mo, d, h, mi, se)) return std::nullopt;
  return DateTime(y, mo, d, h, mi, se);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
  std::size_t i = 0;
  // A date alone is accepted and means midnight.
  int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
  if (!ReadInt(s, i, 4, 4, y) || !Expect(s, i, '-') || !ReadInt(s, i, 2, 2, mo) || !Expect(s, i, '-') ||
      !ReadInt(s, i, 2, 2, d))
    return std::nullopt;
  if (Expect(s, i, 'T') || Expect(s, i, ' ')) {
    if (!ReadInt(s, i, 2, 2, h) || !Expect(s, i, ':') || !ReadInt(s, i, 2, 2, mi)) return std::nullopt;
    if (Expect(s, i, ':') && !ReadInt(s, i, 2, 2, se)) return std::nullopt;
    if (Expect(s, i, '.')) {
      int frac = 0;
      std::size_t start = i;
      if (!ReadInt(s, i, 1, 7, frac)) return std::nullopt;
      int digits = static_cast<int>(i - start);
      // Scales the fraction to three digits: "5" becomes 500, and "1234567" is cut to 123.
      while (digits < 3) {
        frac *= 10;
        ++digits;
      }
      while (digits > 3) {
        frac /= 10;
        --digits;
      }
      ms = frac;
    }
    // The Z is consumed without any conversion; the fields keep the values as written. A numeric
    // offset is left over and fails the length check below.
    Expect(s, i, 'Z');
  }
  if (i != s.size()) return std::nullopt;
  if (!ValidDate(y, mo, d, h, mi, se)) return std::nullopt;
  return DateTime(y, mo, d, h, mi, se, ms);
}

}  // namespace engine
