/*
 * Checks that log lines and JSON lines can be read back from disk right after the call that wrote
 * them. Text that is not valid UTF-8 is repaired, and a path that cannot be written gives false
 * and a log line; neither may throw.
 */
#include "sdk/kit/KitLog.h"

#include "sdk/kit/JsonLinesWriter.h"
#include "sdk/SdkTest.h"

using namespace sdktest;

namespace {

class KitLogTest : public SdkTest {};

TEST_F(KitLogTest, LinesGoToTheEngineLogAndKitLogWithTheKitPrefix) {
  kit::KitLog::Warning("adsA", "load failed: NoFill");
  kit::KitLog::Info("adsB", "ready");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[kit:adsA] load failed: NoFill"));
  std::string file = ReadText(dataDir / "kit.log");
  EXPECT_NE(file.find("[W] [kit:adsA] load failed: NoFill\n"), std::string::npos) << file;
  EXPECT_NE(file.find("[I] [kit:adsB] ready\n"), std::string::npos) << file;
}

TEST_F(KitLogTest, JsonLinesAreOnDiskAsSoonAsWrittenAndBadTextNeverThrows) {
  kit::JsonLinesWriter writer("test");
  const fs::path path = dataDir / "analytics/events.jsonl";
  EXPECT_TRUE(writer.Append(path.string(), {{"n", 1}}));
  EXPECT_EQ(ReadJsonLines(path).size(), 1u);  // flushed, file still open
  // The byte FF never occurs in UTF-8; it must come back as EF BF BD, the replacement character
  // U+FFFD.
  EXPECT_TRUE(writer.Append(path.string(), {{"text", std::string("bad \xFF utf8")}}));
  auto lines = ReadJsonLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["text"], "bad \xEF\xBF\xBD utf8");

  // A plain file in the directory's place makes the append fail even for root, whom permission
  // bits would not stop.
  WriteText(dataDir / "blocker", "a file where a directory should be");
  const std::string blocked = (dataDir / "blocker/events.jsonl").string();
  EXPECT_FALSE(writer.Append(blocked, {{"n", 2}}));
  EXPECT_FALSE(writer.Append(blocked, {{"n", 3}}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
  // Failures on one path must not spoil the writer for another.
  EXPECT_TRUE(writer.Append(path.string(), {{"n", 4}}));
  EXPECT_EQ(ReadJsonLines(path).size(), 3u);
}

}  // namespace
