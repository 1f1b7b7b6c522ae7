#include "sdk/kit/Config.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "sdk/kit/Env.h"
#include "sdk/kit/KitLog.h"

namespace kit {
namespace {

constexpr const char* kKit = "config";
constexpr const char* kGame = "herotown";

struct ConfigState {
  std::mutex mutex;
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
  std::set<std::string> reported;  // fields already logged as missing in this load
};

ConfigState& State() {
  static auto* s = new ConfigState();
  return *s;
}

enum class ReadResult { Ok, Missing, Malformed };

ReadResult ReadObject(const std::string& path, nlohmann::json& out, std::string& problem) {
  std::ifstream in(path);
  if (!in) return ReadResult::Missing;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Position only: the parser's own message quotes the text, which may hold a key.
    std::size_t end = e.byte < text.size() ? e.byte : text.size();
    long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(end), '\n');
    problem = "not valid JSON (line " + std::to_string(line) + ")";
    return ReadResult::Malformed;
  }
  if (!out.is_object()) {
    problem = "not a JSON object";
    return ReadResult::Malformed;
  }
  return ReadResult::Ok;
}

// Objects merge key by key; anything else replaces.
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
  std::size_t start = 0;
  while (start <= dotted.size()) {
    std::size_t dot = dotted.find('.', start);
    std::string key(dotted.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node;
    start = dot + 1;
  }
  return nullptr;
}

}  // namespace

std::string Config::ShippedPath() { return Env::Current().contentDir + "/config/services.json"; }

std::string Config::OverridePath(std::string_view flagValue) {
  if (!flagValue.empty()) return std::string(flagValue);
  const char* env = std::getenv("GAME_SERVICES_CONFIG");
  if (env && *env) return env;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/" + kGame + "/services.json";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/" + kGame + "/services.json";
  return {};
}

static bool LoadFrom(const std::string& shippedPath, const std::string& overridePath, bool overrideNamed) {
  nlohmann::json values = nlohmann::json::object();
  bool ok = true;
  std::string problem;
  switch (ReadObject(shippedPath, values, problem)) {
    case ReadResult::Ok: break;
    case ReadResult::Missing:
      KitLog::Error(kKit, "services file not found: " + shippedPath);
      ok = false;
      break;
    case ReadResult::Malformed:
      KitLog::Error(kKit, "services file " + shippedPath + " is " + problem + "; ignored");
      values = nlohmann::json::object();
      ok = false;
      break;
  }
  if (!overridePath.empty()) {
    nlohmann::json over;
    switch (ReadObject(overridePath, over, problem)) {
      case ReadResult::Ok:
        Overlay(values, over);
        KitLog::Info(kKit, "services override: " + overridePath);
        break;
      case ReadResult::Missing:
        // The per-user file is optional; a file someone named must exist.
        if (overrideNamed) {
          KitLog::Error(kKit, "services override not found: " + overridePath + "; using the shipped values");
          ok = false;
        }
        break;
      case ReadResult::Malformed:
        KitLog::Error(kKit, "services override " + overridePath + " is " + problem + "; using the shipped values");
        ok = false;
        break;
    }
  }
  ConfigState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values = std::move(values);
  s.reported.clear();
  s.loaded = true;
  return ok;
}

bool Config::Load(std::string_view flagValue) {
  const char* env = std::getenv("GAME_SERVICES_CONFIG");
  bool named = !flagValue.empty() || (env && *env);
  return LoadFrom(ShippedPath(), OverridePath(flagValue), named);
}

bool Config::LoadFiles(const std::string& shippedPath, const std::string& overridePath) {
  return LoadFrom(shippedPath, overridePath, true);
}

std::string Config::Get(std::string_view dottedPath) {
  ConfigState& s = State();
  bool loaded;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    loaded = s.loaded;
  }
  if (!loaded) Load();
  std::string field(dottedPath);
  std::string why;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    const nlohmann::json* v = Find(s.values, dottedPath);
    if (v && v->is_string() && !v->get_ref<const std::string&>().empty()) return v->get<std::string>();
    if (!s.reported.insert(field).second) return {};
    why = !v ? "is missing" : v->is_string() ? "is empty" : "is not a text value";
  }
  KitLog::Error(kKit, "services.json: '" + field + "' " + why);
  return {};
}

nlohmann::json Config::Section(std::string_view dottedPath) {
  ConfigState& s = State();
  bool loaded;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    loaded = s.loaded;
  }
  if (!loaded) Load();
  std::lock_guard<std::mutex> lock(s.mutex);
  const nlohmann::json* v = Find(s.values, dottedPath);
  return v ? *v : nlohmann::json();
}

void Config::Reset() {
  ConfigState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.values = nlohmann::json::object();
  s.reported.clear();
  s.loaded = false;
}

}  // namespace kit
