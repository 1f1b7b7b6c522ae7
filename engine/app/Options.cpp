#include "engine/app/Options.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {
bool ParseLong(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = v;
  return true;
}
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0') return false;
  out = v;
  return true;
}
}  // namespace

std::string Usage() {
  return "usage: herotown [options]\n"
         "  --headless               no window and no sound; virtual clock\n"
         "  --frames N               stop after N frames\n"
         "  --seconds S              stop after S seconds of game time\n"
         "  --seed N                 random seed\n"
         "  --scene N                start in scene N (0 splash, 1 menu, 2 boy, 3 girl, 4 demo)\n"
         "  --input FILE             scripted input\n"
         "  --screenshot FILE[@FRAME] write a PNG of frame FRAME (default: the last); headless\n"
         "                           runs with no other limit stop after the last FRAME\n"
         "  --data-dir DIR           saves, logs, analytics and crash reports\n"
         "  --services-config FILE   services configuration overrides\n"
         "  --free-camera            free-look camera (development)\n"
         "  --size WxH               window or screenshot size (default 1280x720)\n"
         "  --help                   this text\n";
}

std::optional<RunOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  auto need = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--free-camera") {
      o.freeCamera = true;
    } else if (a == "--frames") {
      auto v = need(i, a);
      long long n;
      if (!v || !ParseLong(*v, n) || n < 0) {
        if (error.empty()) error = "--frames needs a whole number";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      auto v = need(i, a);
      double s;
      if (!v || !ParseDouble(*v, s) || !(s >= 0)) {
        if (error.empty()) error = "--seconds needs a number of seconds";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--seed") {
      auto v = need(i, a);
      long long n;
      if (!v || !ParseLong(*v, n) || n < 0 || n > 0xFFFFFFFFLL) {
        if (error.empty()) error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--scene") {
      auto v = need(i, a);
      long long n;
      if (!v || !ParseLong(*v, n) || n < 0 || n > 1000) {
        if (error.empty()) error = "--scene needs a scene number";
        return std::nullopt;
      }
      o.scene = static_cast<int>(n);
      o.sceneGiven = true;
    } else if (a == "--input") {
      auto v = need(i, a);
      if (!v) return std::nullopt;
      o.inputFile = *v;
    } else if (a == "--screenshot") {
      auto v = need(i, a);
      if (!v) return std::nullopt;
      RunOptions::Screenshot shot;
      auto at = v->rfind('@');
      shot.path = *v;
      if (at != std::string::npos) {
        long long f;
        if (!ParseLong(v->substr(at + 1), f) || f < 0) {
          error = "--screenshot frame must be a whole number: " + *v;
          return std::nullopt;
        }
        shot.path = v->substr(0, at);
        shot.frame = f;
      }
      if (shot.path.empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshots.push_back(shot);
    } else if (a == "--data-dir") {
      auto v = need(i, a);
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--services-config") {
      auto v = need(i, a);
      if (!v) return std::nullopt;
      o.servicesConfig = *v;
    } else if (a == "--size") {
      auto v = need(i, a);
      if (!v) return std::nullopt;
      auto x = v->find('x');
      long long w, h;
      if (x == std::string::npos || !ParseLong(v->substr(0, x), w) || !ParseLong(v->substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        error = "--size needs WIDTHxHEIGHT, e.g. 1280x720";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

std::string DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/herotown";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/herotown";
  return ".herotown";
}

}  // namespace engine
