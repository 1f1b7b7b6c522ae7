#include "engine/store/Settings.h"

#include <memory>

namespace engine {
namespace {

SettingsStore* g_current = nullptr;

SettingsStore& Fallback() {
  static std::unique_ptr<SettingsStore> store = SettingsStore::OpenMemory();
  return *store;
}

}  // namespace

void Settings::SetCurrent(SettingsStore* store) { g_current = store; }

SettingsStore& Settings::Current() { return g_current ? *g_current : Fallback(); }

}  // namespace engine
