#pragma once

namespace app {

// Where the toolkit motorcycle ended, to the millimetre, and whether the hero rides it.
void ReportBike();

}  // namespace app
