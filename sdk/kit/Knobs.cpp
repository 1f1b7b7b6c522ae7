/*
 * Keeps the knobs as one JSON tree behind a mutex, loaded from the shipped file on first use. The
 * typed getters share Read, which looks up a dotted path, checks the type and otherwise returns
 * the caller's fallback with a single warning. Overrides and hand-set values change the same tree,
 * so they must come after the load, which replaces it whole.
 */
#include "sdk/kit/Knobs.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

#include "sdk/kit/Env.h"
#include "sdk/kit/JsonFile.h"
#include "sdk/kit/KitLog.h"

namespace kit {
namespace {

constexpr const char* kKit = "knobs";

struct KnobState {
  std::mutex mutex;
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
  std::set<std::string> reported;
};

KnobState& State() {
  static auto* s = new KnobState();
  return *s;
}

void EnsureLoaded() {
  KnobState& s = State();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.loaded) return;
  }
  // Called with the lock released, because Load takes the same non-recursive mutex.
  Knobs::Load(Knobs::ShippedPath());
}

template <class T, class Accept>
T Read(std::string_view path, T fallback, Accept accept, const char* kind, const std::string& fallbackText) {
  EnsureLoaded();
  KnobState& s = State();
  std::string why;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    const nlohmann::json* v = json::Find(s.values, path);
    // The type is checked before get, so a wrong type leads to the fallback and not to an
    // exception.
    if (v && accept(*v)) return v->get<T>();
    // insert reports false for a path already in the set, which keeps a knob read every frame from
    // flooding the log.
    if (!s.reported.insert(std::string(path)).second) return fallback;
    why = !v ? "is missing" : std::string("is not ") + kind;
  }
  // A text under 'adsim.fillRate' with fallback 0.5 logs "is not a number; using 0.5".
  KitLog::Warning(kKit, "kits.json: '" + std::string(path) + "' " + why + "; using " + fallbackText);
  return fallback;
}

std::string NumberText(double v) {
  std::ostringstream out;
  // Stream formatting drops trailing zeros: 0.5 prints as 0.5, where std::to_string gives
  // 0.500000.
  out << v;
  return out.str();
}

// Empty problem when the file held a JSON object.
nlohmann::json ReadFile(const std::string& path, std::string& problem) {
  nlohmann::json values = nlohmann::json::object();
  if (json::ReadObject(path, values, problem) == json::ReadResult::Missing) problem = "not found";
  return values;
}

}  // namespace

std::string Knobs::ShippedPath() { return Env::Current().contentDir + "/config/kits.json"; }

std::string Knobs::OverridePath() {
  const char* env = std::getenv("GAME_KITS_CONFIG");
  return env && *env ? std::string(env) : std::string();
}

bool Knobs::LoadOverride(const std::string& path) {
  // Without this the first later read would run Load and throw the merged values away.
  EnsureLoaded();
  std::string problem;
  nlohmann::json over = ReadFile(path, problem);
  if (!problem.empty()) {
    KitLog::Error(kKit, "kits override " + path + " is " + problem + "; ignored");
    return false;
  }
  KnobState& s = State();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // An override of {"adsim":{"fillRate":0}} changes that one knob and keeps the rest of adsim.
    json::Overlay(s.values, over);
    s.reported.clear();
  }
  KitLog::Info(kKit, "kits override: " + path);
  return true;
}

bool Knobs::Load(const std::string& path) {
  std::string problem;
  nlohmann::json values = ReadFile(path, problem);
  if (!problem.empty()) {
    // A file holding [1, 2] parses and leaves an array in values, so the tree is put back to an
    // empty object.
    values = nlohmann::json::object();
    KitLog::Error(kKit, "kits file " + path + " is " + problem + "; using the built-in defaults");
  }
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values = std::move(values);
  s.reported.clear();
  // Set even after a failure, so a missing file is not opened again on every read.
  s.loaded = true;
  return problem.empty();
}

double Knobs::Number(std::string_view path, double fallback) {
  // Whole numbers pass too: 3 is read as 3.0.
  return Read<double>(path, fallback, [](const nlohmann::json& v) { return v.is_number(); }, "a number",
                      NumberText(fallback));
}

long long Knobs::Int(std::string_view path, long long fallback) {
  // A value written as 2.0 is a float to the parser and gets the fallback.
  return Read<long long>(path, fallback, [](const nlohmann::json& v) { return v.is_number_integer(); },
                         "an integer", std::to_string(fallback));
}

bool Knobs::Bool(std::string_view path, bool fallback) {
  return Read<bool>(path, fallback, [](const nlohmann::json& v) { return v.is_boolean(); }, "true or false",
                    fallback ? "true" : "false");
}

std::string Knobs::Text(std::string_view path, const std::string& fallback) {
  return Read<std::string>(path, fallback, [](const nlohmann::json& v) { return v.is_string(); }, "a text",
                           "'" + fallback + "'");
}

nlohmann::json Knobs::Json(std::string_view path) {
  EnsureLoaded();
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const nlohmann::json* v = json::Find(s.values, path);
  // Returns a copy made under the lock, so later changes to the tree do not reach the caller. A
  // missing section is not logged.
  return v ? *v : nlohmann::json();
}

void Knobs::Set(std::string_view path, nlohmann::json value) {
  EnsureLoaded();
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Make turns a non-object on the way into an object, so setting "a.b" replaces a plain value at
  // "a".
  json::Make(s.values, path) = std::move(value);
}

void Knobs::Reset() {
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values = nlohmann::json::object();
  s.reported.clear();
  s.loaded = false;
}

}  // namespace kit
