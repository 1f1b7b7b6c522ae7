/*
 * Logs one line on the gameplay UI handler, or nothing without one. Objects count as shown only
 * when they exist and are active in the hierarchy, and that one test decides the rig, the advert
 * warning and the car.
 */
#include "app/UiHandlerReport.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/UiHandler.h"

namespace app {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

// The first match wins: with car and bike both active the answer is "car".
const char* Rig(const UiHandler& ui) {
  if (Shown(ui.carObject)) return "car";
  if (Shown(ui.bikeObject)) return "bike";
  if (Shown(ui.heliObject)) return "helicopter";
  return "on foot";
}

}  // namespace

void ReportUiHandler() {
  UiHandler* ui = UiHandler::instance.get();
  if (!ui) return;
  std::string car = "none";
  // The range check must come before the indexing: a negative or too large carIndex leaves car at
  // "none", as does a slot that is empty or inactive.
  if (ui->carIndex >= 0 && ui->carIndex < static_cast<int>(ui->cars.size()) && Shown(ui->cars[static_cast<std::size_t>(ui->carIndex)])) {
    const engine::Vector3 p = ui->cars[static_cast<std::size_t>(ui->carIndex)]->transform().position();
    char at[96];
    std::snprintf(at, sizeof at, "%d at (%.3f, %.3f, %.3f)", ui->carIndex, p.x, p.y, p.z);
    car = at;
  }
  char line[256];
  std::snprintf(line, sizeof line, "UiHandler: rig %s, time scale %g, advert warning %s, car %s", Rig(*ui),
                static_cast<double>(engine::Time::timeScale()), Shown(ui->adWarningUI) ? "shown" : "hidden", car.c_str());
  engine::Log::Info(line);
}

}  // namespace app
