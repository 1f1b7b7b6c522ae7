/*
 * Formats the system clock as UTC text in two layouts and makes the random id of the process.
 */
#include "sdk/kit/Stamps.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace kit {
namespace {

std::tm UtcParts(std::chrono::system_clock::time_point now) {
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  // gmtime_r fills the caller's struct; gmtime would share one static buffer between threads.
  gmtime_r(&t, &parts);
  return parts;
}

}  // namespace

std::string UtcIso() {
  auto now = std::chrono::system_clock::now();
  std::tm p = UtcParts(now);
  // Taken from the same now as the seconds, so both parts agree: 1700000000123 ms leaves 123.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char buf[64];
  // tm_year counts from 1900 and tm_mon from 0: 125 and 11 print as 2025-12.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday,
                p.tm_hour, p.tm_min, p.tm_sec, static_cast<int>(ms));
  return buf;
}

std::string UtcCompact() {
  std::tm p = UtcParts(std::chrono::system_clock::now());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday, p.tm_hour,
                p.tm_min, p.tm_sec);
  return buf;
}

const std::string& SessionId() {
  // A function-local static is initialised once, even when several threads call first.
  static const std::string id = [] {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string s(16, '0');
    for (char& c : s) c = "0123456789abcdef"[hex(rd)];
    return s;
  }();
  return id;
}

}  // namespace kit
