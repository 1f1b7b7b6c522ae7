/*
 * Logs up to two independent lines, one for the stones and one for the tornado, each left out when
 * its component is not there.
 */
#include "app/PowersReport.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/TornadoAbility.h"

namespace app {

void ReportStonesAndTornado() {
  char line[160];
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) {
    std::snprintf(line, sizeof line, "Stones: %d uses left", skins->ThrowStoneCounter);
    engine::Log::Info(line);
  }
  if (auto tornado = engine::FindObjectOfType<TornadoAbility>()) {
    // caught is a running count, while the vector's size is what is held now.
    std::snprintf(line, sizeof line, "Tornado: caught %d cars, holding %zu", tornado->caught, tornado->vehicles.size());
    engine::Log::Info(line);
  }
}

}  // namespace app
