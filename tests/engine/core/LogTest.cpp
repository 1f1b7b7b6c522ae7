/*
 * Checks that a capture keeps level, text and context of each line, and that observers are called
 * until they are removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(Log, CaptureRecordsExactTextsInOrderAndDisableDropsThem) {
  LogCapture capture;
  Log::Info("one");
  Log::Warning("No operation 'Fire' on Gun", "Gun");
  Log::SetEnabled(false);
  Log::Error("dropped");
  // The switch is static, so leaving it off would silence later tests too.
  Log::SetEnabled(true);
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.entries()[1].text, "No operation 'Fire' on Gun");
  EXPECT_EQ(capture.entries()[1].context, "Gun");
  EXPECT_FALSE(capture.Contains("dropped"));
}

TEST(Log, ObserversSeeEveryLineUntilRemoved) {
  int seen = 0;
  // The observer holds a reference to a local, so it must be removed before the test returns.
  int id = Log::AddObserver([&](const LogEntry&) { ++seen; });
  Log::Info("a");
  Log::Error("b");
  Log::RemoveObserver(id);
  Log::Info("c");
  EXPECT_EQ(seen, 2);
}
