#include "engine/store/Settings.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

SettingsStore& Settings::Current() {
  if (Engine* e = Engine::CurrentFast())
    if (SettingsStore* store = e->settingsOrNull()) return *store;
  // Code run before or without an engine still works, on a memory store of its own.
  static std::unique_ptr<SettingsStore> noEngine = SettingsStore::OpenMemory();
  return *noEngine;
}

}  // namespace engine
