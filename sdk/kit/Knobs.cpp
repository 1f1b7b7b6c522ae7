#include "sdk/kit/Knobs.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "sdk/kit/Env.h"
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
  Knobs::Load(Knobs::ShippedPath());
}

// Null when absent.
nlohmann::json Lookup(const nlohmann::json& root, std::string_view dotted) {
  const nlohmann::json* node = &root;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = dotted.find('.', start);
    std::string key(dotted.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return *node;
    start = dot + 1;
  }
}

template <class T, class Accept>
T Read(std::string_view path, T fallback, Accept accept, const char* kind, const std::string& fallbackText) {
  EnsureLoaded();
  KnobState& s = State();
  std::string why;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    nlohmann::json v = Lookup(s.values, path);
    if (!v.is_null() && accept(v)) return v.get<T>();
    if (!s.reported.insert(std::string(path)).second) return fallback;
    why = v.is_null() ? "is missing" : std::string("is not ") + kind;
  }
  KitLog::Warning(kKit, "kits.json: '" + std::string(path) + "' " + why + "; using " + fallbackText);
  return fallback;
}

std::string NumberText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Empty problem when the file held a JSON object.
nlohmann::json ReadFile(const std::string& path, std::string& problem) {
  nlohmann::json values = nlohmann::json::object();
  std::ifstream in(path);
  if (!in) {
    problem = "not found";
  } else {
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
      values = nlohmann::json::parse(buffer.str());
      if (!values.is_object()) problem = "not a JSON object";
    } catch (const nlohmann::json::parse_error& e) {
      problem = std::string("not valid JSON: ") + e.what();
    }
  }
  return values;
}

void Merge(nlohmann::json& base, const nlohmann::json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object())
      Merge(base[it.key()], it.value());
    else
      base[it.key()] = it.value();
  }
}

}  // namespace

std::string Knobs::ShippedPath() { return Env::Current().contentDir + "/config/kits.json"; }

std::string Knobs::OverridePath() {
  const char* env = std::getenv("GAME_KITS_CONFIG");
  return env && *env ? std::string(env) : std::string();
}

bool Knobs::LoadOverride(const std::string& path) {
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
    Merge(s.values, over);
    s.reported.clear();
  }
  KitLog::Info(kKit, "kits override: " + path);
  return true;
}

bool Knobs::Load(const std::string& path) {
  std::string problem;
  nlohmann::json values = ReadFile(path, problem);
  if (!problem.empty()) {
    values = nlohmann::json::object();
    KitLog::Error(kKit, "kits file " + path + " is " + problem + "; using the built-in defaults");
  }
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values = std::move(values);
  s.reported.clear();
  s.loaded = true;
  return problem.empty();
}

double Knobs::Number(std::string_view path, double fallback) {
  return Read<double>(path, fallback, [](const nlohmann::json& v) { return v.is_number(); }, "a number",
                      NumberText(fallback));
}

long long Knobs::Int(std::string_view path, long long fallback) {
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
  return Lookup(s.values, path);
}

void Knobs::Set(std::string_view path, nlohmann::json value) {
  EnsureLoaded();
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  nlohmann::json* node = &s.values;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = path.find('.', start);
    std::string key(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (!node->is_object()) *node = nlohmann::json::object();
    node = &(*node)[key];
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  *node = std::move(value);
}

void Knobs::Reset() {
  KnobState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values = nlohmann::json::object();
  s.reported.clear();
  s.loaded = false;
}

}  // namespace kit
