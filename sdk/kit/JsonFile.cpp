#include "sdk/kit/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kit::json {
namespace {

// Settings files are a few kilobytes; anything this large is not one of ours.
constexpr std::size_t kMaxBytes = 1 << 20;
// Our files nest four or five levels; deeper is a hostile file, and the reader and the
// merge go down it recursively.
constexpr int kMaxDepth = 32;

// Reads a regular file of at most kMaxBytes. A FIFO would block start-up and a device such
// as /dev/zero never ends, so only regular files are read, opened without waiting.
ReadResult ReadSmallFile(const std::string& path, std::string& text, std::string& problem) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    problem = std::string("not readable (") + std::strerror(errno) + ")";
    return ReadResult::Malformed;
  }
  struct stat st {};
  ReadResult result = ReadResult::Ok;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = "not a regular file";
    result = ReadResult::Malformed;
  } else if (static_cast<unsigned long long>(st.st_size) > kMaxBytes) {
    problem = "larger than 1 MiB";
    result = ReadResult::Malformed;
  } else {
    // Read one byte past the cap: a file that grew after the check is still refused.
    text.resize(kMaxBytes + 1);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    if (got > kMaxBytes) {
      problem = "larger than 1 MiB";
      result = ReadResult::Malformed;
    }
  }
  ::close(fd);
  return result;
}

// The deepest nesting of arrays and objects, outside strings; stops counting past the limit.
int Depth(const std::string& text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Calls step(key) for each part of a dotted path; stops when it returns false.
template <class Step>
void EachKey(std::string_view dotted, Step step) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = dotted.find('.', start);
    const bool last = dot == std::string_view::npos;
    if (!step(std::string(dotted.substr(start, last ? std::string_view::npos : dot - start)), last) || last) return;
    start = dot + 1;
  }
}

}  // namespace

ReadResult ReadObject(const std::string& path, nlohmann::json& out, std::string& problem) {
  std::string text;
  if (ReadResult read = ReadSmallFile(path, text, problem); read != ReadResult::Ok) return read;
  if (Depth(text, kMaxDepth) > kMaxDepth) {
    problem = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return ReadResult::Malformed;
  }
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t end = std::min<std::size_t>(e.byte, text.size());
    const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(end), '\n');
    problem = "not valid JSON (line " + std::to_string(line) + ")";
    return ReadResult::Malformed;
  } catch (const nlohmann::json::out_of_range&) {
    problem = "not valid JSON (a number out of range)";  // 1e400: the message would quote the text
    return ReadResult::Malformed;
  } catch (const std::exception&) {
    problem = "not valid JSON";
    return ReadResult::Malformed;
  }
  if (!out.is_object()) {
    problem = "not a JSON object";
    return ReadResult::Malformed;
  }
  return ReadResult::Ok;
}

void Overlay(nlohmann::json& base, const nlohmann::json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object())
      Overlay(base[it.key()], it.value());
    else
      base[it.key()] = it.value();
  }
}

const nlohmann::json* Find(const nlohmann::json& root, std::string_view dotted) {
  const nlohmann::json* node = &root;
  EachKey(dotted, [&](const std::string& key, bool) {
    const auto it = node->is_object() ? node->find(key) : node->end();
    node = it == node->end() ? nullptr : &*it;
    return node != nullptr;
  });
  return node;
}

nlohmann::json& Make(nlohmann::json& root, std::string_view dotted) {
  nlohmann::json* node = &root;
  EachKey(dotted, [&](const std::string& key, bool) {
    if (!node->is_object()) *node = nlohmann::json::object();
    node = &(*node)[key];
    return true;
  });
  return *node;
}

}  // namespace kit::json
