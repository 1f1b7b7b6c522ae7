/*
 * Hands each log line to the live captures, then the console, then the observers, with one shared
 * state behind one lock. The helpers for each level all end in Write, which drops the line at once
 * while logging is off. Captures register on construction and unregister on destruction, and their
 * queries scan the entries they have stored.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  // Recursive because observers run while Write holds it, and may log or change the observer list
  // on the same thread.
  std::recursive_mutex mutex;
  std::vector<LogCapture*> captures;
  std::vector<std::pair<int, Log::Observer>> observers;
  // Ids count up from 1 and are not handed out again after a removal.
  int nextObserver = 1;
  bool console = true;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging works during exit
  return *state;
}

// Atomic so that Write can test it before taking the lock.
std::atomic<bool> g_enabled{true};

}  // namespace

const char* Log::Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[I] ";
    case LogLevel::Warning: return "[W] ";
    case LogLevel::Error: return "[E] ";
    case LogLevel::Exception: return "[X] ";
  }
  return "";
}

void Log::Write(LogLevel level, std::string_view text, const LogContext& context) {
  if (!g_enabled.load(std::memory_order_relaxed)) return;
  auto& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  LogEntry entry{level, std::string(text), context.name};
  for (LogCapture* c : s.captures) c->entries_.push_back(entry);
  if (s.console) {
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    // A string_view need not end in a null character, so its length is passed as the precision,
    // which printf takes as an int.
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // Flushing each line gets it out of the buffer even if the process crashes right after.
    std::fflush(out);
  }
  // Observers may log themselves; iterate over a copy.
  auto observers = s.observers;
  // The lock is still held, so other threads that log wait for the observers. One removed during
  // this loop can still get this entry from the copy; one added starts with the next line.
  for (auto& [id, fn] : observers) fn(entry);
}

void Log::Info(std::string_view text, const LogContext& c) { Write(LogLevel::Info, text, c); }
void Log::Warning(std::string_view text, const LogContext& c) { Write(LogLevel::Warning, text, c); }
void Log::Error(std::string_view text, const LogContext& c) { Write(LogLevel::Error, text, c); }
void Log::Exception(const std::exception& e, const LogContext& c) { Write(LogLevel::Exception, e.what(), c); }
void Log::ExceptionText(std::string_view text, const LogContext& c) { Write(LogLevel::Exception, text, c); }

void Log::SetEnabled(bool enabled) { g_enabled.store(enabled); }
bool Log::IsEnabled() { return g_enabled.load(); }

void Log::SetConsole(bool enabled) {
  auto& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.console = enabled;
}

int Log::AddObserver(Observer observer) {
  auto& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  int id = s.nextObserver++;
  s.observers.emplace_back(id, std::move(observer));
  return id;
}

void Log::RemoveObserver(int id) {
  auto& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto& v = s.observers;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

LogCapture::LogCapture() {
  auto& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // Write pushes into the registered pointers, so this one must leave the list before the object
  // is gone.
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

// The whole text must be equal: "layer" does not count "layer 32 out of range".
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.text == text; }));
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level == level; }));
}

// An Info entry "x" becomes "[I] x" and a newline; the context is left out.
std::string LogCapture::Dump() const {
  std::string out;
  for (auto& e : entries_) {
    out += Log::Prefix(e.level);
    out += e.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine
