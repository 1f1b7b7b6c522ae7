#pragma once

namespace app {

// The vehicle weapons at the end of a run: whether the hero sits in the weapon car and the
// rounds its guns have fired, and the rocket tower's health and the rockets it has fired.
void ReportVehicleWeapons();

}  // namespace app
