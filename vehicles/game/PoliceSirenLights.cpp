/*
 * Runs the flashing as one endless routine, whose handle is kept so that it can be stopped or
 * restarted.
 */
#include "vehicles/game/PoliceSirenLights.h"

using namespace engine;

void PoliceSirenLights::StartSiren() {
  // Stopping first keeps a repeated call from leaving two routines switching the same lamps.
  StopSiren();
  sirenRoutine = StartRoutine(Flash());
}

void PoliceSirenLights::StopSiren() {
  if (sirenRoutine) StopRoutine(sirenRoutine);
  sirenRoutine = {};
  SetLights(false, false);
}

void PoliceSirenLights::SetLights(bool redOn, bool blueOn) {
  if (redLight) {
    redLight->SetEnabled(redOn);
    redLight->SetIntensity(intensity);
  }
  if (blueLight) {
    blueLight->SetEnabled(blueOn);
    blueLight->SetIntensity(intensity);
  }
}

Routine PoliceSirenLights::Flash() {
  while (true) {
    const bool takeTurns = alternate;  // read once a cycle
    // Taking turns gives red, then blue; otherwise both are lit, then both dark. At the default
    // interval a full cycle lasts 0.3 s.
    SetLights(true, !takeTurns);
    co_await WaitForSeconds{flashInterval};
    SetLights(false, takeTurns);
    co_await WaitForSeconds{flashInterval};
  }
}
