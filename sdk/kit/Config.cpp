/*
 * Merges a shipped JSON file with an optional override and answers lookups by dotted path. Load
 * and LoadFiles both go through LoadFrom, which builds the merged object without the lock and then
 * puts it in place under the mutex, so a lookup sees either the old set or the new one. Get and
 * Section load the default files on first use. Get insists on a non-empty string and reports a bad
 * field, while Section hands back a value of any type.
 */
#include "sdk/kit/Config.h"

#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "sdk/kit/Env.h"
#include "sdk/kit/JsonFile.h"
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

using json::ReadResult;
using json::ReadObject;

}  // namespace

std::string Config::ShippedPath() { return Env::Current().contentDir + "/config/services.json"; }

// The first non-empty source wins, and a variable set to an empty string counts as unset. The
// result is empty when HOME gives nothing either, and LoadFrom then skips the override.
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
      // The override is laid over an empty object, whatever the failed read left in values.
      values = nlohmann::json::object();
      ok = false;
      break;
  }
  if (!overridePath.empty()) {
    nlohmann::json over;
    switch (ReadObject(overridePath, over, problem)) {
      case ReadResult::Ok:
        json::Overlay(values, over);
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
  // Cleared with each load, so a field that is still missing afterwards is reported again.
  s.reported.clear();
  // Set even when a file was missing or malformed; otherwise each lookup would read the files and
  // log the same errors again.
  s.loaded = true;
  return ok;
}

bool Config::Load(std::string_view flagValue) {
  const char* env = std::getenv("GAME_SERVICES_CONFIG");
  // Repeats the first two tests of OverridePath, because the path alone does not tell whether
  // someone named it. Keep both in step.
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
  // Load locks the same mutex, which is not recursive, so the scope above must have ended first.
  if (!loaded) Load();
  std::string field(dottedPath);
  std::string why;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    const nlohmann::json* v = json::Find(s.values, dottedPath);
    // Copied while the lock is held, since v points into the values that a reload replaces.
    if (v && v->is_string() && !v->get_ref<const std::string&>().empty()) return v->get<std::string>();
    // insert fails for a field already in the set, so a second lookup returns empty without
    // another log line.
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
  const nlohmann::json* v = json::Find(s.values, dottedPath);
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
