/*
 * Checks that DateTime's text forms survive a round trip, that bad text is refused, and that
 * adding hours carries through the calendar.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

using namespace engine;

TEST(DateTime, TextFormsRoundTrip) {
  DateTime d(2025, 12, 30, 5, 6, 7);
  EXPECT_EQ(d.ToString(), "12/30/2025 5:06:07 AM");
  EXPECT_EQ(d.ToIsoString(), "2025-12-30T05:06:07");
  EXPECT_EQ(DateTime::Parse("12/30/2025 5:06:07 AM"), d);
  EXPECT_EQ(DateTime::ParseIso("2025-12-30T05:06:07"), d);
  // On the 12-hour clock both noon and midnight print as 12, so hour 0 must become 12 AM and parse
  // back to 0.
  EXPECT_EQ(DateTime(2024, 2, 29, 12, 0, 0).ToString(), "2/29/2024 12:00:00 PM");
  EXPECT_EQ(DateTime(2024, 2, 29, 0, 30, 0).ToString(), "2/29/2024 12:30:00 AM");
  EXPECT_EQ(DateTime::Parse("2/29/2024 12:30:00 AM"), DateTime(2024, 2, 29, 0, 30, 0));
}

TEST(DateTime, UnreadableTextIsRefused) {
  // The slashed form puts the month first, so 13/1 has no valid month, and 30 February fails
  // although each number alone is in range.
  for (const char* s : {"", "30.12.2025 05:06:07", "13/1/2025 1:00:00 AM", "2/30/2025 1:00:00 AM", "garbage"})
    EXPECT_FALSE(DateTime::Parse(s).has_value()) << s;
  for (const char* s : {"2025-13-01T00:00:00", "2025-12-30X", "yesterday"}) EXPECT_FALSE(DateTime::ParseIso(s).has_value()) << s;
}

TEST(DateTime, ArithmeticAndCalendar) {
  DateTime a(2025, 12, 31, 23, 0, 0);
  // Two hours past 23:00 on 31 December moves day, month and year together.
  DateTime b = a.AddHours(2);
  EXPECT_EQ(b.year(), 2026);
  EXPECT_EQ(b.month(), 1);
  EXPECT_EQ(b.day(), 1);
  EXPECT_EQ(b.hour(), 1);
  EXPECT_DOUBLE_EQ((b - a).TotalHours(), 2.0);
  EXPECT_EQ(DateTime(2025, 12, 30).dayOfWeek(), 2);  // a Tuesday
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
}
