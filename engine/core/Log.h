#pragma once
// Engine log: exact texts, levels, captures for tests and observers (crash breadcrumbs).
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

// What a line is about: usually an object, shown by name.
struct LogContext {
  std::string name;
  LogContext() = default;
  LogContext(const char* s) : name(s ? s : "") {}
  LogContext(std::string_view s) : name(s) {}
  LogContext(const std::string& s) : name(s) {}
  LogContext(const Object* object);  // defined with the object model
};

struct LogEntry {
  LogLevel level;
  std::string text;
  std::string context;
};

class Log {
 public:
  static void Info(std::string_view text, const LogContext& context = {});
  static void Warning(std::string_view text, const LogContext& context = {});
  static void Error(std::string_view text, const LogContext& context = {});
  static void Exception(const std::exception& e, const LogContext& context = {});
  static void ExceptionText(std::string_view text, const LogContext& context = {});
  static void Write(LogLevel level, std::string_view text, const LogContext& context = {});

  // Drops everything, captures and observers included, while false.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Console echo ("[I] text"); tests switch it off.
  static void SetConsole(bool enabled);

  using Observer = std::function<void(const LogEntry&)>;
  static int AddObserver(Observer observer);
  static void RemoveObserver(int id);

  static const char* Prefix(LogLevel level);
};

// Records every line written while it lives, in order.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }
  std::string Dump() const;

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
