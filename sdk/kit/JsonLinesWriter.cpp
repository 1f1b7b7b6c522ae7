/*
 * Keeps one append handle open between records and serialises writers with a mutex. Append reopens
 * when the path changes or after a failure has dropped the handle, so each later record is a fresh
 * attempt.
 */
#include "sdk/kit/JsonLinesWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "sdk/kit/KitLog.h"

namespace kit {

std::string JsonLine(const nlohmann::json& value) {
  // An indent of -1 puts the whole value on one line; line breaks inside strings come out escaped,
  // so one record stays one line.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonLinesWriter::JsonLinesWriter(std::string kit) : kit_(std::move(kit)) {}

JsonLinesWriter::~JsonLinesWriter() { Close(); }

void JsonLinesWriter::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
  // failedPath_ is kept, so closing does not make the same failing path be logged again.
  path_.clear();
}

bool JsonLinesWriter::Append(const std::string& path, const nlohmann::json& line) {
  std::string text = JsonLine(line);
  text += '\n';
  std::string failure;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!file_ || path != path_) {
      if (file_) std::fclose(file_);
      file_ = nullptr;
      path_ = path;
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
      file_ = std::fopen(path.c_str(), "a");
      if (!file_ && failedPath_ != path) {
        failedPath_ = path;
        failure = "cannot write " + path + ": " + std::strerror(errno);
      }
    }
    if (file_) {
      bool ok = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
      // fflush comes first in the expression so that it runs even after a short write.
      ok = std::fflush(file_) == 0 && ok;
      if (ok) return true;
      if (failedPath_ != path) {
        failedPath_ = path;
        failure = "write to " + path + " failed: " + std::strerror(errno);
      }
      std::fclose(file_);  // reopen on the next line; the disk may have room again
      file_ = nullptr;
    }
  }
  // Logged outside the lock: the kit log may itself write.
  if (!failure.empty()) KitLog::Error(kit_, failure);
  return false;
}

}  // namespace kit
