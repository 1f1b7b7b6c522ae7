/*
 * Turns script text into a list of timed actions; running them is not done here. Load reads a file
 * and passes its text to Parse, which takes one line at a time: Words splits it, ParseWhen reads
 * the time, and ParseAction pulls the remaining words from a LineReader. The reader keeps the
 * first error, and a line with an error is logged and dropped while the others go on. Good lines
 * stay in file order, not sorted by time.
 */
#include "engine/input/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/InputCodes.h"

namespace engine {

namespace {

// Words split at blanks; "double quotes" keep a name with spaces ("Mouse X") together.
bool Words(std::string_view line, std::vector<std::string>& words) {
  // The carriage return is a blank, so lines ending in CR LF leave no stray character on the last
  // word.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    // A quote counts only at the start of a word: a"b stays one plain word, and "" gives an empty
    // one.
    if (line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    words.emplace_back(line.substr(start, i - start));
  }
  return true;
}

bool Number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod leaves errno alone on success, so an old ERANGE must be cleared first. The end test
  // below demands the whole word: 1.5x is refused.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// One line's reading; `error` set means the line is refused.
struct LineReader {
  const std::vector<std::string>& w;
  std::size_t next = 0;
  std::string error;

  bool Has() const { return next < w.size(); }
  const std::string* Word(const char* what) {
    if (!Has()) {
      Fail(std::string("missing ") + what);
      return nullptr;
    }
    return &w[next++];
  }
  void Fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }
  bool Seconds(const char* what, float& out) {
    const std::string* s = Word(what);
    double v;
    if (!s) return false;
    if (!Number(*s, v) || v < 0) {
      Fail("bad " + std::string(what) + " '" + *s + "'");
      return false;
    }
    out = static_cast<float>(v);
    return true;
  }
  bool Coord(const char* what, ScriptCoord& out) {
    const std::string* s = Word(what);
    double v;
    if (!s) return false;
    if (!Number(*s, v)) {
      Fail("bad " + std::string(what) + " '" + *s + "'");
      return false;
    }
    out.value = static_cast<float>(v);
    // The decimal point decides at the ends of the range: on a screen 1280 wide, 0.5 gives 640 and
    // 1.0 gives 1280, but 1 is one pixel, and 1.5 is pixels too.
    out.fraction = s->find('.') != std::string::npos && v >= 0 && v <= 1;
    return true;
  }
  bool Key(std::string& out) {
    const std::string* s = Word("key name");
    if (!s) return false;
    // Key names are checked now, with the line number at hand; button and axis names pass
    // unchecked, since they are looked up when the command is due.
    if (!input::KeyCode(*s)) {
      Fail("no key '" + *s + "'");
      return false;
    }
    out = *s;
    return true;
  }
};

bool ParseWhen(const std::string& s, ScriptAction& a) {
  if (s.empty()) return false;
  double v;
  if (s.back() == 'f') {
    std::string digits = s.substr(0, s.size() - 1);
    // Digits only, so 1.5f and -3f are refused; 15 of them still fit a long long, so stoll cannot
    // throw.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 15)
      return false;
    a.byFrame = true;
    a.frame = std::stoll(digits);
    return true;
  }
  std::string number = s.back() == 's' ? s.substr(0, s.size() - 1) : s;
  if (!Number(number, v) || v < 0) return false;
  a.time = v;
  return true;
}

// Each early return comes after the reader has recorded an error, so Parse can judge the line by
// r.error alone.
void ParseAction(LineReader& r, ScriptAction& a) {
  const std::string* action = r.Word("action");
  if (!action) return;
  const std::string& act = *action;
  if (act == "key") {
    a.kind = ScriptAction::Kind::Key;
    if (!r.Key(a.name)) return;
    const std::string* dir = r.Word("down or up");
    if (!dir) return;
    if (*dir == "down") a.down = true;
    else if (*dir == "up") a.down = false;
    else r.Fail("expected down or up, not '" + *dir + "'");
  } else if (act == "hold") {
    a.kind = ScriptAction::Kind::Hold;
    if (r.Key(a.name)) r.Seconds("seconds", a.value);
  } else if (act == "button") {
    a.kind = ScriptAction::Kind::Button;
    const std::string* name = r.Word("button name");
    if (!name) return;
    a.name = *name;
    const std::string* op = r.Word("press, release, tap or hold");
    if (!op) return;
    if (*op == "press") a.op = ScriptAction::ButtonOp::Press;
    else if (*op == "release") a.op = ScriptAction::ButtonOp::Release;
    else if (*op == "tap") a.op = ScriptAction::ButtonOp::Tap;
    else if (*op == "hold") {
      a.kind = ScriptAction::Kind::ButtonHold;
      r.Seconds("seconds", a.value);
    } else {
      r.Fail("expected press, release, tap or hold, not '" + *op + "'");
    }
  } else if (act == "axis") {
    a.kind = ScriptAction::Kind::Axis;
    const std::string* name = r.Word("axis name");
    if (!name) return;
    a.name = *name;
    const std::string* value = r.Word("axis value");
    double v;
    if (!value) return;
    if (!Number(*value, v)) return r.Fail("bad axis value '" + *value + "'");
    a.value = static_cast<float>(v);
  } else if (act == "mouse" || act == "click" || act == "tap") {
    a.kind = act == "mouse" ? ScriptAction::Kind::Mouse : act == "click" ? ScriptAction::Kind::Click : ScriptAction::Kind::Tap;
    if (!r.Coord("x", a.x) || !r.Coord("y", a.y)) return;
    // Only a click may take a third word; after mouse or tap it stays unread and Parse refuses the
    // line.
    if (a.kind == ScriptAction::Kind::Click && r.Has()) {
      const std::string& b = r.w[r.next++];
      if (b == "0" || b == "1" || b == "2") a.mouseButton = b[0] - '0';
      else r.Fail("mouse button must be 0, 1 or 2, not '" + b + "'");
    }
  } else {
    r.Fail("unknown action '" + act + "'");
  }
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
  InputScript script;
  script.source_ = std::string(source);
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words;
    const bool closed = Words(line, words);
    // A line holding just an open quote also yields no words, so closed is tested to have it
    // reported instead of passed over as blank.
    if (closed && words.empty()) {
      if (end == text.size()) break;
      continue;
    }

    ScriptAction a;
    a.line = lineNo;
    LineReader r{words};
    // The order matters: words[0] and words[1] are read only after the earlier tests have shown
    // that they exist.
    if (!closed) r.Fail("a quote is not closed");
    else if (words[0] != "at") r.Fail("expected 'at <time>' first");
    else if (words.size() < 2 || !ParseWhen(words[1], a))
      r.Fail(words.size() < 2 ? "missing time" : "bad time '" + words[1] + "'");
    else {
      r.next = 2;
      ParseAction(r, a);
      // Words left over make the line bad: "key W down up" fails on the last word.
      if (r.error.empty() && r.Has()) r.Fail("unexpected '" + r.w[r.next] + "'");
    }
    if (!r.error.empty()) {
      ++script.badLines_;
      Log::Warning("Input script '" + std::string(source) + "' line " + std::to_string(lineNo) + ": " + r.error +
                   "; skipped");
    } else {
      script.actions_.push_back(std::move(a));
    }
    if (end == text.size()) break;
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
  std::error_code ec;
  std::ifstream in;
  // Directories are ruled out because some platforms let a stream open them. With ec, a missing
  // path gives false instead of an exception and ends in the same error below.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    Log::Error("Input script '" + path + "' cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // A file with nothing but bad lines still gives a script, an empty one; badLines tells how many
  // were dropped.
  return Parse(text.str(), path);
}

}  // namespace engine
