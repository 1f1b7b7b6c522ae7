#pragma once
// Appends one JSON object per line, flushed as it is written, so a crash loses at most the line
// being written. Creates the file's directory on demand.
#include <cstdio>
#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kit {

class JsonLinesWriter {
 public:
  explicit JsonLinesWriter(std::string kit);  // names the kit in error lines
  ~JsonLinesWriter();
  JsonLinesWriter(const JsonLinesWriter&) = delete;
  JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

  // Any thread. A different path than last time closes the old file first. False when the line
  // could not be written (logged once per path).
  bool Append(const std::string& path, const nlohmann::json& line);
  void Close();

 private:
  std::string kit_;
  std::mutex mutex_;
  FILE* file_ = nullptr;
  std::string path_;
  std::string failedPath_;
};

// Text of one record on one line; invalid UTF-8 in strings is replaced, never thrown.
std::string JsonLine(const nlohmann::json& value);

}  // namespace kit
