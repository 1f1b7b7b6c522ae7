/*
 * Formats a kit's line once and sends it to the engine log, then to kit.log with a UTC stamp and
 * level prefix. One mutex covers the file step, so lines from several threads do not mix.
 */
#include "sdk/kit/KitLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "sdk/kit/Env.h"
#include "sdk/kit/Stamps.h"

namespace kit {
namespace {

std::mutex& FileMutex() {
  // Never destroyed, so code that logs during exit can still lock it.
  static auto* m = new std::mutex();
  return *m;
}

void AppendToFile(engine::LogLevel level, const std::string& line) {
  std::lock_guard<std::mutex> lock(FileMutex());
  static std::string failedDir;  // report an unwritable directory once, not per line
  const std::string dir = Env::Current().dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string path = dir + "/kit.log";
  // Opened and closed for every line, so nothing waits in a stdio buffer between calls and a
  // changed dataDir takes effect at once.
  FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    if (failedDir != dir) {
      failedDir = dir;
      // Goes straight to the engine log: KitLog::Error would come back here and lock the mutex
      // this thread already holds.
      engine::Log::Error("[kit:log] cannot write " + path + ": " + std::strerror(errno));
    }
    return;
  }
  std::string stamped = UtcIso() + " " + engine::Log::Prefix(level) + line + "\n";
  std::fwrite(stamped.data(), 1, stamped.size(), f);
  std::fclose(f);
}

}  // namespace

std::string KitLog::Prefix(std::string_view kit) { return "[kit:" + std::string(kit) + "] "; }

void KitLog::Write(engine::LogLevel level, std::string_view kit, std::string_view text) {
  std::string line = Prefix(kit);
  line += text;
  engine::Log::Write(level, line);
  AppendToFile(level, line);
}

void KitLog::Info(std::string_view kit, std::string_view text) { Write(engine::LogLevel::Info, kit, text); }
void KitLog::Warning(std::string_view kit, std::string_view text) { Write(engine::LogLevel::Warning, kit, text); }
void KitLog::Error(std::string_view kit, std::string_view text) { Write(engine::LogLevel::Error, kit, text); }

std::string Redact(std::string_view id) {
  constexpr std::size_t kShown = 4;
  constexpr std::size_t kMinLength = 8;  // never show more than half of an identifier
  const std::string ellipsis = "\xE2\x80\xA6";
  // Walk back by characters, not bytes, so a multi-byte character is never cut.
  std::size_t chars = 0;
  std::size_t pos = id.size();
  std::size_t tail = id.size();
  while (pos > 0 && chars < kMinLength) {
    --pos;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
    if ((static_cast<unsigned char>(id[pos]) & 0xC0) == 0x80) continue;
    // For "player-1712" the fourth character from the end sets tail to 7, and the walk goes on to
    // eight only to prove the id is long enough.
    if (++chars == kShown) tail = pos;
  }
  if (chars < kMinLength) return ellipsis;
  return ellipsis + std::string(id.substr(tail));
}

}  // namespace kit
