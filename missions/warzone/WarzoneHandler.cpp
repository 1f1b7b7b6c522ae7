#include "missions/warzone/WarzoneHandler.h"
#include "engine/core/Log.h"

#include <algorithm>

#include "missions/warzone/SoldierBehavior.h"

using namespace engine;

Ref<WarzoneHandler> WarzoneHandler::instance;

void WarzoneHandler::Awake() {
  if (instance && instance.get() != this) {
    Log::Error("WarzoneHandler: a second instance was removed", {this});
    Destroy(this);
    return;
  }
  instance = Ref<WarzoneHandler>(*this);
}

void WarzoneHandler::OnDestroy() {
  if (instance.get() == this) instance = {};
}

void WarzoneHandler::RegisterSoldier(SoldierBehavior& soldier) {
  for (auto& s : soldiers)
    if (s.get() == &soldier) return;
  soldiers.emplace_back(soldier);
}

void WarzoneHandler::UnregisterSoldier(SoldierBehavior& soldier) {
  auto it = std::find_if(soldiers.begin(), soldiers.end(), [&](const Ref<SoldierBehavior>& s) { return s.get() == &soldier; });
  if (it == soldiers.end()) return;
  soldiers.erase(it);
  Log::Info("Soldier " + soldier.gameObject().name() + " unregistered.");
}
