/*
 * Turns the argument list into a RunOptions in one left-to-right pass that stops at the first bad
 * argument with a message in error. Built-in flags are matched first, then those added with
 * AddSwitch and AddValue, whose callbacks run during the pass. Values are checked here for form
 * and range; whether the scene exists is left to the runner. Added flags also feed the usage text,
 * so they have to be added before Parse.
 */
#include "engine/app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/app/Runner.h"

namespace engine {

namespace {
// A run stops within this much game time or these many frames at most: anything longer is a
// typing slip that would leave a headless run going for ever.
constexpr double kMaxSeconds = 1e7;
// 1e7 seconds at 0.02 a step makes 500,000,000 frames, so both limits end a headless run at the
// same game time.
constexpr long long kMaxFrames = static_cast<long long>(kMaxSeconds / kHeadlessFrameStep);

bool ParseLong(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtoll clamps a number that is too large and reports it only through errno, which it does not
  // clear on success; without the reset an older ERANGE would refuse a good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // The end test refuses trailing text: "12a" stops at the 'a'. out keeps its value on failure.
  if (*end != '\0' || errno == ERANGE) return false;
  out = v;
  return true;
}
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod also reads "inf" and "nan" and turns an overflow into infinity; isfinite refuses all
  // three.
  if (*end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// One usage line: the flag in a column, its help beside it, later help lines under the help.
void UsageLine(std::string& out, const std::string& flag, const std::string& help) {
  constexpr std::size_t kColumn = 24;
  out += "  " + flag;
  // The size test keeps the unsigned subtraction from wrapping for long flags: "--screenshot
  // FILE[@FRAME]" has 25 characters, one over the column, and gets no padding.
  out += flag.size() < kColumn ? std::string(kColumn - flag.size(), ' ') : std::string();
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = help.find('\n', start);
    out += " " + help.substr(start, nl == std::string::npos ? std::string::npos : nl - start) + "\n";
    if (nl == std::string::npos) break;
    out += std::string(2 + kColumn, ' ');
    start = nl + 1;
  }
}
}  // namespace

OptionParser::OptionParser(std::string program) : program_(std::move(program)) {}

// valueName and take stay empty for a switch: Usage then prints the bare flag, and Parse knows a
// switch by its set function.
void OptionParser::AddSwitch(std::string flag, std::string help, std::function<void()> set) {
  extras_.push_back({std::move(flag), {}, std::move(help), std::move(set), {}});
}

void OptionParser::AddValue(std::string flag, std::string valueName, std::string help,
                            std::function<bool(const std::string&, std::string&)> take) {
  extras_.push_back({std::move(flag), std::move(valueName), std::move(help), {}, std::move(take)});
}

std::string OptionParser::Usage() const {
  std::string out = "usage: " + program_ + " [options]\n";
  // The numbers in these texts are typed by hand: 50 frames a second follows from
  // kHeadlessFrameStep (1 / 0.02), seed 1 from kHeadlessSeed and 1280x720 from the RunOptions
  // defaults. Change them together.
  UsageLine(out, "--headless", "no window and no sound; a virtual clock of 50 frames a second\n"
                               "(so S seconds in are frame 50 x S)");
  UsageLine(out, "--frames N", "stop after N frames");
  UsageLine(out, "--seconds S", "stop after S seconds of game time");
  UsageLine(out, "--seed N", "random seed (default: 1 for headless runs, so they replay;\n"
                             "from the clock in a window with no script)");
  UsageLine(out, "--scene N", "start in scene N (0 splash, 1 menu, 2 boy, 3 girl, 4 demo, 5 vehicle yard)");
  UsageLine(out, "--input FILE", "scripted input; in a window too it plays on the headless\n"
                                 "clock and seed, so it replays the headless run");
  UsageLine(out, "--screenshot FILE[@FRAME]",
            "write a PNG of frame FRAME (default: the last); headless\n"
            "runs with no other limit stop after the last FRAME");
  UsageLine(out, "--data-dir DIR", "saves, logs, analytics and crash reports");
  for (const Extra& e : extras_) UsageLine(out, e.valueName.empty() ? e.flag : e.flag + " " + e.valueName, e.help);
  UsageLine(out, "--size WxH", "window or screenshot size (default 1280x720)");
  UsageLine(out, "--help", "this text");
  return out;
}

// error should come in empty: several branches add their own message only when it still is, so old
// text would hide the real reason. A repeated flag overwrites its earlier value, except
// --screenshot, which adds one more shot.
std::optional<RunOptions> OptionParser::Parse(const std::vector<std::string>& args, std::string& error) const {
  RunOptions o;
  o.program = program_;
  o.usage = Usage();
  auto need = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    // "--data-dir --headless" forgot the value; nothing we take starts with "--".
    if (args[i + 1].starts_with("--")) {
      error = flag + " needs a value, not the flag " + args[i + 1];
      return std::nullopt;
    }
    // Moving the caller's index consumes the value, so the loop goes on with the argument after
    // it.
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The reference is bound before need moves i, so a still names the flag in later messages.
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad flag later in the list still fails the whole call.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      auto v = need(i, a);
      long long n;
      if (!v || !ParseLong(*v, n) || n < 0 || n > kMaxFrames) {
        // error is already filled when the value was missing; this text is for a value of the
        // wrong form or range.
        if (error.empty()) error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      auto v = need(i, a);
      double s;
      if (!v || !ParseDouble(*v, s) || !(s >= 0) || s > kMaxSeconds) {
        if (error.empty()) error = "--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<long long>(kMaxSeconds));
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
        if (!ParseLong(v->substr(at + 1), f) || f < 0 || f > kMaxFrames) {
          error = "--screenshot frame must be a whole number from 0 to " + std::to_string(kMaxFrames) + ": " + *v;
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
      // An empty dataDir means "not given" to the runner, which would then use the default folder.
      if (v->empty()) {
        error = "--data-dir needs a directory";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--size") {
      auto v = need(i, a);
      if (!v) return std::nullopt;
      auto x = v->find('x');
      long long w, h;
      // The test for a missing 'x' comes first because the substr calls after it rely on its
      // position. "1280x720x2" fails too, since "720x2" is not a whole number.
      if (x == std::string::npos || !ParseLong(v->substr(0, x), w) || !ParseLong(v->substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        error = "--size needs WIDTHxHEIGHT, e.g. 1280x720";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else {
      const Extra* extra = nullptr;
      // With no break, the last of two added flags of the same name wins. A built-in name never
      // gets this far, so an added flag cannot replace one.
      for (const Extra& e : extras_)
        if (e.flag == a) extra = &e;
      if (!extra) {
        error = "unknown option: " + a;
        return std::nullopt;
      }
      if (extra->set) {
        // Takes effect at once, and is not undone if a later argument is refused.
        extra->set();
      } else {
        auto v = need(i, a);
        if (!v) return std::nullopt;
        if (!extra->take(*v, error)) {
          if (error.empty()) error = a + " was given a bad value: " + *v;
          return std::nullopt;
        }
      }
    }
  }
  return o;
}

std::string DefaultDataDir(std::string_view program) {
  const std::string name(program);
  // A variable that is set but empty counts as unset. With neither variable, "game" gives ".game"
  // in the working directory.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/" + name;
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/" + name;
  return "." + name;
}

}  // namespace engine
